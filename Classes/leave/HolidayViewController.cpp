/*
 * Runs the leave application form: a table for ordinary leave types and two further tabs, one for
 * marriage and prenatal check leave and one for nursing leave, with one of the three showing at a
 * time. Picks change shared fields (type, unit, dates, duration, reason), and the table builds its
 * rows from these on reload. In the days unit the date range goes to the server, and the count
 * comes back as a duration in hours. Submitting asks for confirmation, checks the reason, gathers
 * photo addresses, sends the body and leaves the page. The tabs call back as delegates when they
 * need a picker, the tips or the reason editor.
 */
#include "leave/HolidayViewController.h"

#include <cstdio>
#include <mutex>

#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "leave/BabyHolidayTab.h"
#include "leave/FamliyHolidayTab.h"
#include "leave/LUploadingImageView.h"
#include "leave/LeaveRequestHelper.h"
#include "leave/UserCenterCell.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/PublicPicker.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

constexpr const char* kReuseIdentifier = "holiday";
// Marks the box of unit buttons, so that a reused cell can find and drop the one it still carries.
constexpr int kUnitButtonsTag = 1999;
constexpr const char* kPublicLeave = "公假";

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

// These types are handled by the family tab, not by the table.
bool isFamilyType(const std::string& type) { return type == "婚假" || type == "产检假"; }
// Must name the same types as balanceOfType: a type listed here alone would show the balance left
// over from the type before it.
bool hasBalance(const std::string& type) {
  return type == "年假" || type == "病假" || type == "调休" || type == "福利年假";
}
// The top of the submit button inside the footer, chosen by exact screen height; a height not
// listed gets 170.
double submitTop() {
  const double H = device().screenHeight();
  if (H == 480) return 140;
  if (H == 568) return 190;
  if (H == 667 || H == 736) return 270;
  return 170;
}
// A value without a text becomes an empty string, so callers need no null check.
std::string text(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value).value_or(""); }

}  // namespace

// Half-hour steps from "0.5" to "8.0", always with one decimal. The reset values "0" and "8"
// therefore match no row, and the picker opens without a preselection.
const std::vector<std::string>& HolidayViewController::durationRows() {
  static const std::vector<std::string> rows = {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0",
                                                "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0"};
  return rows;
}

void HolidayViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "HolidayViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<HolidayViewController>();
        });
  });
}

// Keys handled here just store the value; the table shows it at its next reload, which
// viewWillAppear does. This is how a text from the reason editor reaches the form.
bool HolidayViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "holidayBankDic") {
    // Anything but a dictionary becomes an empty one, so the rows can look balances up by key
    // without checking the kind first.
    holidayBankDic_ = value.isDictionary() ? value : kit::Value::dictionary();
  } else if (key == "flag") {
    flag_ = kit::boolOf(value);
  } else if (key == "avilableRetainTime") {
    avilableRetainTime_ = text(value);
  } else if (key == "descrTips") {
    descrTips_ = text(value);
  } else {
    return kit::ViewController::setValue_forKey(value, key);
  }
  return true;
}

// ---- building and appearing -----------------------------------------------------------------

