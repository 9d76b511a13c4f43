/*
 * Runs a form in which a calendar supplies one day's record and a table below it shows four of the
 * record's fields. The calendar's height reports set the table's frame; its first day report
 * creates the table and later ones reload it. Tapping the first row opens a picker over the key
 * window, and the chosen duration is written to the record, the row text and the visible label
 * together. Confirming checks the record, hands it to the delegate and pops the form.
 */
#include "attendance/KLOASAddRecordViewController.h"

#include <algorithm>

#include "attendance/KLOASAddRecordCell.h"
#include "attendance/KLOAttendanceStateViewController.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

}  // namespace

std::shared_ptr<KLOASAddRecordViewController> KLOASAddRecordViewController::initWithType_otherInfo(
    int type, const kit::Value& info) {
  auto form = make<KLOASAddRecordViewController>();
  form->pickerDataSource_.clear();
  form->setType(type);
  form->info_ = info;
  return form;
}

void KLOASAddRecordViewController::setType(int type) {
  type_ = type;
  // Other types get no titles and no durations, so the title labels stay empty and the picker has
  // no rows.
  if (type != 1) return;
  setTitle(std::string("新建加班明细"));
  titleArray_ = {"申请时长", "到期时间", "加班类型", "回报方式"};
  // One empty text per row, so that contentArray_[0] can be read before a day has arrived.
  contentArray_.assign(kRows, std::string());
  pickerDataSource_ = KLOAttendanceStateViewController::durations();
}

void KLOASAddRecordViewController::viewDidLoad() {
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double margin = device().screenWidth() == 375 ? 10 : 11;
  const double width = KLOAttendanceCalendarView::widthForScreen();
  // viewHeightHadChanged_sixRows works out the visible height with the same subtraction of 64; the
  // two must change together.
  backgroundView_ = std::make_shared<kit::ScrollView>(kit::Rect{margin, 0, width, device().screenHeight() - 64});
  backgroundView_->setShowsVerticalScrollIndicator(false);
  view()->addSubview(backgroundView_);
  calendarView_ = KLOAttendanceCalendarView::initWithFrame_type({0, 0, width, 300}, KLOAttendanceCalendarView::OverTime);
  calendarView_->setHeightDelegate(selfAs<KLOAttendanceCalendarViewHeightChange>());
  backgroundView_->addSubview(calendarView_);

  std::weak_ptr<KLOASAddRecordViewController> weak = std::static_pointer_cast<KLOASAddRecordViewController>(self());
  navigationItem()->setHidesBackButton(true);
  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("icon-back.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto me = weak.lock()) me->back();
      }));
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithTitle_style_target_action(
      std::string("确定"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto me = weak.lock()) me->confirmRecord();
      }));
}

// ---- the calendar ---------------------------------------------------------------------

void KLOASAddRecordViewController::viewHeightHadChanged_sixRows(double height, bool) {
  // The calendar does not resize itself here: it reports a height, and the form sets the frame and
  // moves what lies below.
  kit::Rect frame = calendarView_->frame();
  frame.size.height = height;
  calendarView_->setFrame(frame);
  // On a 568-point screen 504 points are visible, so the limit is 504 - 180 - 15 = 309. A calendar
  // of 350 at y = 0 passes it, and the content becomes 350 + 180 + 15 = 545 points high.
  const double visible = device().screenHeight() - 64;
  if (frame.y() + height > visible - 45 * kRows - 15)
    backgroundView_->setContentSize({backgroundView_->bounds().width(), height + 45 * kRows + 15});
  // Kept even when there is no table yet, because getDateDetailData creates the table from it. For
  // a height of 350 the table starts at 350 and is 190 high.
  bgViewRect_ = {0, height, backgroundView_->bounds().width(), 45.0 * kRows + 10};
  // On a 480-point screen the form scrolls itself down towards the rows: a height of 350 gives an
  // offset of 350 + 180 - 480 = 50.
  if (device().screenHeight() == 480) backgroundView_->setContentOffset_animated({0, height + 45 * kRows - 480}, true);
  if (tableView_) tableView_->setFrame(bgViewRect_);
}

