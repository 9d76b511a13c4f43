/*
 * Lets one screen object serve as calendar host, table source and picker source, so the day's
 * record, the row texts and the duration choices share one state. The calendar pushes in a height
 * and a day, the table reads titles and contents by row index, and the picker writes a duration
 * back through setChangeString. confirmRecord then either refuses the record and leaves the form
 * open or passes it on and closes.
 */
#pragma once
// The form that adds one day to the overtime application: the overtime
// calendar as its date picker and, under it, the selected day's duration
// (changeable, 0.5 to 24 hours), expiry date, overtime type and
// compensation kind. "确定" hands the day to the application (dataDelegate,
// weak) and closes the form.
//
// Made with initWithType_otherInfo ("dateArray": the days already in the
// application). It holds the calendar; the calendar holds it weakly as its
// host. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attendance/KLOASAddRecordViewDelegate.h"
#include "attendance/KLOAttendanceCalendarView.h"
#include "attendance/KLOAttendanceCalendarViewHeightChange.h"
#include "foundation/Value.h"
#include "ui/PickerView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Label;
class ScrollView;
}  // namespace kit

class KLOASAddRecordViewController : public kit::ViewController,
                                     public KLOAttendanceCalendarViewHeightChange,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate,
                                     public kit::PickerViewDataSource,
                                     public kit::PickerViewDelegate {
 public:
  // Must equal the number of titles and contents; the table's height and the scroll content are
  // computed from it too.
  static constexpr int kRows = 4;
  static constexpr double kPickerHeight = 216;

  static std::shared_ptr<KLOASAddRecordViewController> initWithType_otherInfo(int type, const kit::Value& info);
  // Only type 1 fills the titles, the empty row texts and the durations.
  void setType(int type);

  void viewDidLoad() override;

  // ---- calendar host
  void viewHeightHadChanged_sixRows(double height, bool sixRows) override;
  // Keeps the record and edits it in place; data must not be null.
  void getDateDetailData(const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& data) override;

  // ---- actions
  void back();
  // Hours below 0.5, or a day already listed in "dateArray", show a message and leave the form
  // open.
  void confirmRecord();
  void showPickView();
  // Also the action for a tap outside the wheel, so each such tap commits a duration when there is
  // one to choose.
  void clickConfirmButton();
  void setChangeString(const std::string& duration);
  void creatreFillTableViewWithFrame(const kit::Rect& frame);

  // ---- table
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return kRows; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  // The frame and scroll sums in viewHeightHadChanged_sixRows use the same 45, as does
  // KLOASAddRecordCell::kHeight; change them together.
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 45; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- picker
  long numberOfComponentsInPickerView(kit::PickerView&) override { return 1; }
  long pickerView_numberOfRowsInComponent(kit::PickerView&, long) override {
    return static_cast<long>(pickerDataSource_.size());
  }
  std::optional<std::string> pickerView_titleForRow_forComponent(kit::PickerView& pickerView, long row,
                                                                 long component) override;
  double pickerView_rowHeightForComponent(kit::PickerView&, long) override { return 30; }
  void pickerView_didSelectRow_inComponent(kit::PickerView& pickerView, long row, long component) override;

  // ---- state
  int type() const { return type_; }
  const kit::Value& info() const { return info_; }
  // Held weakly: the caller must keep the delegate alive until the record is confirmed.
  void setDataDelegate(const std::shared_ptr<KLOASAddRecordViewDelegate>& delegate) { dataDelegate_ = delegate; }
  const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& dateDataModel() const { return dateDataModel_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::vector<std::string>& contentArray() const { return contentArray_; }
  const std::optional<std::string>& changeString() const { return changeString_; }
  const kit::Rect& bgViewRect() const { return bgViewRect_; }
  const std::shared_ptr<KLOAttendanceCalendarView>& calendarView() const { return calendarView_; }
  // Null until the first day's data arrives.
  const std::shared_ptr<kit::TableView>& tableView() const { return tableView_; }
  std::shared_ptr<kit::PickerView> pickerView() const { return pickerView_.lock(); }

 private:
  void closePicker();
  void showDuration(kit::Label& label) const;

  int type_ = 1;
  kit::Value info_;
  std::weak_ptr<KLOASAddRecordViewDelegate> dataDelegate_;
  // Shared with whoever supplied it, and null until a day is reported.
  std::shared_ptr<KLOAttendanceOverTimeByDateDataModel> dateDataModel_;
  // titleArray_ and contentArray_ run parallel, one entry per table row.
  std::vector<std::string> titleArray_, contentArray_, pickerDataSource_;
  // Empty from the opening of the picker until a duration is chosen, which is how an untouched
  // wheel is recognised.
  std::optional<std::string> changeString_;
  // The value label of row 0, owned by its cell and set whenever that row is built.
  std::weak_ptr<kit::Label> showSelectedContent_;
  // The table's frame as of the last height report, used when the table is created or moved.
  kit::Rect bgViewRect_;
  std::shared_ptr<kit::ScrollView> backgroundView_;
  std::shared_ptr<KLOAttendanceCalendarView> calendarView_;
  std::shared_ptr<kit::TableView> tableView_;
  std::weak_ptr<kit::PickerView> pickerView_;
  // The window owns the overlay and the overlay owns the picker, so both weak pointers run out
  // once it is removed.
  std::weak_ptr<kit::View> overlay_;
};
