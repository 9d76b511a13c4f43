/*
 * Puts loading rings, placeholders and a GIF page over views and takes them down again. No pointer
 * to a shown view is kept: its tag is the only record, so showing first removes an older view with
 * that tag and dismissing searches for it. Some rings go on the application delegate's window,
 * everything else on the view passed in; a missing window or null view makes the call do nothing.
 * Colour parsing and forwarding of analytics events stand apart from this.
 */
#include "core/KTLOBaseUtilityHelper.h"

#include "analytics/KLALibrary.h"
#include "foundation/Strings.h"
#include "shell/KLGIFLoadingView.h"
#include "shell/KTLODefaultView.h"
#include "shell/KTLOLoadingView.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// A hexadecimal number read as a scanner would: up to the first character
// that is not a hex digit (0 when the first is not).
int scanHex(std::string_view pair) {
  // Knows upper-case digits only, so callers must convert first. "1G" gives 1 and "G1" gives 0;
  // neither is reported as an error.
  int value = 0;
  for (char c : pair) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    value = value * 16 + digit;
  }
  return value;
}

// Null while there is no delegate or it has no window; callers check for that.
std::shared_ptr<kit::Window> delegateWindow() {
  auto& delegate = kit::Application::shared().delegate();
  return delegate ? delegate->window() : nullptr;
}

// The first view with the tag below view (view itself excluded), depth first.
std::shared_ptr<kit::View> subviewWithTag(kit::View& view, int tag) {
  for (auto& sub : view.subviews())
    if (auto found = sub->viewWithTag(tag)) return found;
  return nullptr;
}

// Removes the first match only, at any depth below view. The match is by tag alone, so a tag used
// here must not be shared with an unrelated view in the same tree.
void removeSubviewWithTag(kit::View& view, int tag) {
  if (auto found = subviewWithTag(view, tag)) found->removeFromSuperview();
}

void putRingOnWindow(double y) {
  auto window = delegateWindow();
  if (!window) return;
  // Taking the old ring down first keeps repeated calls from stacking rings, which a single
  // dismissal would not clear. It also lets a new call move the ring to another height.
  removeSubviewWithTag(*window, KTLOBaseUtilityHelper::kWindowLoadingTag);
  const double side = KTLOBaseUtilityHelper::kRingSide;
  auto ring = KTLOLoadingView::initWithFrame({window->bounds().width() / 2 - side / 2, y, side, side});
  ring->setTag(KTLOBaseUtilityHelper::kWindowLoadingTag);
  window->addSubview(ring);
}

void putPlaceholder(const std::shared_ptr<kit::View>& placeholder, int tag, kit::View& view) {
  // Has to precede addSubview: afterwards the search could find and remove the new placeholder
  // instead of the old one.
  removeSubviewWithTag(view, tag);
  placeholder->setTag(tag);
  // Over the view it covers, not past it (a screen below the bar is shorter
  // than the window the placeholder is made at).
  const kit::Rect b = view.bounds();
  placeholder->setFrame({b.x(), b.y(), b.width(), b.height()});
  view.addSubview(placeholder);
  view.bringSubviewToFront(placeholder.get());
}

}  // namespace

// ---- colour -------------------------------------------------------------------------

kit::Color KTLOBaseUtilityHelper::colorWithHexString(const std::optional<std::string>& text) {
  // Trimming and upper-casing come first so that " 0xff8000" matches the "0X" prefix and scanHex
  // can read its letters. That text becomes FF8000, giving 255, 128, 0.
  std::string s = kit::uppercase(kit::trim(text.value_or("")));
  if (kit::hasPrefix(s, "0X")) s.erase(0, 2);
  if (kit::hasPrefix(s, "#")) s.erase(0, 1);
  // Nil, empty and short forms such as "#ABC" end here as black, which also guarantees the three
  // pairs below exist. Characters after the sixth are ignored.
  if (s.size() < 6) return kit::Color::black();
  const std::string_view v(s);
  return kit::Color::rgb255(scanHex(v.substr(0, 2)), scanHex(v.substr(2, 2)), scanHex(v.substr(4, 2)), 1.0);
}

// ---- loading ring -------------------------------------------------------------------

void KTLOBaseUtilityHelper::showLoadingOnSuperview(const std::shared_ptr<kit::View>&) {
  // The view argument is unused: the ring is centred on the window whatever the caller passes.
  auto window = delegateWindow();
  if (!window) return;
  putRingOnWindow(window->bounds().height() / 2 - kRingSide / 2);
}

// Here y is the ring's top edge in window coordinates, not in those of the unused view argument.
void KTLOBaseUtilityHelper::showLoadingVerticalDistance_onSuperview(double y, const std::shared_ptr<kit::View>&) {
  putRingOnWindow(y);
}

