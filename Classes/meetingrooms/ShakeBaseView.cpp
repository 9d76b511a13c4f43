/*
 * Takes a shake from the request for a room to its outcome. showShakeLoadingWithSource_workPlace
 * sends the search and fades in the searching panel; searchReply then opens the result card, or
 * goes through showStatesWithType_states to a brief state that ends in disMiss. A broken or
 * refused reply gives a toast alone. The panels share the middle of the screen, so showing a card
 * or a state hides the other two. shaking_ keeps out a second search, searching_ tells the fade
 * whether its panel is still wanted, and leaving_ is the timer that closes the overlay, 0 when
 * none is pending.
 */
#include "meetingrooms/ShakeBaseView.h"

#include <mutex>

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/LoadingView.h"
#include "meetingrooms/shakeDetailView.h"
#include "meetingrooms/statesView.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

// Uses only the size of the bounds and takes their origin as 0,0. In 320 x 568 bounds a 180 x 230
// panel lands at x (320 - 180) / 2 = 70 and y (568 - 230) / 2 = 169.
kit::Rect centred(const kit::Rect& bounds, double width, double height) {
  return kit::Rect((bounds.width() - width) / 2, (bounds.height() - height) / 2, width, height);
}

}  // namespace

ShakeBaseView::ShakeBaseView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<ShakeBaseView> ShakeBaseView::shared() {
  static std::shared_ptr<ShakeBaseView> page;
  static std::once_flag once;
  std::call_once(once, [] {
    // build runs on the finished object, not in the constructor, because it calls self() for the
    // weak pointer its tap block needs.
    page = make<ShakeBaseView>(kit::Screen::bounds());
    page->build();
  });
  return page;
}

ShakeBaseView& ShakeBaseView::shareShakePage() { return *shared(); }

void ShakeBaseView::build() {
  const kit::Rect all = bounds();
  // The dimming is a view of its own, added first: the panels lie above it and keep their full
  // opacity while it is at 0.7.
  auto veil = std::make_shared<kit::View>(all);
  veil->setBackgroundColor(kit::Color::black());
  veil->setAlpha(0.7);
  addSubview(veil);

  loadingView_ = LoadingView::initWithFrame_withImage_loadingTips(centred(all, 180, 230), nullptr,
                                                                   {"正在搜寻", "空闲会议室..."});
  addSubview(loadingView_);
  stateV_ = statesView::initWithFrame_withImage_errorText(centred(all, 180, 230), nullptr, std::string());
  stateV_->setHidden(true);
  addSubview(stateV_);
  sDetailView_ = shakeDetailView::initWithFrame_withDetailInfo(centred(all, 260, 290), kit::Value());
  sDetailView_->setHidden(true);
  addSubview(sDetailView_);

  shaking_ = false;
  std::weak_ptr<ShakeBaseView> weak = std::static_pointer_cast<ShakeBaseView>(self());
  // The overlay is given this recogniser, so a block holding the overlay strongly would tie the
  // two into a cycle.
  addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
    if (auto self = weak.lock()) self->tapBG(tap);
  }));
}

kit::Value ShakeBaseView::parametersFor(const char* messageName, kit::Value requestDict) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // A server address saved in the user defaults wins over the one from the build settings.
  auto stored = defaults.stringForKey("serverWai");
  kit::Value parameters = kit::Value::dictionary({
      {"messageName", kit::Value(messageName)},
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"requestMethod", kit::Value("post")},
  });
  if (auto user = defaults.stringForKey("userName")) {
    requestDict.set("userName", kit::Value(*user));
    parameters.set("requestDict", requestDict);
  }
  return parameters;
}

void ShakeBaseView::toast(const std::string& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, kit::Application::shared().keyWindow(),
                                                                      2);
}

// ---- searching ------------------------------------------------------------------------------

void ShakeBaseView::showShakeLoadingWithSource_workPlace(const std::string& source, const std::string& workPlace) {
  if (shaking_) return;
  // A state still on show must not take the new search's overlay away.
  if (leaving_) kit::RunLoop::main().cancel(leaving_);
  leaving_ = 0;
  // Kept for the result card, which showShakeInfoDetailWithInfo fills only once the reply is in.
  workPlace_ = workPlace;
  getShakeDataWithSource_place(source, workPlace);
  stateV_->setHidden(true);
  sDetailView_->setHidden(true);
  // The skin colour is read at each search, not once in build, because the same card serves the
  // whole process and the skin may have changed since.
  const auto skin = PublicMethods::getSkinColor();
  sDetailView_->timeLab()->setTextColor(skin);
  sDetailView_->confirmBtn()->setBackgroundColor(skin);
  // The fade's end shows the panel only while no result has replaced it:
  // a quick reply must not find the searching panel over its card.
  searching_ = true;
  std::weak_ptr<ShakeBaseView> weak = std::static_pointer_cast<ShakeBaseView>(self());
  kit::Animation::animateWithDuration_animations_completion(
      0.5, [weak] { if (auto me = weak.lock()) me->loadingView_->setAlpha(1); },
      [weak](bool) {
        if (auto me = weak.lock(); me && me->searching_) me->loadingView_->setHidden(false);
      });
  shaking_ = true;
}

