/*
 * Shows the clock-in reminder settings as a table and keeps the choices in the user defaults: a
 * switch, an on-duty time, an off-duty time and a repeat rule. viewDidLoad copies the stored times
 * and rule into string members, which the cells then read. Each change updates the member, writes
 * the defaults and reloads the table. The on/off state has no member and is read from the defaults
 * whenever it is needed. Times come from a picker on an overlay in the key window, the repeat rule
 * from an action sheet. PublicMethods::localNotificatinSet runs when the switch goes on, when the
 * page is left and when the application goes to the background.
 */
#include "attendance/DakaLocalNotificationViewController.h"

#include <mutex>

#include "attendance/DaKaNotificationTableViewController.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DateFormatter.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "home/NotificationSettingRows.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/Switch.h"
#include "ui/Window.h"

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// The fallback applies only when nothing is stored under the key; a stored empty string is
// returned as it is.
std::string storedOr(const char* key, const char* fallback) {
  auto value = defaults().stringForKey(key);
  return value ? *value : std::string(fallback);
}

}  // namespace

// Makes the page creatable by class name. Repeated calls register it once, and an initializer
// other than the two accepted ones yields null.
void DakaLocalNotificationViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "DakaLocalNotificationViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<DakaLocalNotificationViewController>();
        });
  });
}

void DakaLocalNotificationViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  setTitle(std::string("打卡提醒"));
  // These strings are loaded before the table exists because the cells show them. On first use the
  // page shows workdays, 08:50 and 18:00.
  chongfuSheetStr_ = storedOr("repeatStr", "0");
  shangBanDateStr_ = storedOr("shagnbantimeStr", "08:50");
  xiaBanDateStr_ = storedOr("xiabanTimeStr", "18:00");
  auto table = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  view()->addSubview(table);
  theTableView_ = table;
  NotificationSettingRows::prepareTable(*table, std::static_pointer_cast<DakaLocalNotificationViewController>(self()),
                                        kit::Color::rgba(0.918, 0.918, 0.918));
}

// Leaving keeps the background hook: the base would stop it here.
void DakaLocalNotificationViewController::viewWillDisappear(bool) { PublicMethods::localNotificatinSet(); }

// Picking a time or a repeat rule only writes the defaults, so this call covers changes made when
// the application goes to the background with the page still open.
void DakaLocalNotificationViewController::applicationDidEnterBackground() { PublicMethods::localNotificatinSet(); }

bool DakaLocalNotificationViewController::userMayNotClockIn() const {
  return kit::intOf(kit::Value(KTLOUserBasicInfo::shareUserInfo().userType())) == 0;
}

// Only the stored word "closed" means off. With nothing stored the comparison is false, so
// reminders count as on until the user turns them off.
bool DakaLocalNotificationViewController::switchedOff() const {
  return defaults().stringForKey("swithOfDakaLocalNotifacation") == "closed";
}

// The time and repeat rows exist only while reminders are on and the user may clock in; otherwise
// the switch row stands alone.
long DakaLocalNotificationViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return switchedOff() || userMayNotClockIn() ? 1 : 4;
}

std::shared_ptr<kit::TableViewCell> DakaLocalNotificationViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  if (indexPath.row == 0) {
    auto cell = NotificationSettingRows::switchRow(tableView, std::string("打卡提醒"));
    auto toggle = cell->theSwitch();
    // Both branches set the position and the interaction flag, so the row does not depend on the
    // state the switch arrives in. A user who may not clock in sees it off and locked, whatever
    // the defaults hold.
    if (userMayNotClockIn()) {
      toggle->removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
      toggle->setOn(false);
      toggle->setUserInteractionEnabled(false);
    } else {
      toggle->setOn(!switchedOff());
      toggle->setUserInteractionEnabled(true);
      NotificationSettingRows::setSwitchAction(*toggle, std::static_pointer_cast<DakaLocalNotificationViewController>(self()),
                                               &DakaLocalNotificationViewController::dakaSwitch);
    }
    return cell;
  }
  auto cell = NotificationSettingRows::choiceRow(tableView);
  // The tag is cleared first so that only the repeat row's label ends up carrying kRepeatLabelTag.
  cell->detailLabel()->setTag(0);
  if (indexPath.row == 1) {
    cell->nameLabel()->setText(std::string("上班提醒时间"));
    cell->detailLabel()->setText("上班" + shangBanDateStr_);
  } else if (indexPath.row == 2) {
    cell->nameLabel()->setText(std::string("下班提醒时间"));
    cell->detailLabel()->setText("下班" + xiaBanDateStr_);
  } else {
    cell->nameLabel()->setText(std::string("重复"));
    // "1" reads as every day and "2" as never; any other value, including the default "0", reads
    // as workdays.
    cell->detailLabel()->setText(std::string(chongfuSheetStr_ == "1" ? "每天" : chongfuSheetStr_ == "2" ? "永不" : "工作日"));
    cell->detailLabel()->setTag(kRepeatLabelTag);
  }
  return cell;
}

void DakaLocalNotificationViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                            kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row == 1) {
    createDatePicker(kOnDutyPickerTag);
  } else if (indexPath.row == 2) {
    createDatePicker(kOffDutyPickerTag);
  } else if (indexPath.row == 3) {
    repeatSheet_ = NotificationSettingRows::showChoiceSheet("重复设置", selfAs<kit::ActionSheetDelegate>(), "工作日",
                                                            "每天", view());
  }
}