void KTLOBaseUtilityHelper::showLoadingVerticalDistanceOnTheview(const std::shared_ptr<kit::View>& view) {
  if (!view) return;
  removeSubviewWithTag(*view, kViewLoadingTag);
  const kit::Rect b = view->bounds();
  // The ring sits 64 points above the middle unless that would push it past the top edge. For a
  // ring side of 100, say, a view 400 high gives 200 - 50 - 64 = 86; one 200 high gives -14, so
  // the plain centre, 50, is used.
  double y = b.height() / 2 - kRingSide / 2 - 64;
  if (y < 0) y = b.height() / 2 - kRingSide / 2;
  auto ring = KTLOLoadingView::initWithFrame({b.width() / 2 - kRingSide / 2, y, kRingSide, kRingSide});
  ring->setTag(kViewLoadingTag);
  view->addSubview(ring);
}

void KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(const std::shared_ptr<kit::View>& view) {
  if (!view) return;
  // Touches are enabled whether or not a ring is found. The show methods here do not disable them,
  // so this serves callers that did so themselves.
  view->setUserInteractionEnabled(true);
  removeSubviewWithTag(*view, kViewLoadingTag);
}

// Counterpart of the two window rings, again ignoring its argument. A ring placed by
// showLoadingVerticalDistanceOnTheview carries another tag constant and is taken down by
// dismissLoadingViewOnTheSuperview.
void KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(const std::shared_ptr<kit::View>&) {
  auto window = delegateWindow();
  if (!window) return;
  window->setUserInteractionEnabled(true);
  removeSubviewWithTag(*window, kWindowLoadingTag);
}

// ---- placeholders -------------------------------------------------------------------

void KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(const std::optional<std::string>& tips,
                                                                         TapBlock tapAction, int tag,
                                                                         const std::shared_ptr<kit::View>& view) {
  if (!view) return;
  putPlaceholder(KTLODefaultView::initWithTips_tapAction_frame(tips, std::move(tapAction), view->bounds()), tag,
                 *view);
}

void KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(const std::optional<std::string>& tips, int tag,
                                                                     const std::shared_ptr<kit::View>& view) {
  // The null check comes first because putPlaceholder takes a reference. No frame is given here,
  // since putPlaceholder sets it to the view's bounds.
  if (!view) return;
  putPlaceholder(KTLODefaultView::initWithNoDataCaseViewWithTip(tips), tag, *view);
}

void KTLOBaseUtilityHelper::showNoNetDefaultViewTapAction_tag_onSuperView(TapBlock tapAction, int tag,
                                                                         const std::shared_ptr<kit::View>& view) {
  if (!view) return;
  putPlaceholder(KTLODefaultView::initWithNoNetCaseViewWithTapAction(std::move(tapAction)), tag, *view);
}

// The three placeholder dismissals do the same work; the tag, not the method chosen, decides what
// is removed, so it must equal the one given when showing.
void KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(int tag, const std::shared_ptr<kit::View>& view) {
  if (view) removeSubviewWithTag(*view, tag);
}

void KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(int tag,
                                                                       const std::shared_ptr<kit::View>& view) {
  if (view) removeSubviewWithTag(*view, tag);
}

void KTLOBaseUtilityHelper::dismissNoNetDefaultViewWithTag_OnSuperview(int tag, const std::shared_ptr<kit::View>& view) {
  if (view) removeSubviewWithTag(*view, tag);
}

// ---- GIF loading page ---------------------------------------------------------------

void KTLOBaseUtilityHelper::showGifImageLoadingOnView(const std::shared_ptr<kit::View>& view) {
  if (!view) return;
  // Replaces a page already shown, so one dismissal is enough after several show calls.
  removeSubviewWithTag(*view, kGifLoadingTag);
  auto page = KLGIFLoadingView::initWithGifName(kGifName);
  page->setTag(kGifLoadingTag);
  view->addSubview(page);
}

void KTLOBaseUtilityHelper::dismissGifImageOnView(const std::shared_ptr<kit::View>& view) {
  if (view) removeSubviewWithTag(*view, kGifLoadingTag);
}

// ---- analytics hooks ----------------------------------------------------------------

void KTLOBaseUtilityHelper::addClickEventWithID(const std::optional<std::string>& eventId) {
  KLALibrary::event(eventId);
}

void KTLOBaseUtilityHelper::beginPageView(const std::optional<std::string>& pageName) {
  KLALibrary::beginPageView(pageName);
}

void KTLOBaseUtilityHelper::endPageView(const std::optional<std::string>& pageName) {
  KLALibrary::endPageView(pageName);
}