void KLOASAddRecordViewController::getDateDetailData(const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& data) {
  // The record is shared, not copied, so a duration picked later changes the very object passed
  // in. It must not be null, since its fields are read at once.
  dateDataModel_ = data;
  // The order must match titleArray_, because rows pair the two by index. A missing field becomes
  // an empty text.
  contentArray_ = {data->applyHours().value_or(""), data->failureDate().value_or(""),
                   data->workOvertimeType().value_or(""), data->returnType().value_or("")};
  if (!tableView_) {
    creatreFillTableViewWithFrame(bgViewRect_);
    return;
  }
  tableView_->setFrame(bgViewRect_);
  tableView_->reloadData();
}

void KLOASAddRecordViewController::creatreFillTableViewWithFrame(const kit::Rect& frame) {
  tableView_ = std::make_shared<kit::TableView>(frame);
  auto me = std::static_pointer_cast<KLOASAddRecordViewController>(self());
  tableView_->setDataSource(me);
  tableView_->setDelegate(me);
  tableView_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  // The outer scroll view does the scrolling; the table's 190 points hold all four 45-point rows.
  tableView_->setScrollEnabled(false);
  backgroundView_->addSubview(tableView_);
}

// ---- rows -----------------------------------------------------------------------------

void KLOASAddRecordViewController::showDuration(kit::Label& label) const {
  // "%@ 小时": the hours red, the unit grey.
  kit::TextAttributes red, grey;
  red.foregroundColor = PublicMethods::hexStringToColor("#e4393c");
  grey.foregroundColor = PublicMethods::hexStringToColor("#666666");
  // contentArray_ must not be empty here. setType(1) and getDateDetailData each fill it with four
  // entries.
  kit::AttributedString text(contentArray_[0] + " ", red);
  text.appendAttributedString(kit::AttributedString("小时", grey));
  label.setAttributedText(text);
}

std::shared_ptr<kit::TableViewCell> KLOASAddRecordViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<KLOASAddRecordCell>(
      tableView.dequeueReusableCellWithIdentifier(KLOASAddRecordCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<KLOASAddRecordCell>(kit::TableViewCellStyle::Default, KLOASAddRecordCell::kReuseIdentifier);
  const auto row = static_cast<std::size_t>(indexPath.row);
  cell->titleLabel()->setText(row < titleArray_.size() ? titleArray_[row] : std::string());
  if (row == 0) {
    cell->rightArrow()->setHidden(false);
    showDuration(*cell->detailLabel());
    // Remembered so that setChangeString can redraw the duration without reloading the table.
    showSelectedContent_ = cell->detailLabel();
  } else {
    // The check comes first because rightArrow() would create an arrow just to hide it.
    if (cell->hasRightArrow()) cell->rightArrow()->setHidden(true);
    cell->detailLabel()->setText(row < contentArray_.size() ? contentArray_[row] : std::string());
  }
  // The value's width depends on whether the arrow is visible and is worked out only in the layout
  // pass, so a reused cell needs a new one.
  cell->setNeedsLayout();
  return cell;
}

void KLOASAddRecordViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row == 0) showPickView();
}

// ---- the duration picker --------------------------------------------------------------

void KLOASAddRecordViewController::closePicker() {
  // Does nothing when no picker is open. The window's view tree holds the overlay, so removing it
  // there also lets go of the picker inside.
  if (auto overlay = overlay_.lock()) overlay->removeFromSuperview();
  overlay_.reset();
  pickerView_.reset();
}

