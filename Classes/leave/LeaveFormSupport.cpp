/*
 * Gives the leave forms free functions for picking dates, asking how many days a span has,
 * confirming and sending an application, and opening the tips and reason pages. No pointer to the
 * date wheel is kept: its overlay is found again on the key window by kOverlayTag, which ties
 * createDatePicker, shownDatePicker and tpBg together. Both server calls go through
 * KTLOChainRequest to the serverBase address, put up a loading view first and sort the reply into
 * unreadable, refused or accepted. Day counts carry a number, so a late count cannot replace a
 * newer one.
 */
#include "leave/LeaveFormSupport.h"

#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DateFormatter.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "leave/LeaveRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace leaveform {

namespace {
constexpr const char* kApplyCode = "1111";
constexpr const char* kApplyFailedCode = "1110";
constexpr double kWheelHeight = 150;
// Ten more than the wheel's height, so the risen wheel stops 10 points above the window's bottom
// edge: in a window 667 high it moves from y 667 to 507 and ends at 657.
constexpr double kWheelRise = 160;
}  // namespace

std::string getDateStrWithNsdate(kit::Date date) {
  return kit::DateFormatter("yyyy-MM-dd", kit::TimeZone::defaultTimeZone()).stringFromDate(date);
}

// The text comparison makes this a test by day, not by instant. 18:00 against 09:00 of the same
// day is true although a is later, because both give the same text; 00:10 against 23:50 of the day
// before is false.
bool compareTempdateDate_withDate(kit::Date a, kit::Date b) {
  return a.secondsSince1970 == b.secondsSince1970 || getDateStrWithNsdate(a) == getDateStrWithNsdate(b) ||
         a.secondsSince1970 < b.secondsSince1970;
}

std::string serverBase() {
  const auto base = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return base ? *base : kit::BuildSettings::get("ServerOuterBase");
}

// The match is on the whole text, so a reason that merely contains one of the two words still
// counts as a reason.
bool isPlaceholder(const std::string& reason) { return reason == kOptional || reason == kRequired; }

void toast(int style, const std::string& text, const std::shared_ptr<kit::View>& place, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, seconds);
}

void keyWindowToast(int style, const std::string& text, int seconds) {
  toast(style, text, kit::Application::shared().keyWindow(), seconds);
}

void alert(const std::string& message) {
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(std::string("提示"), message, {},
                                                                                     std::string("OK"), {})
      ->show();
}

void createDatePicker(int field, double width, std::function<void(kit::DatePicker& wheel)> changed) {
  auto& app = kit::Application::shared();
  auto window = app.keyWindow();
  // Leaves before interaction is switched off; a return between the begin and end calls would
  // leave the app ignoring touches.
  if (!window) return;
  app.beginIgnoringInteractionEvents();
  const kit::Rect bounds = window->bounds();
  auto overlay = std::make_shared<kit::View>(bounds);
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(kit::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3, 0.3));
  auto closer = kit::Button::buttonWithType(kit::ButtonType::Custom);
  closer->setFrame({0, 0, bounds.width(), bounds.height()});
  // The button covers the whole overlay and is added before the wheel, so the wheel lies above it
  // and turning the wheel does not close the overlay.
  closer->addTarget_action_forControlEvents(nullptr, [](kit::Control&) { tpBg(); }, kit::ControlEventTouchUpInside);
  overlay->addSubview(closer);
  auto wheel = std::make_shared<kit::DatePicker>(kit::Rect{0, bounds.height(), width, kWheelHeight});
  wheel->setDatePickerMode(kit::DatePickerMode::Date);
  wheel->setBackgroundColor(kit::Color::whiteColor());
  // Field 2 gives tag 2001, and dividing the tag by 1000 gives the field back.
  wheel->setTag(field * 1000 + 1);
  // The wheel owns this handler, so a strong pointer inside it would keep the wheel alive after
  // the overlay is removed.
  std::weak_ptr<kit::DatePicker> weak = wheel;
  wheel->addTarget_action_forControlEvents(
      nullptr,
      [weak, changed = std::move(changed)](kit::Control&) {
        if (auto me = weak.lock()) changed(*me);
      },
      kit::ControlEventValueChanged);
  wheel->setDate_animated(kit::Date::now(), true);
  overlay->addSubview(wheel);
  kit::Animation::animateWithDuration_animations(
      0.1, [wheel, bounds, width] { wheel->setFrame({0, bounds.height() - kWheelRise, width, kWheelHeight}); });
  window->addSubview(overlay);
  app.endIgnoringInteractionEvents();
}

std::shared_ptr<kit::DatePicker> shownDatePicker() {
  auto window = kit::Application::shared().keyWindow();
  auto overlay = window ? window->viewWithTag(kOverlayTag) : nullptr;
  if (!overlay) return nullptr;
  // The overlay also holds the closing button, so the wheel is picked out by its type.
  for (const auto& view : overlay->subviews())
    if (auto wheel = std::dynamic_pointer_cast<kit::DatePicker>(view)) return wheel;
  return nullptr;
}