void HolidayViewController::viewDidLoad() {
  setTitle(std::string("休假申请"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double W = device().screenWidth();
  holidayTab_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  holidayTab_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  holidayTab_->setBackgroundView(nullptr);
  // The table, tabs and photo strip belong to the page and get weak pointers back to it, so
  // neither side keeps the other alive.
  holidayTab_->setDataSource(std::weak_ptr<kit::TableViewDataSource>(me()));
  holidayTab_->setDelegate(std::weak_ptr<kit::TableViewDelegate>(me()));
  view()->addSubview(holidayTab_);

  // Can start before the tabs exist, because its reply fills the type list and touches none of
  // them.
  getAllTypesOfHoliday();

  const kit::Rect tabFrame{0, 0, W, device().screenHeight() - 64};
  // Both tabs are built now and kept hidden. A change of type swaps visibility, and viewWillAppear
  // reloads both without a null check, so they must exist before the page first appears.
  familyHPage_ = FamliyHolidayTab::initWithFrame(tabFrame);
  familyHPage_->setDelegate(std::weak_ptr<familyTabActionsheetTypeChangeDelegate>(me()));
  familyHPage_->setHidden(true);
  view()->addSubview(familyHPage_);
  babyHPage_ = BabyHolidayTab::initWithFrame(tabFrame);
  babyHPage_->setDelegate(std::weak_ptr<babyTabActionsheetTypeChangeDelegate>(me()));
  babyHPage_->setHidden(true);
  view()->addSubview(babyHPage_);

  backView_ = LUploadingImageView::initWithFrame({0, 0, W, 300});
  backView_->setDelegate(std::weak_ptr<LUploadingViewDelegate>(me()));
  footer_ = std::make_shared<kit::View>(kit::Rect{0, 0, W, 10});
  footer_->setBackgroundColor(kit::Color::clear());
  footer_->addSubview(backView_);
  auto submit = kit::Button::buttonWithType(kit::ButtonType::Custom);
  submit->setFrame({(W - 200) / 2, submitTop(), 200, 40});
  submit->setBackgroundColor(PublicMethods::getSkinColor());
  submit->layer().cornerRadius = 2;
  submit->setShowsTouchWhenHighlighted(true);
  submit->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
  // The button sits in a view this page owns; a strong pointer in its action would be a cycle. The
  // info button below uses the same weak pointer.
  std::weak_ptr<HolidayViewController> weak = me();
  submit->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto form = weak.lock()) form->showConfirm();
      },
      kit::ControlEventTouchUpInside);
  footer_->addSubview(submit);

  // One button is made for the page's lifetime, and the type row takes it over at each reload.
  hinfoBtn_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      {90, 5, W / 2, 35}, kit::Color::clear(), 1, std::string(), kit::Font::systemFontOfSize(15), std::nullopt,
      std::string("holidayHint.png"), [weak](const std::shared_ptr<kit::View>&) {
        if (auto form = weak.lock()) form->holidayFAQ();
      });
}

// Also runs on the way back from the reason editor or the tips page, so descrTips_ is handed to
// both tabs, whichever is open. The balance text starts again at "0", and the table's rows refill
// it from the bank if that has entries. With flag_ set, the balances are not requested here.
void HolidayViewController::viewWillAppear(bool) {
  KTLOBaseUtilityHelper::beginPageView(std::string(kPageName));
  avilableRetainTime_ = "0";
  holidayTab_->reloadData();
  familyHPage_->reloadTab_reason(std::nullopt, descrTips_);
  babyHPage_->reloadTab_reason(std::nullopt, descrTips_);
  if (!flag_) requestHoliday();
}

void HolidayViewController::viewWillDisappear(bool) { KTLOBaseUtilityHelper::endPageView(std::string(kPageName)); }

// ---- rows -------------------------------------------------------------------------------------

std::optional<std::string> HolidayViewController::balanceOfType() const {
  const kit::Value& bank = holidayBankDic_;
  if (holidayTypeStr_ == "年假") {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", kit::doubleOf(bank["annualLeave"]) + kit::doubleOf(bank["welfareAnnualLeave"]));
    return std::string(buffer);
  }
  if (holidayTypeStr_ == "福利年假") return text(bank["welfareAnnualLeave"]);
  if (holidayTypeStr_ == "调休") return text(bank["paidLeave"]);
  if (holidayTypeStr_ == "病假") return text(bank["sickLeave"]);
  return std::nullopt;
}

