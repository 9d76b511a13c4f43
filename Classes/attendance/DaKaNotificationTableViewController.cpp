/*
 * Keeps the reminder settings as optional texts, draws the table rows from them and writes edits
 * back into them. The opener sets the values before viewDidLoad runs, because that is where stored
 * times are adjusted to the wheels and the starting values are remembered. After that the switch,
 * the action sheet and the picker each change a text and reload the table. When the screen is
 * left, saveOnLeaving builds the request body from the same texts, reaching them by key through
 * field().
 */
#include "attendance/DaKaNotificationTableViewController.h"

#include <mutex>

#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "home/NotificationSettingRows.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Switch.h"
#include "ui/Window.h"

namespace {

// These names serve both as keys for field() and as keys of the request body. networkIndex can be
// set and read by key too, but it is not listed here, so it is never sent.
constexpr const char* kKeys[] = {"dakaMsgEnable", "dakaMsgStep", "startWorkTime", "endWorkTime"};

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// Gives the row of the first match, or 0 when nothing matches. A minute of "35" is not on the
// wheel, so it lands on row 0, "00".
long indexIn(const std::vector<std::string>& choices, const std::string& value) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i] == value) return static_cast<long>(i);
  return 0;
}

}  // namespace

void DaKaNotificationTableViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "DaKaNotificationTableViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Any initializer name other than "init" yields null instead of a screen.
          return initializer == "init" ? make<DaKaNotificationTableViewController>() : nullptr;
        });
  });
}

DaKaNotificationTableViewController::DaKaNotificationTableViewController() = default;

std::optional<int> DaKaNotificationTableViewController::minutesOfClockTime(const Text& text) {
  // The length test comes first so that the fixed indexes below stay in range. "8:30" has four
  // characters and is turned down here.
  if (!text || text->size() != 5 || (*text)[2] != ':') return std::nullopt;
  const std::string& t = *text;
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  // "08:30" gives hour 8 and minute 30, so the result is 8 * 60 + 30 = 510.
  const int hour = (t[0] - '0') * 10 + (t[1] - '0');
  const int minute = (t[3] - '0') * 10 + (t[4] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

// Returns a reference, so the same lookup serves reading and writing. An unknown key falls through
// to networkIndex_, so callers must pass one of the five known names; setValue_forKey and
// valueForKey check that before calling.
DaKaNotificationTableViewController::Text& DaKaNotificationTableViewController::field(
    DaKaNotificationTableViewController& self, const std::string& key) {
  if (key == "dakaMsgEnable") return self.dakaMsgEnable_;
  if (key == "dakaMsgStep") return self.dakaMsgStep_;
  if (key == "startWorkTime") return self.startWorkTime_;
  if (key == "endWorkTime") return self.endWorkTime_;
  return self.networkIndex_;
}

// ---- life cycle ---------------------------------------------------------------------

void DaKaNotificationTableViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("打卡提醒"));
  NotificationSettingRows::prepareTable(*table_, selfAs<DaKaNotificationTableViewController>(),
                                        kit::Color::rgba(0.918, 0.918, 0.918));
  // Cleared first so that a second run would not append another 24 hours. The entries are padded
  // to two digits ("07") because they are compared with, and joined into, "HH:mm" texts.
  hourArray_.clear();
  for (int h = 0; h < 24; ++h) hourArray_.push_back((h < 10 ? "0" : "") + std::to_string(h));
  minuteArray_ = {"00", "10", "20", "30", "40", "50"};
  // The wheel has no hour "24": a stored "24:30" is midnight and half past.
  for (Text* time : {&startWorkTime_, &endWorkTime_})
    if (*time && time->value().rfind("24:", 0) == 0) *time = "00" + time->value().substr(2);
  // The snapshot is taken after the "24:" rewrite above. Taken earlier, that rewrite would look
  // like a change by the user and be sent when only changes are saved.
  opened_ = kit::Value::dictionary();
  for (const char* key : kKeys) opened_.set(key, kit::Value(field(*this, key)));
  if (networkIndex_ == "11")
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请检查网络 "), view(), 2);
}