// The new state is stored before the reload because the row count is worked out from the defaults:
// switching off shrinks the table from four rows to one, switching on brings them back.
void DakaLocalNotificationViewController::dakaSwitch(kit::Switch& sender) {
  defaults().setObject_forKey(kit::Value(sender.isOn() ? "opened" : "closed"), "swithOfDakaLocalNotifacation");
  defaults().synchronize();
  if (sender.isOn())
    PublicMethods::localNotificatinSet();
  else
    kit::Application::shared().cancelAllLocalNotifications();
  if (auto table = theTableView()) table->reloadData();
}

void DakaLocalNotificationViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  // A button without a choice code leaves the rule and the defaults untouched. Code "01" is stored
  // as "0" (workdays), any other code as "1" (every day).
  auto code = NotificationSettingRows::choiceCodeOf(sheet, buttonIndex);
  if (!code) return;
  chongfuSheetStr_ = *code == "01" ? "0" : "1";
  defaults().setObject_forKey(kit::Value(chongfuSheetStr_), "repeatStr");
  defaults().synchronize();
  if (auto table = theTableView()) table->reloadData();
}

void DakaLocalNotificationViewController::createDatePicker(int tag) {
  auto& app = kit::Application::shared();
  auto window = app.keyWindow();
  // This return has to come before beginIgnoringInteractionEvents, which must be matched by the
  // end call below; leaving between the two would keep the application deaf to touches.
  if (!window) return;
  app.beginIgnoringInteractionEvents();
  const kit::Rect bounds = window->bounds();
  auto overlay = std::make_shared<kit::View>(bounds);
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(kit::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3, 0.3));
  auto closer = kit::Button::buttonWithType(kit::ButtonType::Custom);
  closer->setFrame(bounds);
  // The overlay hangs on the window, not on this page's view, so it can outlast the page. The
  // handlers therefore hold the page weakly and do nothing once it is gone.
  std::weak_ptr<DakaLocalNotificationViewController> weak =
      std::static_pointer_cast<DakaLocalNotificationViewController>(self());
  closer->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->tpBg(); }, kit::ControlEventTouchUpInside);
  // The closer fills the whole overlay and goes in before the picker, so the picker lies above it
  // and only touches outside the picker close the overlay.
  overlay->addSubview(closer);

  // The picker starts just below the window's bottom edge and slides up by kPickerRise. It opens
  // at the current time, and nothing is stored until its value changes.
  auto picker = std::make_shared<kit::DatePicker>(kit::Rect{0, bounds.height(), bounds.width(), kPickerHeight});
  picker->setBackgroundColor(kit::Color::whiteColor());
  picker->setDatePickerMode(kit::DatePickerMode::Time);
  picker->setTimeZone(kit::TimeZone::systemTimeZone());
  picker->setDate(kit::Date::now());
  picker->setTag(tag);
  picker->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto me = weak.lock()) me->datePicke(static_cast<kit::DatePicker&>(sender));
      },
      kit::ControlEventValueChanged);
  overlay->addSubview(picker);
  window->addSubview(overlay);
  myDatePiker_ = picker;
  kit::Animation::animateWithDuration_animations(0.1, [picker, bounds] {
    picker->setFrame({0, bounds.height() - kPickerRise, bounds.width(), kPickerHeight});
  });
  app.endIgnoringInteractionEvents();
}

// Removing the overlay takes the picker with it. There is nothing to save here, since datePicke
// has already stored each change.
void DakaLocalNotificationViewController::tpBg() {
  if (auto window = kit::Application::shared().keyWindow())
    if (auto overlay = window->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

// Runs on every change of the picker and stores two forms of the time. For 09:05:37 the short form
// is "09:05", used by the row and the comparison below; the full form adds the picker's date and
// ends in 09:05:00, as the seconds are fixed text.
void DakaLocalNotificationViewController::datePicke(kit::DatePicker& picker) {
  const kit::DateFormatter time("HH:mm", kit::TimeZone::systemTimeZone());
  const kit::DateFormatter moment("yyyy-MM-dd HH:mm:00", kit::TimeZone::systemTimeZone());
  const std::string picked = time.stringFromDate(picker.date());
  const std::string full = moment.stringFromDate(picker.date());
  if (picker.tag() == kOnDutyPickerTag) {
    shangBanDateStr_ = picked;
    defaults().setObject_forKey(kit::Value(picked), "shagnbantimeStr");
    defaults().setObject_forKey(kit::Value(full), "localNotifivcationTimeOfShangban");
  } else {
    xiaBanDateStr_ = picked;
    defaults().setObject_forKey(kit::Value(picked), "xiabanTimeStr");
    defaults().setObject_forKey(kit::Value(full), "localNotifivcationTimeOfxiaban");
  }
  // Both members are compared after the update, so the new time is checked against the other one
  // whichever was picked. On duty 19:00 with off duty 18:00 raises the alert; equal times do not,
  // and the check is skipped if either text gives no minutes.
  const auto onDuty = DaKaNotificationTableViewController::minutesOfClockTime(shangBanDateStr_);
  const auto offDuty = DaKaNotificationTableViewController::minutesOfClockTime(xiaBanDateStr_);
  if (onDuty && offDuty && *onDuty > *offDuty) {
    orderAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string(" 时间提示"), std::string("上班时间不能大于下班时间"), {}, std::string("确定"));
    orderAlert_->show();
  }
  defaults().synchronize();
  if (auto table = theTableView()) table->reloadData();
}