// Built anew for each reload, since the colours depend on the current unit. Unit 0 is hours, unit
// 1 is days, and the chosen one gets the skin colour on title and border.
std::shared_ptr<kit::View> HolidayViewController::unitButtons() {
  const double W = device().screenWidth();
  auto box = std::make_shared<kit::View>(kit::Rect{0, 0, W, 45});
  box->setTag(kUnitButtonsTag);
  box->setUserInteractionEnabled(true);
  std::weak_ptr<HolidayViewController> weak = me();
  const kit::Color skin = PublicMethods::getSkinColor().value_or(kit::Color::blueColor());
  for (int unit = 0; unit < 2; ++unit) {
    auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
    const int tag = unit == 0 ? kHoursButtonTag : kDaysButtonTag;
    button->setTag(tag);
    button->setFrame({W - (unit == 0 ? 100 : 50), 12.5, 40, 25});
    button->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    button->setTitle_forState(std::string(unit == 0 ? "时" : "天"), kit::ControlStateNormal);
    const bool current = unit == duratimeType_;
    button->setTitleColor_forState(current ? skin : PublicMethods::hexStringToColor("#bcbcbc"), kit::ControlStateNormal);
    button->layer().borderWidth = 1;
    button->layer().borderColor = current ? skin : kit::Color::gray();
    button->addTarget_action_forControlEvents(
        this,
        [weak, tag](kit::Control&) {
          // The tag is passed on, not the unit; holidayUnitChanged turns it back into 0 or 1.
          if (auto form = weak.lock()) form->holidayUnitChanged(tag);
        },
        kit::ControlEventTouchUpInside);
    box->addSubview(button);
  }
  return box;
}

// Rows depend on the unit. In hours: type, unit, start, duration, reason. In days: type, unit,
// start, end, day count, reason. tableView_didSelectRowAtIndexPath relies on the same order, so
// the two must change together.
std::shared_ptr<kit::TableViewCell> HolidayViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                        kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<UserCenterCell>(tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  if (!cell) {
    cell = std::make_shared<UserCenterCell>(kit::TableViewCellStyle::Value1, kReuseIdentifier);
    cell->detailTextLabel()->setTextAlignment(kit::TextAlignment::Right);
  }
  // A reused cell may come from another row, so both extras are removed before the row is known.
  // The info button is taken away just when it sits in this very cell; otherwise it would vanish
  // from the type row that now holds it.
  if (auto old = cell->contentView()->viewWithTag(kUnitButtonsTag)) old->removeFromSuperview();
  if (hinfoBtn_->superview() == cell->contentView().get()) hinfoBtn_->removeFromSuperview();
  const kit::Color grey = PublicMethods::hexStringToColor("#666666");
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
  cell->textLabel()->setTextColor(grey);
  cell->conTF()->setFont(kit::Font::systemFontOfSize(15));
  cell->conTF()->setTextColor(grey);
  cell->conTF()->setEnabled(false);
  cell->remainLab()->setHidden(true);

  // For a type without a balance the earlier number stays in avilableRetainTime_, and hasBalance
  // below keeps it off the row.
  if (holidayBankDic_.isDictionary() && holidayBankDic_.count() > 0)
    if (auto balance = balanceOfType()) avilableRetainTime_ = *balance;

  const bool hours = duratimeType_ == 0;
  const long row = indexPath.row;
  std::string title;
  std::optional<std::string> value;
  bool disclosure = true, selectable = true;
  if (row == 0) {
    title = "休假类型";
    value = holidayTypeStr_;
    cell->contentView()->addSubview(hinfoBtn_);
  } else if (row == 1) {
    title = "假期单位";
    disclosure = selectable = false;
    cell->contentView()->addSubview(unitButtons());
  } else if (row == 2) {
    title = "开始日期 ";
    value = leaveform::getDateStrWithNsdate(startDate_);
  } else if (row == 3 && hours) {
    title = "休假时长 ";
    value = kit::format("%@小时", {durntimeStr_});
    // This turns off the highlight alone; a tap still reaches the delegate and opens the duration
    // list.
    selectable = false;
  } else if (row == 3) {
    title = "结束日期 ";
    value = leaveform::getDateStrWithNsdate(endDate_);
  } else if (row == 4 && !hours) {
    title = "休假天数 ";
    // durntimeStr_ holds hours in both units, so "24" shows as 3 days.
    value = kit::format("%d天", {kit::intOf(kit::Value(durntimeStr_)) / 8});
    disclosure = selectable = false;
  } else {
    title = "申请原因";
    value = descrTips_;
  }
  const bool durationRow = (hours && row == 3) || (!hours && row == 4);
  const double balance = kit::doubleOf(kit::Value(avilableRetainTime_));
  // Nothing is shown for a balance of zero or less. Days are hours times 0.125 with one decimal:
  // "20.0" gives 2.5, while the hours unit shows the text as it is.
  if (durationRow && balance > 0 && hasBalance(holidayTypeStr_)) {
    char days[32];
    std::snprintf(days, sizeof days, "剩余天数%.1f", balance * 0.125);
    cell->remainLab()->setText(hours ? kit::format("剩余时长%@", {avilableRetainTime_}) : std::string(days));
    cell->remainLab()->setHidden(false);
  }
  cell->textLabel()->setText(title);
  cell->conTF()->setText(value);
  cell->setAccessoryType(disclosure ? kit::TableViewCellAccessoryType::DisclosureIndicator
                                    : kit::TableViewCellAccessoryType::None);
  cell->setSelectionStyle(selectable ? kit::TableViewCellSelectionStyle::Default : kit::TableViewCellSelectionStyle::None);
  return cell;
}