void KLOASAddRecordViewController::showPickView() {
  // Closing first keeps a second call from stacking two overlays on the window.
  closePicker();
  view()->endEditing(true);
  // Cleared on each opening, so that clickConfirmButton can tell whether the wheel was moved this
  // time.
  changeString_.reset();
  auto window = kit::Application::shared().keyWindow();
  if (!window) return;
  const kit::Rect bounds = window->bounds();
  auto overlay = std::make_shared<kit::View>(bounds);
  overlay->setBackgroundColor(PublicMethods::hexStringToColor("#000000").withAlpha(0.3));
  auto closer = kit::Button::buttonWithType(kit::ButtonType::Custom);
  closer->setFrame(bounds);
  std::weak_ptr<KLOASAddRecordViewController> weak = std::static_pointer_cast<KLOASAddRecordViewController>(self());
  closer->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->clickConfirmButton(); },
      kit::ControlEventTouchUpInside);
  // The full-screen button is added before the picker and so lies beneath it: touches on the wheel
  // reach the picker, while a tap elsewhere confirms and closes.
  overlay->addSubview(closer);
  auto picker = std::make_shared<kit::PickerView>(
      kit::Rect{0, bounds.height() - kPickerHeight, bounds.width(), kPickerHeight});
  picker->setBackgroundColor(kit::Color::whiteColor());
  auto me = std::static_pointer_cast<KLOASAddRecordViewController>(self());
  picker->setDataSource(me);
  picker->setDelegate(me);
  overlay->addSubview(picker);
  window->addSubview(overlay);
  // Only weak references are kept, taken after the window has begun to hold the overlay.
  overlay_ = overlay;
  pickerView_ = picker;
}

std::optional<std::string> KLOASAddRecordViewController::pickerView_titleForRow_forComponent(kit::PickerView&,
                                                                                            long row, long) {
  if (row < 0 || row >= static_cast<long>(pickerDataSource_.size())) return std::nullopt;
  return pickerDataSource_[static_cast<std::size_t>(row)];
}

void KLOASAddRecordViewController::pickerView_didSelectRow_inComponent(kit::PickerView&, long row, long) {
  // An empty duration list or a row out of range leaves the earlier choice unchanged.
  if (row < 0 || row >= static_cast<long>(pickerDataSource_.size())) return;
  setChangeString(pickerDataSource_[static_cast<std::size_t>(row)]);
}

void KLOASAddRecordViewController::clickConfirmButton() {
  // An unmoved wheel reports no selection, so the first duration, the row a new picker starts on,
  // is taken. This must run before closePicker.
  if (!changeString_ && !pickerDataSource_.empty()) setChangeString(pickerDataSource_.front());
  closePicker();
}

void KLOASAddRecordViewController::setChangeString(const std::string& duration) {
  changeString_ = duration;
  // The text itself is always kept in changeString_, but only a type 1 duration ending in "h" goes
  // further: "2.5h" is stored as "2.5".
  if (type_ != 1 || !kit::hasSuffix(duration, "h")) return;
  const std::string hours = duration.substr(0, duration.size() - 1);
  // With no day data yet there is no record for the duration to go into.
  if (dateDataModel_) dateDataModel_->setApplyHours(hours);
  if (!contentArray_.empty()) contentArray_[0] = hours;
  // The label is gone if its cell has been released; contentArray_ still has the value for the
  // next time the row is built.
  if (auto label = showSelectedContent_.lock()) showDuration(*label);
}

// ---- closing --------------------------------------------------------------------------

void KLOASAddRecordViewController::back() {
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void KLOASAddRecordViewController::confirmRecord() {
  // No day, or a day without hours, counts as 0 and is refused below. Once past that check
  // dateDataModel_ cannot be null, which the lines after it rely on.
  const double hours =
      dateDataModel_ && dateDataModel_->applyHours() ? kit::doubleValue(*dateDataModel_->applyHours()) : 0;
  if (hours < 0.5) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("申请加班时长不能为0"), view(), 2);
    return;
  }
  const auto day = dateDataModel_->baseDate();
  // Dates are compared as exact text, so both sides must use the same format. Entries that are not
  // strings are skipped, and a day without a base date matches nothing.
  for (const kit::Value& taken : info_["dateArray"].asArray())
    if (day && taken.isString() && taken.asString() == *day) {
      warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
          4, std::string("当前日期已在申请列表中，无需重复添加"), view(), 2);
      return;
    }
  // The delegate receives the shared record itself, including any duration picked in this form.
  if (auto delegate = dataDelegate_.lock()) delegate->addRecordWithData(dateDataModel_);
  // Shown where the user lands: the form itself is leaving.
  auto nav = navigationController();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
      1, std::string("新增加班记录成功"), nav ? nav->view() : view(), 2);
  back();
}