// Sends the search without looking at shaking_ or storing the place; both are the work of
// showShakeLoadingWithSource_workPlace, so a direct call skips the one-at-a-time rule.
void ShakeBaseView::getShakeDataWithSource_place(const std::string& source, const std::string& place) {
  auto me = std::static_pointer_cast<ShakeBaseView>(self());
  KTLOChainRequest::initWithDictionary(
      parametersFor("shookMeetRoom",
                    kit::Value::dictionary({{"source", kit::Value(source)}, {"workplaceCode", kit::Value(place)}})))
      ->startWithCompletionBlockWithSuccess_failure(
          [me](const std::shared_ptr<KTLOBaseRequest>& done) { me->searchReply(done->responseDataDict()); },
          [me](const std::shared_ptr<KTLOBaseRequest>&) {
            me->shaking_ = false;
            me->showStatesWithType_states(0, false);
            toast(kFailedRequest);
          });
}

void ShakeBaseView::searchReply(const kit::Value& reply) {
  // Cleared before the reply is judged, so that each way out of this method lets the next shake
  // search again.
  shaking_ = false;
  const auto check = KTLONetworkUtilityHelper::isValidData(reply);
  if (check == KTLONetworkUtilityHelper::kNotADictionary) {
    toast(kBrokenReply);
    return;
  }
  if (check == KTLONetworkUtilityHelper::kErrorCode) {
    toast(KTLONetworkUtilityHelper::textOf(reply["errorMsg"]).value_or(""));
    return;
  }
  const kit::Value& content = reply["content"];
  // A meetCount of 1 or more opens the card with the whole content; 0 gives the toast and the "no
  // luck" state, which closes the overlay by itself.
  if (kit::intOf(content["meetCount"]) >= 1) {
    showShakeInfoDetailWithInfo(content);
    return;
  }
  toast(kNoRoomToast);
  showStatesWithType_states(0, false);
}

void ShakeBaseView::showShakeInfoDetailWithInfo(const kit::Value& content) {
  // Must be false before a fade still running ends, or its completion would show the searching
  // panel again over the card.
  searching_ = false;
  loadingView_->setHidden(true);
  stateV_->setHidden(true);
  sDetailView_->setHidden(false);
  sDetailView_->setWorkPlace(workPlace_);
  sDetailView_->setRetainDays(retainDays_);
  sDetailView_->showSDetailWithInfo(content);
}

// ---- the end --------------------------------------------------------------------------------

void ShakeBaseView::showStatesWithType_states(int type, bool states) {
  searching_ = false;
  loadingView_->setHidden(true);
  sDetailView_->setHidden(true);
  stateV_->setHidden(false);
  // Type 0 is the search without a room and ignores states for its text; for other types states
  // picks between booked and failed.
  const char* text = type == 0 ? "好遗憾,没摇到" : states ? "预定成功" : "预定失败";
  stateV_->setTipImageWithType_tipsMesg_states(type, text, states);
  // A newer state restarts the 1.5 s. Without the cancel, the timer of the earlier state would
  // close this one too soon.
  if (leaving_) kit::RunLoop::main().cancel(leaving_);
  std::weak_ptr<ShakeBaseView> weak = std::static_pointer_cast<ShakeBaseView>(self());
  leaving_ = kit::RunLoop::main().postAfter(kStateSeconds, [weak] {
    if (auto self = weak.lock()) {
      // The timer has fired, so its id is dropped before closing and no later call tries to cancel
      // it.
      self->leaving_ = 0;
      self->disMiss();
    }
  });
}

// Puts the flags and panels back to rest before detaching, as the same object is shown again for
// the next shake: a shaking_ left true would make that shake return at once.
void ShakeBaseView::disMiss() {
  shaking_ = false;
  searching_ = false;
  loadingView_->setHidden(true);
  stateV_->setHidden(true);
  sDetailView_->setHidden(true);
  removeFromSuperview();
}