// The unit row and the day count row have no branch here: the unit has its own buttons, and the
// count follows from the two dates.
void HolidayViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const bool hours = duratimeType_ == 0;
  const long row = indexPath.row;
  if (row == 0) {
    openTypePicker(holidayTypeStr_);
  } else if (row == 2) {
    createDatePicker(2);
  } else if (row == 3) {
    if (hours)
      createActionSheet();
    else
      createDatePicker(3);
  } else if ((hours && row == 4) || (!hours && row == 5)) {
    leaveform::pushReasonEditor(*this, descrTips_);
  }
}

// ---- pickers ----------------------------------------------------------------------------------

void HolidayViewController::openPicker(int tag, std::vector<std::string> rows, const std::string& preselect) {
  auto window = kit::Application::shared().keyWindow();
  if (!window) return;
  auto picker = PublicPicker::initWithFrame(window->bounds());
  picker->setTag(tag);
  picker->setDelegate(std::static_pointer_cast<publicPickerDelegate>(me()));
  window->addSubview(picker);
  // Stays -1 when the preselected text is not in the list; among equal texts the last one wins. In
  // the duration list "1.5" gives 2.
  long at = -1;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == preselect) at = static_cast<long>(i);
  picker->configDataWithArry_scollAtIndex(std::move(rows), at);
}

void HolidayViewController::openTypePicker(const std::string& preselect) {
  // The list is empty until its reply has arrived, and until then a tap on the type row does
  // nothing.
  if (holidayTypeArry_.empty()) return;
  openPicker(kTypePickerTag, holidayTypeArry_, preselect);
}

void HolidayViewController::createActionSheet() { openPicker(kDurationPickerTag, durationRows(), durntimeStr_); }

