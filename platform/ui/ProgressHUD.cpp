/*
 * Builds a panel of labels and an indicator, sizes it to its content and runs the HUD's show and
 * hide cycle. Content setters store their value and go through rebuildContent, which updates
 * visibility and lays out at once. showing_ turns false as soon as a hide starts, while finishHide
 * does the hiding, the optional removal and the completion call, either directly or from a timer.
 * Two timer ids, delayedHide_ and hideEnd_, track a hide yet to start and one yet to finish; show
 * cancels both.
 */
#include "ui/ProgressHUD.h"

#include <algorithm>

#include "ui/ActivityIndicator.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace kit {

namespace {
constexpr double kMargin = 20;
constexpr double kPadding = 4;
constexpr double kMaxLabelWidth = 240;
}  // namespace

ProgressHUD::ProgressHUD(const Rect& frame) : View(frame) {
  setBackgroundColor(Color::clear());
  setOpaque(false);
  setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  // Stays transparent until show() sets the alpha to 1.
  setAlpha(0);
  // Above the host's content, whatever the host or its screen add later.
  setFloatsAboveContent(true);
  panel_ = View::make();
  panel_->setBackgroundColor(Color::black().withAlpha(0.8));
  panel_->layer().cornerRadius = 10;
  panel_->setUserInteractionEnabled(false);
  addSubview(panel_);
  label_ = std::make_shared<Label>();
  label_->setFont(Font::boldSystemFontOfSize(16));
  label_->setTextColor(Color::whiteColor());
  label_->setTextAlignment(TextAlignment::Center);
  // A text wider than the panel wraps rather than being cut.
  label_->setNumberOfLines(0);
  label_->setBackgroundColor(Color::clear());
  panel_->addSubview(label_);
  detailsLabel_ = std::make_shared<Label>();
  detailsLabel_->setFont(Font::boldSystemFontOfSize(12));
  detailsLabel_->setTextColor(Color::whiteColor());
  detailsLabel_->setTextAlignment(TextAlignment::Center);
  detailsLabel_->setNumberOfLines(0);
  detailsLabel_->setBackgroundColor(Color::clear());
  panel_->addSubview(detailsLabel_);
  spinner_ = std::make_shared<ActivityIndicator>(ActivityIndicatorViewStyle::WhiteLarge);
  panel_->addSubview(spinner_);
  rebuildContent();
}

std::shared_ptr<ProgressHUD> ProgressHUD::initWithView(const std::shared_ptr<View>& host) {
  // Without a host the HUD gets an empty frame; showHUDAddedTo_animated refuses a null host before
  // reaching this.
  return std::make_shared<ProgressHUD>(host ? host->bounds() : Rect());
}

ProgressHUD::~ProgressHUD() {
  if (delayedHide_) RunLoop::main().cancel(delayedHide_);
  if (hideEnd_) RunLoop::main().cancel(hideEnd_);
}

// ---- class operations -------------------------------------------------------------

std::shared_ptr<ProgressHUD> ProgressHUD::showHUDAddedTo_animated(const std::shared_ptr<View>& host, bool animated) {
  if (!host) return nullptr;
  auto hud = initWithView(host);
  host->addSubview(hud);
  hud->show(animated);
  return hud;
}

std::vector<std::shared_ptr<ProgressHUD>> ProgressHUD::allHUDsForView(const View& host) {
  // Looks at direct subviews only and returns owning pointers, so the result stays valid if a HUD
  // then leaves the host.
  std::vector<std::shared_ptr<ProgressHUD>> out;
  for (auto& sub : host.subviews())
    if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(sub)) out.push_back(hud);
  return out;
}

std::shared_ptr<ProgressHUD> ProgressHUD::HUDForView(const View& host) {
  auto all = allHUDsForView(host);
  // Walks backwards because later subviews lie on top. A HUD that is fading out is still a subview
  // but no longer counts as showing, so it is passed over.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->isShowing()) return *it;
  return nullptr;
}

