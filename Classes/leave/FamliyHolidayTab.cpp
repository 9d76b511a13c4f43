/*
 * Runs a seven-row leave form whose fields live in strings and dates, with the table redrawn from
 * them after a change. A tapped row opens a date wheel or the week picker, or asks the host; the
 * answer comes back through datePicke, pickerSeleted_seletedStr or reloadTab_reason. A new start
 * or end date also requests a day count, which arrives later and redraws the table again.
 * Submitting checks the marriage date, takes the attachments, then sends the body built from the
 * same fields. The host is held weakly, so calls to it are skipped once it is gone.
 */
#include "leave/FamliyHolidayTab.h"

#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "leave/LUploadingImageView.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/PublicPicker.h"
#include "ui/Application.h"
#include "ui/DatePicker.h"
#include "ui/Window.h"

namespace {
constexpr const char* kMarriage = "婚假";

// Picks the top offset by exact screen height, with 170 for heights not listed. The leave type
// matters just at 667 and 736: there marriage and prenatal-check leave give 220, other types 270.
double footerTop(bool familyType) {
  const double H = kit::DeviceProfile::current().screenHeight();
  if (H == 480) return 140;
  if (H == 568) return 190;
  if (H == 667 || H == 736) return familyType ? 220 : 270;
  return 170;
}
}  // namespace

std::shared_ptr<FamliyHolidayTab> FamliyHolidayTab::initWithFrame(const kit::Rect& frame) {
  // build() runs after make_shared has finished, not in the constructor, so the tab is already
  // owned by a shared_ptr while it is being built.
  auto tab = std::make_shared<FamliyHolidayTab>(frame);
  tab->build();
  return tab;
}

FamliyHolidayTab::FamliyHolidayTab(const kit::Rect& frame) : LeaveTabBase(frame) {}

double FamliyHolidayTab::submitTop() const { return footerTop(holidayTypeStr_ == kMarriage || holidayTypeStr_ == "产检假"); }

void FamliyHolidayTab::hintTapped() {
  if (auto h = host()) h->familyTypeFAQ(holidayTypeStr_);
}

std::shared_ptr<kit::TableViewCell> FamliyHolidayTab::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                     kit::IndexPath indexPath) {
  using leaveform::getDateStrWithNsdate;
  const bool marriage = holidayTypeStr_ == kMarriage;
  switch (indexPath.row) {
    case 0: {
      auto cell = cellFor(tableView, "休假类型", holidayTypeStr_, true);
      // The one hint button is added again whenever row 0 is drawn, since the cell serving that
      // row may change.
      cell->contentView()->addSubview(hinfoBtn_);
      return cell;
    }
    case 1: return cellFor(tableView, "假期单位", std::string("天"), false);
    case 2: return cellFor(tableView, "开始时间", getDateStrWithNsdate(startDate_), true);
    case 3: return cellFor(tableView, "结束时间", getDateStrWithNsdate(endDate_), true);
    case 4: return cellFor(tableView, "休假天数", daysCountStr_, false);
    case 5:
      // Row 5 depends on the leave type: a marriage date for marriage leave, a pregnancy week
      // otherwise. The tap handler makes the same test and must stay in step with it.
      if (marriage)
        return cellFor(tableView, "结婚日期",
                       marryDate_ ? getDateStrWithNsdate(*marryDate_) : std::string(leaveform::kRequired), true);
      // The unit is added for display alone: a stored "12" shows as "12周", while the placeholder
      // shows without a unit.
      return cellFor(tableView, "怀孕周期(周)",
                     pregnantLastTime_ == leaveform::kOptional ? pregnantLastTime_
                                                                : kit::format("%@周", {pregnantLastTime_}),
                     true);
    default: return cellFor(tableView, "申请原因", holidayReasonStr_, true);
  }
}