// Any tag but the type picker's means a duration. For a type, the reason goes back to the optional
// placeholder, the photos of the tab about to show are cleared, and that tab alone is made
// visible. A text typed for the previous type is therefore not carried over.
void HolidayViewController::pickerSeleted_seletedStr(PublicPicker& picker, const std::string& seletedStr) {
  if (picker.tag() != kTypePickerTag) {
    durntimeStr_ = seletedStr;
    holidayTab_->reloadData();
    return;
  }
  descrTips_ = leaveform::kOptional;
  if (isFamilyType(seletedStr)) {
    familyHPage_->backView()->cleanPlayground();
    holidayTab_->setHidden(true);
    familyHPage_->setHidden(false);
    babyHPage_->setHidden(true);
    familyHPage_->reloadTab_reason(seletedStr, std::nullopt);
  } else if (seletedStr == "哺乳假") {
    babyHPage_->backView()->cleanPlayground();
    holidayTab_->setHidden(true);
    familyHPage_->setHidden(true);
    babyHPage_->setHidden(false);
    // The nursing reason is required: the placeholder the tab gets back on
    // every appearance (after the tips page, say) must say so too.
    descrTips_ = leaveform::kRequired;
    babyHPage_->reloadTab_reason(std::nullopt, descrTips_);
  } else {
    backView_->cleanPlayground();
    holidayTab_->setHidden(false);
    familyHPage_->setHidden(true);
    babyHPage_->setHidden(true);
    if (seletedStr == kPublicLeave) descrTips_ = leaveform::kRequired;
    // Set in this branch alone: while another tab is open it keeps the last ordinary type, and the
    // family tab is told its type through its reload.
    holidayTypeStr_ = seletedStr;
    holidayTab_->reloadData();
  }
}

// Integer division maps tags 1000 to 2277 to unit 0 and 2278 to 3555 to unit 1, so the button tags
// must stay within these ranges. Changing the unit discards dates and duration: both dates become
// now, and the duration starts at "8", one day, or at "0" hours.
void HolidayViewController::holidayUnitChanged(int tag) {
  const int unit = (tag - 1000) / 1278;
  durntimeStr_ = unit == 1 ? "8" : "0";
  endDate_ = startDate_ = kit::Date::now();
  duratimeType_ = unit;
  holidayTab_->reloadData();
}

void HolidayViewController::createDatePicker(int field) {
  std::weak_ptr<HolidayViewController> weak = me();
  leaveform::createDatePicker(field, view()->bounds().width(), [weak](kit::DatePicker& wheel) {
    if (auto form = weak.lock()) form->datePicke(wheel);
  });
}

// Takes each change of the date wheel. Tags 2001 to 3000 mean the start date, all others the end
// date. A range in the wrong order is corrected by moving the date just picked onto the other one,
// with the wheel following so that it shows what is stored.
void HolidayViewController::datePicke(kit::DatePicker& wheel) {
  using leaveform::compareTempdateDate_withDate;
  using leaveform::getDateStrWithNsdate;
  const long tag = wheel.tag();
  if (tag >= 2001 && tag <= 3000) {
    startDate_ = wheel.date();
    // Leave in hours lies on a single day: the end follows the start, the duration has to be
    // picked again, and the server is not asked.
    if (duratimeType_ == 0) {
      endDate_ = startDate_;
      durntimeStr_ = "0";
      holidayTab_->reloadData();
      return;
    }
    holidayTab_->reloadData();
    // Equal date texts pass, so two moments that read as the same date are not taken for a wrong
    // order.
    if (compareTempdateDate_withDate(endDate_, startDate_) && getDateStrWithNsdate(endDate_) != getDateStrWithNsdate(startDate_)) {
      startDate_ = endDate_;
      wheel.setDate(startDate_);
      // One day in hours, shown until the server's count replaces it.
      durntimeStr_ = "8";
      holidayTab_->reloadData();
      leaveform::alert(leaveform::kStartAfterEnd);
    }
    // Also after a correction: the one day left may be no working day.
    getDaysCountWithStartDate_endDate(startDate_, endDate_);
    return;
  }
  endDate_ = wheel.date();
  if (!compareTempdateDate_withDate(startDate_, endDate_)) {
    endDate_ = startDate_;
    wheel.setDate(endDate_);
    leaveform::alert(leaveform::kEndBeforeStart);
  }
  getDaysCountWithStartDate_endDate(startDate_, endDate_);
  holidayTab_->reloadData();
}

// ---- requests ---------------------------------------------------------------------------------