// ---- table --------------------------------------------------------------------------

long DaKaNotificationTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  // Only the exact text "0" folds the table down to the switch row. An unset value counts as on
  // and shows all four rows.
  return dakaMsgEnable_ == "0" ? 1 : 4;
}

// Decides whether the first row shows a locked switch, from the user type held by the shared user
// info.
bool DaKaNotificationTableViewController::userMayNotClockIn() const {
  return kit::intOf(kit::Value(KTLOUserBasicInfo::shareUserInfo().userType())) == 0;
}

std::shared_ptr<kit::TableViewCell> DaKaNotificationTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  if (indexPath.row == 0) {
    auto cell = NotificationSettingRows::switchRow(tableView, std::string("打卡提醒"));
    auto toggle = cell->theSwitch();
    if (userMayNotClockIn()) {
      // The cell may be a reused one whose switch still carries an action, so the old target is
      // removed. Only the display is forced off; dakaMsgEnable_ keeps its value.
      toggle->removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
      toggle->setOn(false);
      toggle->setUserInteractionEnabled(false);
    } else {
      // Unset reads as on here, in line with the row count and with the default the full save
      // fills in.
      toggle->setOn(dakaMsgEnable_ != "0");
      // Undoes the lock that the other branch may have left on a reused switch.
      toggle->setUserInteractionEnabled(true);
      NotificationSettingRows::setSwitchAction(*toggle, selfAs<DaKaNotificationTableViewController>(),
                                               &DaKaNotificationTableViewController::dakaSwitch);
    }
    return cell;
  }
  auto cell = NotificationSettingRows::choiceRow(tableView);
  // A reused row may still carry kRepeatLabelTag from the repeat row, so the tag is cleared before
  // the row is filled.
  cell->detailLabel()->setTag(0);
  if (indexPath.row == 1) {
    cell->nameLabel()->setText(std::string("上班提醒时间"));
    cell->detailLabel()->setText(startWorkTime_);
  } else if (indexPath.row == 2) {
    cell->nameLabel()->setText(std::string("下班提醒时间"));
    cell->detailLabel()->setText(endWorkTime_);
  } else {
    cell->nameLabel()->setText(std::string("重复"));
    cell->detailLabel()->setText(std::string(dakaMsgStep_ == "01" ? "工作日" : "每天"));
    cell->detailLabel()->setTag(kRepeatLabelTag);
  }
  return cell;
}

// The switch row has no branch here, as its switch reports through dakaSwitch. The two time rows
// share one picker, told apart by its tag.
void DaKaNotificationTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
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

void DaKaNotificationTableViewController::dakaSwitch(kit::Switch& sender) {
  dakaMsgEnable_ = sender.isOn() ? "1" : "0";
  // The reload is needed for more than the switch itself: going from "1" to "0" takes the table
  // from four rows to one.
  table_->reloadData();
}

void DaKaNotificationTableViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  auto code = NotificationSettingRows::choiceCodeOf(sheet, buttonIndex);
  // No code means the button stands for neither choice, so the repeat setting stays as it was.
  if (!code) return;
  dakaMsgStep_ = code;
  table_->reloadData();
}

// ---- the time picker ----------------------------------------------------------------