bool ProgressHUD::hideHUDForView_animated(const std::shared_ptr<View>& host, bool animated) {
  if (!host) return false;
  auto hud = HUDForView(*host);
  if (!hud) return false;
  hud->hide(animated);
  return true;
}

std::size_t ProgressHUD::hideAllHUDsForView_animated(const std::shared_ptr<View>& host, bool animated) {
  if (!host) return 0;
  std::size_t n = 0;
  // Loops over the separate vector, not the host's subviews, because an immediate hide may remove
  // the HUD from the host during the loop.
  for (auto& hud : allHUDsForView(*host)) {
    if (!hud->isShowing()) continue;
    hud->hide(animated);
    ++n;
  }
  return n;
}

// ---- content ----------------------------------------------------------------------

void ProgressHUD::setMode(Mode mode) {
  mode_ = mode;
  rebuildContent();
}

void ProgressHUD::setCustomView(std::shared_ptr<View> view) {
  // The old view is taken out only while it still sits in this panel; if it has since been moved
  // to another parent, it is left there.
  if (customView_ && customView_->superview() == panel_.get()) customView_->removeFromSuperview();
  customView_ = std::move(view);
  if (customView_) panel_->addSubview(customView_);
  rebuildContent();
}

void ProgressHUD::setLabelText(std::optional<std::string> text) {
  labelText_ = std::move(text);
  rebuildContent();
}

void ProgressHUD::setDetailsLabelText(std::optional<std::string> text) {
  detailsText_ = std::move(text);
  rebuildContent();
}

void ProgressHUD::rebuildContent() {
  label_->setText(labelText_);
  label_->setHidden(!labelText_ || labelText_->empty());
  detailsLabel_->setText(detailsText_);
  detailsLabel_->setHidden(!detailsText_ || detailsText_->empty());
  const bool spinning = mode_ == Mode::Indeterminate;
  spinner_->setHidden(!spinning);
  // Changing the content of a HUD that is not showing does not start the spinner; show() starts it
  // later if the mode is still Indeterminate.
  if (spinning && showing_) spinner_->startAnimating();
  if (!spinning) spinner_->stopAnimating();
  if (customView_) customView_->setHidden(mode_ != Mode::CustomView);
  setNeedsLayout();
  // Lays out immediately, so the panel's frame already matches the new content when the setter
  // returns.
  layoutSubviews();
}

// Measures first, then stacks indicator, label and details from top to bottom, each centred. For
// example, a 40x40 indicator and a 100x20 label without details give content of 100 by 40 + 4 + 20
// = 64, so the panel is 140x104. In a 320x480 HUD it sits at (90, 188), with the indicator at y 20
// and the label at y 64.
void ProgressHUD::layoutSubviews() {
  View* indicator = nullptr;
  // The indicator stays null in Text mode, and in CustomView mode without a view; the labels then
  // start at the top margin.
  if (mode_ == Mode::Indeterminate) indicator = spinner_.get();
  else if (mode_ == Mode::CustomView && customView_) indicator = customView_.get();
  Size indicatorSize = indicator ? indicator->bounds().size : Size{};
  if (indicator == spinner_.get()) indicatorSize = spinner_->sizeThatFits({});
  const Size labelSize = label_->isHidden() ? Size{} : label_->sizeThatFits({kMaxLabelWidth, 0});
  const Size detailsSize = detailsLabel_->isHidden() ? Size{} : detailsLabel_->sizeThatFits({kMaxLabelWidth, 0});
  // Caps the width again in case the measured size exceeds the limit it was given.
  const double labelW = std::min(labelSize.width, kMaxLabelWidth);
  const double detailsW = std::min(detailsSize.width, kMaxLabelWidth);
  const double contentW = std::max({indicatorSize.width, labelW, detailsW});
  double contentH = indicatorSize.height;
  // Padding is added only when something is already above, so a label on its own gets no gap over
  // it.
  if (labelSize.height > 0) contentH += (contentH > 0 ? kPadding : 0) + labelSize.height;
  if (detailsSize.height > 0) contentH += (contentH > 0 ? kPadding : 0) + detailsSize.height;
  const double w = contentW + 2 * kMargin, h = contentH + 2 * kMargin;
  const Rect b = bounds();
  panel_->setFrame({(b.width() - w) / 2, (b.height() - h) / 2, w, h});
  double y = kMargin;
  if (indicator) {
    indicator->setFrame({(w - indicatorSize.width) / 2, y, indicatorSize.width, indicatorSize.height});
    y += indicatorSize.height + kPadding;
  }
  label_->setFrame({(w - labelW) / 2, y, labelW, labelSize.height});
  if (labelSize.height > 0) y += labelSize.height + kPadding;
  detailsLabel_->setFrame({(w - detailsW) / 2, y, detailsW, detailsSize.height});
}