void HolidayViewController::getDaysCountWithStartDate_endDate(kit::Date start, kit::Date end) {
  std::weak_ptr<HolidayViewController> weak = me();
  days_.ask(leaveform::getDateStrWithNsdate(start), leaveform::getDateStrWithNsdate(end), holidayTypeStr_, view(),
            [weak](int days) {
              auto form = weak.lock();
              if (!form) return;
              form->workDays_ = days;
              form->durntimeStr_ = std::to_string(days * 8);
              form->holidayTab_->reloadData();
            });
}

void HolidayViewController::getAllTypesOfHoliday() {
  kit::Value params = kit::Value::dictionary({{"baseUrl", leaveform::serverBase()}, {"messageName", "getDictValueList"}});
  params.set("requestDict", kit::Value::dictionary({{"dictTypeId", "hr_vatType"}}));
  auto place = view();
  KTLOBaseUtilityHelper::showLoadingOnSuperview(place);
  // Held strongly, unlike in the buttons: the page stays alive until the request ends and lets go
  // of its blocks.
  auto form = me();
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [form, place](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) {
          warningColumn::dissMissHUDFromPlace(place);
          KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
          LeaveRequestHelper::showFailure(LeaveRequestHelper::kBadReplyCode, place);
          return;
        }
        if (kit::intOf(reply["errorCode"]) != 0) {
          leaveform::toast(4, text(reply["errorMsg"]), place, 3);
          return;
        }
        // Cleared first, so a repeated request cannot list a type twice; entries that are not
        // strings are skipped.
        form->holidayTypeArry_.clear();
        for (const kit::Value& name : reply["content"]["dictValueList"].asArray())
          if (name.isString()) form->holidayTypeArry_.push_back(name.asString());
      },
      [place](const std::shared_ptr<KTLOBaseRequest>& failed) {
        warningColumn::dissMissHUDFromPlace(place);
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
        // With logic type 0 just the loading signs are removed here, and no message is shown.
        if (failed->requestBussessLogicType() != 0)
          LeaveRequestHelper::showFailure(LeaveRequestHelper::kBusinessFailureCode, place);
      });
}

// Refreshes the balances. An unusable reply, error code 1 or empty content leaves the earlier
// balances in place.
void HolidayViewController::requestHoliday() {
  auto form = me();
  LeaveRequestHelper::send("psQuery", kit::Value::dictionary(), view(), [form](const kit::Value& reply) {
    warningColumn::dissMissHUDFromPlace(form->view());
    if (!reply.isDictionary()) return;
    if (kit::intOf(reply["errorCode"]) == 1) {
      leaveform::toast(4, text(reply["errorMsg"]), form->view(), 3);
      return;
    }
    const kit::Value& content = reply["content"];
    if (!content.isDictionary() || content.count() == 0) return;
    form->holidayBankDic_ = content;
    // The rows take their balance from the bank during a reload, so new numbers appear through
    // this call.
    form->holidayTab_->reloadData();
  });
}

// ---- submission -------------------------------------------------------------------------------

void HolidayViewController::showConfirm() {
  std::weak_ptr<HolidayViewController> weak = me();
  leaveform::confirm([weak] {
    if (auto form = weak.lock()) form->getUserHoliday();
  });
}

// Reads the form's fields and changes none. In days, "24" goes out as "3" with unit "02" and both
// dates; in hours, "1.5" goes out as it is with unit "01", and the end date repeats the start.
kit::Value HolidayViewController::applicationBody() const {
  using leaveform::getDateStrWithNsdate;
  const bool days = duratimeType_ == 1;
  const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
  const std::string start = getDateStrWithNsdate(startDate_);
  // No placeholder ever goes out as a reason.
  const std::string reason = leaveform::isPlaceholder(descrTips_) ? std::string() : descrTips_;
  kit::Value body = kit::Value::dictionary(
      {{"userName", kit::Value(user)},
       {"vatType", holidayTypeStr_},
       {"holidayUnit", days ? "02" : "01"},
       {"startDate", start},
       {"endDate", days ? getDateStrWithNsdate(endDate_) : start},
       {"vatReason", reason},
       {"vatTime", days ? std::to_string(kit::intOf(kit::Value(durntimeStr_)) / 8) : durntimeStr_}});
  // The key is absent without photos, not sent empty.
  if (attachmentsStr_) body.set("attachments", *attachmentsStr_);
  return body;
}