void FamliyHolidayTab::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  // Rows 1 and 4, the unit and the day count, fall to the default and do nothing, as the user does
  // not edit them.
  switch (indexPath.row) {
    case 0:
      if (auto h = host()) h->familyTypeChange();
      break;
    case 2: createDatePicker(2); break;
    case 3: createDatePicker(3); break;
    case 5:
      if (holidayTypeStr_ == kMarriage)
        createDatePicker(4);
      else
        choosezhouqi();
      break;
    case 6:
      if (auto h = host()) h->famliyHolidayReason(holidayReasonStr_);
      break;
    default: break;
  }
}

void FamliyHolidayTab::createDatePicker(int field) {
  // The wheel's callback may outlive the tab, so it holds it weakly.
  std::weak_ptr<FamliyHolidayTab> weak = std::static_pointer_cast<FamliyHolidayTab>(self());
  leaveform::createDatePicker(field, frame().width(), [weak](kit::DatePicker& wheel) {
    if (auto tab = weak.lock()) tab->datePicke(wheel);
  });
}

void FamliyHolidayTab::askDays() {
  getDaysCountWithStartDate_endDate(startDate_, endDate_);
}

void FamliyHolidayTab::datePicke(kit::DatePicker& wheel) {
  using leaveform::compareTempdateDate_withDate;
  using leaveform::getDateStrWithNsdate;
  // The tag tells which date the wheel edits: 2001 to 3000 the start, 3001 to 4000 the end, 4001
  // to 5000 the marriage date. Other tags change no field.
  const long tag = wheel.tag();
  if (tag >= 2001 && tag <= 3000) {
    startDate_ = wheel.date();
    // Keeps the start from falling after the end. Comparing the date texts as well lets both lie
    // on the same day. With the end on 10 May, picking 12 May alerts, sets field and wheel back to
    // 10 May and asks the count for that single day.
    if (compareTempdateDate_withDate(endDate_, startDate_) && getDateStrWithNsdate(endDate_) != getDateStrWithNsdate(startDate_)) {
      leaveform::alert(leaveform::kStartAfterEnd);
      startDate_ = endDate_;
      wheel.setDate(startDate_);
    }
    // After a correction too: the shown count must be the span's.
    askDays();
  } else if (tag >= 3001 && tag <= 4000) {
    endDate_ = wheel.date();
    // The mirror case: an end before the start is pulled forward to the start, and the wheel
    // follows so that it shows the stored date.
    if (!compareTempdateDate_withDate(startDate_, endDate_)) {
      leaveform::alert(leaveform::kEndBeforeStart);
      endDate_ = startDate_;
      wheel.setDate(endDate_);
    }
    askDays();
  } else if (tag >= 4001 && tag <= 5000) {
    marryDate_ = wheel.date();
  }
  // Shows the new date at once; the day count follows when its reply redraws the table.
  table_->reloadData();
}

void FamliyHolidayTab::getDaysCountWithStartDate_endDate(kit::Date start, kit::Date end) {
  std::weak_ptr<FamliyHolidayTab> weak = std::static_pointer_cast<FamliyHolidayTab>(self());
  // The count depends on the leave type as well as on both dates. Row 4 keeps the previous count
  // until the reply arrives.
  days_.ask(leaveform::getDateStrWithNsdate(start), leaveform::getDateStrWithNsdate(end), holidayTypeStr_, hostView(),
            [weak](int days) {
              auto tab = weak.lock();
              if (!tab) return;
              tab->daysCountStr_ = std::to_string(days);
              tab->table_->reloadData();
            });
}

void FamliyHolidayTab::choosezhouqi() {
  auto window = kit::Application::shared().keyWindow();
  if (!window) return;
  auto picker = PublicPicker::initWithFrame(window->bounds());
  picker->setTag(kWeekPickerTag);
  picker->setDelegate(std::static_pointer_cast<publicPickerDelegate>(std::static_pointer_cast<FamliyHolidayTab>(self())));
  window->addSubview(picker);
  std::vector<std::string> weeks;
  // -1 means no earlier choice, as with the placeholder. A stored "12" matches week 12 and gives
  // index 11, because the list starts at week 1.
  long at = -1;
  for (int week = 1; week <= 44; ++week) {
    weeks.push_back(std::to_string(week));
    if (weeks.back() == pregnantLastTime_) at = week - 1;
  }
  picker->configDataWithArry_scollAtIndex(std::move(weeks), at);
}