// ---- showing and hiding -----------------------------------------------------------

void ProgressHUD::cancelDelayedHide() {
  if (delayedHide_) RunLoop::main().cancel(delayedHide_);
  // An id of 0 means that no timer is pending; hideEnd_ follows the same convention.
  delayedHide_ = 0;
}

// Showing again during a fade must cancel hideEnd_, or the old timer would hide the HUD that has
// just reappeared. The cancelled hide never reaches finishHide, so its completion call is skipped
// too. The argument is ignored: the final state is set at once either way.
void ProgressHUD::show(bool) {
  cancelDelayedHide();
  if (hideEnd_) RunLoop::main().cancel(hideEnd_);
  hideEnd_ = 0;
  showing_ = true;
  setHidden(false);
  setAlpha(1);
  if (mode_ == Mode::Indeterminate) spinner_->startAnimating();
  layoutSubviews();
}

void ProgressHUD::hide(bool animated) {
  // Comes before the showing_ test, so a pending delayed hide is dropped even when the HUD is not
  // showing. A second hide during the fade stops at that test and leaves hideEnd_ running.
  cancelDelayedHide();
  if (!showing_) return;
  showing_ = false;
  setAlpha(0);
  if (!animated) {
    finishHide();
    return;
  }
  // The timer holds the HUD weakly, so a pending fade does not keep alive a HUD that its owners
  // have released.
  std::weak_ptr<Object> weak = weak_from_this();
  hideEnd_ = RunLoop::main().postAfter(kAnimationDuration, [weak] {
    if (auto self = std::static_pointer_cast<ProgressHUD>(weak.lock())) {
      self->hideEnd_ = 0;
      self->finishHide();
    }
  });
}

void ProgressHUD::hide_afterDelay(bool animated, double delay) {
  // A new delay replaces the earlier one: asking for 5 seconds and then for 1 leaves only the 1
  // second timer.
  cancelDelayedHide();
  std::weak_ptr<Object> weak = weak_from_this();
  delayedHide_ = RunLoop::main().postAfter(delay, [weak, animated] {
    if (auto self = std::static_pointer_cast<ProgressHUD>(weak.lock())) {
      // Cleared before hide(), which would otherwise try to cancel the timer that is now firing.
      self->delayedHide_ = 0;
      self->hide(animated);
    }
  });
}

void ProgressHUD::finishHide() {
  // Leaving the host may drop the last owning reference; this one keeps the HUD alive until the
  // function returns.
  auto keep = weak_from_this().lock();
  setHidden(true);
  spinner_->stopAnimating();
  if (removeOnHide_) removeFromSuperview();
  if (completion_) {
    // Runs a copy, so the block may call setCompletionBlock without destroying the function being
    // executed. completion_ is not cleared and runs again after a later hide.
    auto block = completion_;
    block();
  }
}

}  // namespace kit