void DaKaNotificationTableViewController::createDatePicker(int tag) {
  auto& app = kit::Application::shared();
  auto window = app.keyWindow();
  // This return must stay ahead of beginIgnoringInteractionEvents. After it, the matching end call
  // would never run and the app would go on ignoring touches.
  if (!window) return;
  app.beginIgnoringInteractionEvents();
  const kit::Rect bounds = window->bounds();
  auto overlay = std::make_shared<kit::View>(bounds);
  // No member holds the overlay; tpBg finds it again by this tag.
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(kit::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3, 0.3));
  // A tap anywhere on the overlay but the picker closes it.
  auto closer = kit::Button::buttonWithType(kit::ButtonType::Custom);
  closer->setFrame({0, 0, bounds.width(), bounds.height()});
  // The overlay hangs in the window, not in this screen's view, so a strong capture would keep the
  // screen alive for as long as the overlay is up.
  std::weak_ptr<DaKaNotificationTableViewController> weak = selfAs<DaKaNotificationTableViewController>();
  closer->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->tpBg(&sender);
      },
      kit::ControlEventTouchUpInside);
  // Added before the picker, so the picker lies on top and receives its own touches.
  overlay->addSubview(closer);

  // Starts just below the window and slides up by kPickerRise. In a window 568 high it moves from
  // y 568 to 408 and, being 150 high, ends at 558, ten points above the bottom edge.
  auto picker = std::make_shared<kit::PickerView>(kit::Rect{0, bounds.height(), bounds.width(), kPickerHeight});
  picker->setBackgroundColor(kit::Color::whiteColor());
  // The tag later tells pickerView_didSelectRow_inComponent which of the two times to write.
  picker->setTag(tag);
  auto self = selfAs<DaKaNotificationTableViewController>();
  picker->setDataSource(self);
  picker->setDelegate(self);
  overlay->addSubview(picker);
  window->addSubview(overlay);
  kit::Animation::animateWithDuration_animations(0.1, [picker, bounds] {
    picker->setFrame({0, bounds.height() - kPickerRise, bounds.width(), kPickerHeight});
  });

  const Text& value = tag == kOnDutyPickerTag ? startWorkTime_ : endWorkTime_;
  const std::string text = value.value_or("");
  if (auto colon = text.find(':'); colon != std::string::npos) {
    // Only the part between the first two colons is taken as minutes, so "09:30:00" gives "09" and
    // "30".
    const auto next = text.find(':', colon + 1);
    hourStr_ = text.substr(0, colon);
    minuteStr_ = text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    // "(null)" is what pickerView_didSelectRow_inComponent writes for a wheel without a value.
    // Such a text leaves the wheels where they are.
    if (hourStr_ != "(null)" && minuteStr_ != "(null)") {
      // A stored "08:35" selects hour row 8 and, for lack of a "35", minute row 0. minuteStr_ then
      // becomes "00", while the stored time stays "08:35" until a wheel is moved.
      const long hourRow = indexIn(hourArray_, *hourStr_), minuteRow = indexIn(minuteArray_, *minuteStr_);
      picker->selectRow_inComponent_animated(hourRow, 0, true);
      picker->selectRow_inComponent_animated(minuteRow, 1, true);
      // What a later pick keeps of the other wheel is what that wheel shows.
      hourStr_ = hourArray_[static_cast<std::size_t>(hourRow)];
      minuteStr_ = minuteArray_[static_cast<std::size_t>(minuteRow)];
    }
  }
  app.endIgnoringInteractionEvents();
}