void FamliyHolidayTab::pickerSeleted_seletedStr(PublicPicker&, const std::string& seletedStr) {
  pregnantLastTime_ = seletedStr;
  table_->reloadData();
}

void FamliyHolidayTab::reloadTab_reason(const std::optional<std::string>& type, const std::optional<std::string>& reason) {
  // A missing type, or one shorter than two UTF-16 units, leaves the current type and its fields
  // alone.
  if (type && kit::utf16Length(*type) >= 2) {
    // Must be tested before the type is overwritten. A changed type starts afresh with today as
    // both dates, which fits the count "1"; the same type again keeps what the user entered.
    if (*type != holidayTypeStr_) {
      startDate_ = endDate_ = kit::Date::now();
      marryDate_.reset();
      daysCountStr_ = "1";
      pregnantLastTime_ = leaveform::kOptional;
    }
    holidayTypeStr_ = *type;
  }
  // A missing or one-character reason turns into the placeholder, so the reason row has text to
  // show.
  holidayReasonStr_ = reason && kit::utf16Length(*reason) >= 2 ? *reason : std::string(leaveform::kOptional);
  table_->reloadData();
}

kit::Value FamliyHolidayTab::applicationBody() const {
  using leaveform::getDateStrWithNsdate;
  const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
  // The placeholder is display text, so an unfilled reason goes out as an empty string.
  kit::Value body = kit::Value::dictionary({{"userName", kit::Value(user)},
                                           {"vatType", holidayTypeStr_},
                                           {"holidayUnit", "02"},
                                           {"startDate", getDateStrWithNsdate(startDate_)},
                                           {"endDate", getDateStrWithNsdate(endDate_)},
                                           {"vatReason", holidayReasonStr_ == leaveform::kOptional ? std::string() : holidayReasonStr_},
                                           {"vatTime", daysCountStr_}});
  // Exactly one of the two keys is sent, chosen by type. A marriage date not yet picked goes in as
  // an empty value.
  if (holidayTypeStr_ == kMarriage)
    body.set("marryDate", marryDate_ ? kit::Value(getDateStrWithNsdate(*marryDate_)) : kit::Value());
  else  // no week chosen is sent as no week, not as the placeholder
    body.set("conceiveWeek", pregnantLastTime_ == leaveform::kOptional ? std::string() : pregnantLastTime_);
  if (attachmentsStr_) body.set("attachments", *attachmentsStr_);
  return body;
}

void FamliyHolidayTab::getUserHoliday() {
  if (holidayReasonStr_ == leaveform::kOptional) holidayReasonStr_.clear();
  if (holidayTypeStr_ == kMarriage && !marryDate_) {
    leaveform::toast(4, "结婚日期不能为空", self(), 3);
    return;
  }
  // Comes before applicationBody(), which reads attachmentsStr_. A false result ends the attempt
  // with nothing sent.
  if (!takeAttachments()) return;
  // Both callbacks may run after the tab has gone, hence the weak pointer.
  std::weak_ptr<FamliyHolidayTab> weak = std::static_pointer_cast<FamliyHolidayTab>(self());
  leaveform::submit(
      applicationBody(), {hostView(), self(), hostView()},
      [weak](const kit::Value& reply) {
        if (auto tab = weak.lock()) tab->keepReply(reply);
      },
      [weak] {
        if (auto tab = weak.lock())
          if (auto h = tab->host()) h->successPopFam();
      });
}

// A view cannot present screens itself, so this and the next two methods pass the request to the
// host.
void FamliyHolidayTab::pressentVC(const std::shared_ptr<kit::ViewController>& picker) {
  if (auto h = host()) h->FamilyHolidaypressentVC(picker);
}
void FamliyHolidayTab::dismissVC() {
  if (auto h = host()) h->FamilyHolidaydismissVC();
}
void FamliyHolidayTab::fangdaVC(const std::shared_ptr<kit::ViewController>& screen) {
  if (auto h = host()) h->FamilyHolidayfangdaVC(screen);
}
