/*
 * Builds a placeholder from a picture above a tip and hands taps on it to a caller's block. Each
 * factory makes the view under shared ownership, then runs build for the content. The two that
 * accept a block pass it on to listenForTaps, which keeps it in tapView_ and adds the recogniser.
 * A tap then goes through tapGestureRecognizerOnView to the block.
 */
#include "shell/KTLODefaultView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "shell/UIColorZuAdditions.h"
#include "shell/UIImageViewKTLOCustomUIImageView.h"
#include "shell/UILabelKTLOCustomLabel.h"
#include "ui/GestureRecognizer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {
constexpr double kPanelHeight = 145;
constexpr double kImageWidth = 113;
constexpr double kImageHeight = 135;
constexpr double kTipHeight = 30;
}  // namespace

KTLODefaultView::KTLODefaultView(const kit::Rect& frame) : kit::View(frame) {}

// Positions come from the screen's bounds, not from the view's frame, so the panel stays put
// whatever frame the caller gave.
void KTLODefaultView::build(const std::optional<std::string>& tips, const Look& look) {
  const kit::Rect screen = kit::Screen::bounds();
  const double w = screen.width();
  setBackgroundColor(look.background);
  // The panel's bottom edge sits panelTopOffset above the screen's middle: on a 568-point screen
  // with offset 64 the top is 284 - 145 - 64 = 75.
  auto panel = std::make_shared<kit::View>(
      kit::Rect(0, screen.height() * 0.5 - kPanelHeight - look.panelTopOffset, w, kPanelHeight));
  panel->setBackgroundColor(look.background);
  panel->addSubview(UIImageViewKTLOCustomUIImageView::getImageViewWithframe_imageName_tag_userInteractionEnable(
      {(w - kImageWidth) / 2, 0, kImageWidth, kImageHeight}, kImageName, kImageTag, true));
  // The tip starts at y = 145, the panel's bottom edge, so it lies outside the panel's bounds;
  // clipping the panel would hide it.
  panel->addSubview(UILabelKTLOCustomLabel::addLabelWithFrame_backgroundColor_text_textAlignment_textColor_fontSize_andTag(
      {0, kPanelHeight, w, kTipHeight}, kit::Color::clear(), tips, kit::TextAlignment::Center, look.tipColor,
      look.tipSize, kTipTag));
  addSubview(panel);
}

void KTLODefaultView::listenForTaps(TapBlock tapAction) {
  // An empty block leaves both tapView_ and tapG_ unset.
  if (!tapAction) return;
  tapView_ = std::move(tapAction);
  // The view owns the recogniser and so this closure; a strong reference here would be a cycle
  // that keeps the view alive.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  tapG_ = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
    if (auto self = std::static_pointer_cast<KTLODefaultView>(weak.lock())) self->tapGestureRecognizerOnView(recognizer);
  });
  addGestureRecognizer(tapG_);
}

std::shared_ptr<KTLODefaultView> KTLODefaultView::initWithTips_tapAction_frame(const std::optional<std::string>& tips,
                                                                               TapBlock tapAction,
                                                                               const kit::Rect& frame) {
  auto view = std::make_shared<KTLODefaultView>(frame);
  view->build(tips, {64, kit::Color::whiteColor(), KTLOBaseUtilityHelper::colorWithHexString("#999999"), 13});
  view->listenForTaps(std::move(tapAction));
  return view;
}

std::shared_ptr<KTLODefaultView> KTLODefaultView::initWithNoNetCaseViewWithTapAction(TapBlock tapAction) {
  auto view = std::make_shared<KTLODefaultView>(kit::Screen::bounds());
  view->build(std::string(kNoNetTip), {32, UIColorZuAdditions::colorWithHexString("#eeeeee"),
                                       KTLOBaseUtilityHelper::colorWithHexString("#b2b2b2"), 16});
  view->listenForTaps(std::move(tapAction));
  return view;
}

std::shared_ptr<KTLODefaultView> KTLODefaultView::initWithNoDataCaseViewWithTip(const std::optional<std::string>& tips) {
  auto view = std::make_shared<KTLODefaultView>(kit::Screen::bounds());
  // Only a missing tip gets the default; an empty text is passed on as it is.
  view->build(tips ? tips : std::optional<std::string>(kNoDataTip),
              {32, UIColorZuAdditions::colorWithHexString("#eeeeee"),
               KTLOBaseUtilityHelper::colorWithHexString("#b2b2b2"), 16});
  return view;
}

void KTLODefaultView::tapGestureRecognizerOnView(kit::GestureRecognizer& recognizer) {
  if (!tapView_ || !recognizer.view()) return;
  tapView_(recognizer.view()->self());
}