// Closing saves nothing and reverts nothing, since each pick has already been stored. Without an
// overlay in the key window the call does nothing.
void DaKaNotificationTableViewController::tpBg(kit::Control*) {
  if (auto window = kit::Application::shared().keyWindow())
    if (auto overlay = window->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

long DaKaNotificationTableViewController::pickerView_numberOfRowsInComponent(kit::PickerView&, long component) {
  return static_cast<long>(component == 0 ? hourArray_.size() : minuteArray_.size());
}

std::optional<std::string> DaKaNotificationTableViewController::pickerView_titleForRow_forComponent(kit::PickerView&,
                                                                                                   long row,
                                                                                                   long component) {
  const auto& choices = component == 0 ? hourArray_ : minuteArray_;
  // The negative check has to precede the cast, which would turn -1 into a huge index.
  if (row < 0 || row >= static_cast<long>(choices.size())) return std::nullopt;
  return choices[static_cast<std::size_t>(row)];
}

void DaKaNotificationTableViewController::pickerView_didSelectRow_inComponent(kit::PickerView& pickerView, long row,
                                                                             long component) {
  const auto& choices = component == 0 ? hourArray_ : minuteArray_;
  if (row < 0 || row >= static_cast<long>(choices.size())) return;
  (component == 0 ? hourStr_ : minuteStr_) = choices[static_cast<std::size_t>(row)];
  // Both halves are joined again on each pick: with "08" and "30" held, choosing hour row 9 stores
  // "09:30".
  const std::string picked = hourStr_.value_or("(null)") + ":" + minuteStr_.value_or("(null)");
  (pickerView.tag() == kOnDutyPickerTag ? startWorkTime_ : endWorkTime_) = picked;
  // Runs after the new time is stored and only warns; the pick is kept either way.
  warnWhenOnDutyIsAfterOffDuty();
  table_->reloadData();
}

void DaKaNotificationTableViewController::warnWhenOnDutyIsAfterOffDuty() {
  const auto onDuty = minutesOfClockTime(startWorkTime_), offDuty = minutesOfClockTime(endWorkTime_);
  // Equal times pass, and so does a pair in which one text is not a clock time. 18:00 against
  // 09:00 is 1080 against 540 and raises the alert.
  if (!onDuty || !offDuty || *onDuty <= *offDuty) return;
  orderAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string(" 时间提示"), std::string("上班时间不能大于下班时间"), {}, std::string("确定"));
  orderAlert_->show();
}

// ---- saving -------------------------------------------------------------------------

void DaKaNotificationTableViewController::SaveNotificationDaKaVCConfigurationInfo() {
  kit::Value body = kit::Value::dictionary();
  if (saveChangedOnly_) {
    // The opener's values were stand-ins: only what the user changed goes.
    for (const char* key : kKeys)
      if (kit::Value(field(*this, key)) != opened_[key] && !isEmpty(field(*this, key)))
        body.set(key, kit::Value(field(*this, key)));
    // With nothing changed there is no request, and so no delegate call either. If only the
    // on-duty time went from "09:00" to "09:30", the body holds just startWorkTime.
    if (body.count() == 0) return;
  } else {
    // The defaults are written into the fields before the loop reads them, so a full save carries
    // both keys. A time that is unset is left out.
    if (isEmpty(dakaMsgEnable_)) dakaMsgEnable_ = "1";
    if (isEmpty(dakaMsgStep_)) dakaMsgStep_ = "01";
    for (const char* key : kKeys)
      if (field(*this, key)) body.set(key, kit::Value(*field(*this, key)));
  }
  auto self = selfAs<DaKaNotificationTableViewController>();
  MesgBoxRequestHelper::saveSetting(
      body,
      [self, body](const kit::Value&) {
        // The delegate gets the captured body, that is, what was sent, even if the fields change
        // before the reply. It is held weakly and may be gone by then.
        if (auto delegate = self->delegate()) delegate->refreshMainMode(body);
      },
      MesgBoxRequestHelper::NonObjectReply::Ignored);
}

// ---- by key -------------------------------------------------------------------------

bool DaKaNotificationTableViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  for (const char* known : {"dakaMsgEnable", "dakaMsgStep", "startWorkTime", "endWorkTime", "networkIndex"})
    if (key == known) {
      // Stored as given: the "24:" rewrite and the snapshot happen in viewDidLoad, so a value set
      // later bypasses both.
      field(*this, key) = value.stringOrNil();
      return true;
    }
  return ViewController::setValue_forKey(value, key);
}

kit::Value DaKaNotificationTableViewController::valueForKey(const std::string& key) const {
  // The const_cast only lets this method share field() with the setter. The text goes into a new
  // Value and the screen is not changed.
  for (const char* known : {"dakaMsgEnable", "dakaMsgStep", "startWorkTime", "endWorkTime", "networkIndex"})
    if (key == known) return kit::Value(field(const_cast<DaKaNotificationTableViewController&>(*this), key));
  return ViewController::valueForKey(key);
}