void HolidayViewController::getUserHoliday() {
  // For this type the reason is required, and a placeholder still in the field means nothing was
  // entered.
  if (descrTips_ == leaveform::kRequired && holidayTypeStr_ == kPublicLeave) {
    leaveform::toast(4, "申请原因不能为空", view(), 3);
    return;
  }
  if (descrTips_ == leaveform::kOptional) descrTips_.clear();
  if (!backView_->modeArray().empty()) {
    // An empty text stops the submission here, before anything is sent, so an application with
    // photos does not go out without their addresses.
    attachmentsStr_ = backView_->isSuceessGetURL();
    if (attachmentsStr_->empty()) return;
  } else {
    // Photos removed since a refused attempt: their addresses do not go.
    attachmentsStr_.reset();
  }
  auto place = view();
  std::weak_ptr<HolidayViewController> weak = me();
  leaveform::submit(
      applicationBody(), {place, place, place},
      [weak](const kit::Value& reply) {
        if (auto form = weak.lock()) form->holidayApplyDic_ = reply;
      },
      [weak] {
        if (auto form = weak.lock()) form->pop();
      });
}

void HolidayViewController::pop() {
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

// ---- tips, reason, strip and tabs -------------------------------------------------------------

void HolidayViewController::holidayFAQ() { leaveform::presentTips(*this, holidayTypeStr_); }
void HolidayViewController::pressentVC(const std::shared_ptr<kit::ViewController>& picker) {
  presentViewController_animated_completion(picker, true);
}
// Closes without animation, unlike the versions for the two tabs below.
void HolidayViewController::dismissVC() { dismissViewControllerAnimated_completion(false); }
void HolidayViewController::fangdaVC(const std::shared_ptr<kit::ViewController>& screen) {
  presentViewController_animated_completion(screen, true);
}
// The picker opens at the tab's own type, because holidayTypeStr_ still names the last ordinary
// one.
void HolidayViewController::familyTypeChange() { openTypePicker(familyHPage_->holidayTypeStr()); }
void HolidayViewController::familyTypeFAQ(const std::string& type) { leaveform::presentTips(*this, type); }
// The tab passes its current reason along; the edited text comes back through descrTips_ and
// reaches the tab on the next appearance.
void HolidayViewController::famliyHolidayReason(const std::string& reason) { leaveform::pushReasonEditor(*this, reason); }
void HolidayViewController::successPopFam() { pop(); }
void HolidayViewController::FamilyHolidayfangdaVC(const std::shared_ptr<kit::ViewController>& screen) { fangdaVC(screen); }
void HolidayViewController::FamilyHolidaypressentVC(const std::shared_ptr<kit::ViewController>& screen) {
  presentViewController_animated_completion(screen, true);
}
void HolidayViewController::FamilyHolidaydismissVC() { dismissViewControllerAnimated_completion(true); }
// The nursing tab serves a single type, so its name is fixed here.
void HolidayViewController::babyTypeChange() { openTypePicker("哺乳假"); }
void HolidayViewController::babyTypeFAQ(const std::string& type) { leaveform::presentTips(*this, type); }
void HolidayViewController::babyHolidayReason(const std::string& reason) { leaveform::pushReasonEditor(*this, reason); }
void HolidayViewController::LfangdaVC(const std::shared_ptr<kit::ViewController>& screen) { fangdaVC(screen); }
void HolidayViewController::LpressentVC(const std::shared_ptr<kit::ViewController>& screen) {
  presentViewController_animated_completion(screen, true);
}
void HolidayViewController::LdismissVC() { dismissViewControllerAnimated_completion(true); }
// A submission made in a tab ends like one made in the table: the page is popped.
void HolidayViewController::successPop() { pop(); }