void tpBg() {
  if (auto window = kit::Application::shared().keyWindow())
    if (auto overlay = window->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

void DaysCounter::ask(const std::string& start, const std::string& end, const std::string& vatType,
                      const std::shared_ptr<kit::View>& place, std::function<void(int days)> counted) {
  // Numbers this ask. After a first ask (1) and a second (2), the reply to the first finds 2 in
  // the shared counter, not its own 1, and its count is dropped. The reply holds the counter only
  // weakly, so a count that arrives after the DaysCounter is gone is dropped too.
  const unsigned long mine = ++*generation_;
  std::weak_ptr<unsigned long> generation = generation_;
  kit::Value params = kit::Value::dictionary({{"baseUrl", serverBase()}, {"messageName", "hr/getVatDay"}});
  params.set("requestDict", kit::Value::dictionary({{"startDate", start}, {"endDate", end}, {"vatType", vatType}}));
  KTLOBaseUtilityHelper::showLoadingOnSuperview(place);
  auto current = [generation, mine] {
    auto now = generation.lock();
    return now && *now == mine;
  };
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [place, counted = std::move(counted), current](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) {
          warningColumn::dissMissHUDFromPlace(place);
          KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
          LeaveRequestHelper::showFailure(LeaveRequestHelper::kBadReplyCode, place);
          return;
        }
        if (kit::intOf(reply["errorCode"]) != 0) {
          toast(4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]).value_or(""), place, 3);
          return;
        }
        // A newer span was asked for meanwhile: its answer decides.
        if (current()) counted(kit::intOf(reply["content"]["days"]));
      },
      [place](const std::shared_ptr<KTLOBaseRequest>& failed) {
        warningColumn::dissMissHUDFromPlace(place);
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
        // Logic type 0 ends quietly: the loading views are taken down, but no failure toast
        // follows.
        if (failed->requestBussessLogicType() != 0)
          LeaveRequestHelper::showFailure(LeaveRequestHelper::kBusinessFailureCode, place);
      });
}

void confirm(std::function<void()> confirmed) {
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("是否提交"), std::nullopt, {}, std::string("取消"), {"确定"});
  // Index 0 is the cancel button and 1 the first of the other titles, \"确定\"; adding titles before
  // it would shift this number.
  alert->setClickedBlock([confirmed = std::move(confirmed)](kit::AlertView&, long buttonIndex) {
    if (buttonIndex == 1 && confirmed) confirmed();
  });
  alert->show();
}

// Both callbacks are called without a check for emptiness, so pass a real function for each. The
// request's blocks hold the three places until the reply has been handled.
void submit(const kit::Value& requestDict, const SubmitPlaces& places, std::function<void(const kit::Value&)> stored,
            std::function<void()> accepted) {
  kit::Value params = kit::Value::dictionary({{"baseUrl", serverBase()}, {"messageName", "hr/submitVatApply"}});
  params.set("requestDict", requestDict);
  KTLOBaseUtilityHelper::showLoadingVerticalDistanceOnTheview(places.spinner);
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [places, stored = std::move(stored), accepted = std::move(accepted)](const std::shared_ptr<KTLOBaseRequest>& done) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(places.spinner);
        const kit::Value reply = done->responseDataDict();
        // An empty dictionary is still handed to `stored` but then reported as a failure, because
        // reading its missing errorCode could otherwise pass for the 0 of an accepted application.
        // A reply that is no dictionary never reaches `stored`.
        if (!reply.isDictionary() || reply.count() == 0) {
          if (reply.isDictionary()) stored(reply);
          LeaveRequestHelper::showFailure(kApplyCode, places.reply);
          return;
        }
        stored(reply);
        if (kit::intOf(reply["errorCode"]) == 0) {
          // `accepted` may take the form off the screen, which is why the toast goes to the key
          // window and not to one of the form's own views.
          accepted();
          keyWindowToast(2, "申请成功", 2);
          return;
        }
        const auto message = KTLONetworkUtilityHelper::textOf(reply["errorMsg"]);
        // The server's own words come first; a refusal without text falls back to the general
        // message with code 1111.
        if (message && !message->empty())
          toast(4, *message, places.reply, 3);
        else
          LeaveRequestHelper::showFailure(kApplyCode, places.reply);
      },
      [places](const std::shared_ptr<KTLOBaseRequest>& failed) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(places.spinner);
        if (failed->requestBussessLogicType() != 0) LeaveRequestHelper::showFailure(kApplyFailedCode, places.failure);
      });
}

void presentTips(kit::ViewController& host, const std::string& type) {
  // The page is made by its registered class name and filled through keys, so this code needs no
  // header of it. If the registry gives nothing back, no page opens.
  auto tips = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "HolidayTipsViewController", "initWithNibName:bundle:", {kit::Value("HolidayTipsViewController"), kit::Value()});
  if (!tips) return;
  tips->setValue_forKey(kit::Value(type), "holidayTypeStr");
  tips->setValue_forKey(kit::Value(true), "isSpeacial");
  auto nav = kit::NavigationController::initWithRootViewController(tips);
  nav->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  host.presentViewController_animated_completion(nav, true);
}

void pushReasonEditor(kit::ViewController& host, const std::optional<std::string>& reason) {
  auto editor = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "HolidayReasonViewController", "initWithNibName:bundle:", {kit::Value("HolidayReasonViewController"), kit::Value()});
  if (!editor) return;
  // Without a reason the key is not set at all, and the editor keeps whatever it starts with.
  if (reason) editor->setValue_forKey(kit::Value(*reason), "reason");
  if (auto nav = host.navigationController()) nav->pushViewController_animated(editor, true);
}

}  // namespace leaveform
