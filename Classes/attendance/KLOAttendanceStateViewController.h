/*
 * Declares a view controller that is its own data source and delegate: the table, the picker and
 * the alert call back into it, and so does whatever adds an overtime record. type_ decides between
 * the two applications, as the section count and the page name show. Each application has a list
 * pointer of its own class, while recordAt and listRecord answer with the common base, so code
 * using them need not name the class. The table view, the alert and the changed record are held
 * strongly; the picker, the overlay and two other views are held weakly and have to be locked
 * before each use.
 */
#pragma once
// One screen for two applications, chosen by its state type: the
// attendance-exception application (0: the server's exception days, each
// given a type from a server-kept list) and the overtime application (1:
// days added from the overtime calendar, each with a duration). Records can
// be deleted with a swipe, a remark written, and the list saved or
// submitted; leaving with unsaved changes asks first.
//
// The records shown are the received list record's own list, so every
// change is made in what a save sends. Made with initWithStateType (state
// type 0 asks for the exception types at once). Request blocks hold the
// screen until they have run; row actions hold it weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attendance/KLOASAddRecordViewDelegate.h"
#include "attendance/KLOAttendanceExceptionListDataModel.h"
#include "attendance/KLOAttendanceOverTimeListDataModel.h"
#include "foundation/NotificationCenter.h"
#include "ui/AlertView.h"
#include "ui/PickerView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

// Named here without their headers, because the class holds no more than weak pointers to them.
class KLOCustomBasicView;
class KLOAttendanceOtherCell;

class KLOAttendanceStateViewController : public kit::ViewController,
                                         public kit::TableViewDataSource,
                                         public kit::TableViewDelegate,
                                         public kit::PickerViewDataSource,
                                         public kit::PickerViewDelegate,
                                         public kit::AlertViewDelegate,
                                         public KLOASAddRecordViewDelegate {
 public:
  // Unscoped and based on int, so the values compare directly with the plain int type_. The inline
  // answers below test for OverTime alone, so a value other than 1 behaves as the exception
  // application there.
  enum StateType : int { Exception = 0, OverTime = 1 };
  static constexpr int kPlaceholderTag = 13601;
  static constexpr int kBackAlertTag = 1000;
  static constexpr double kPickerHeight = 216;
  // With a picker height of 216 and rows of 30, seven whole rows fit (216 / 30 = 7.2).
  static constexpr double kPickerRowHeight = 30;
  static constexpr const char* kNetworkText = "您的网络好像不太给力，请稍后重试";

  static std::shared_ptr<KLOAttendanceStateViewController> initWithStateType(int type);
  KLOAttendanceStateViewController();
  ~KLOAttendanceStateViewController() override;
  void setType(int type);

  // The 48 durations "0.5h" to "24.0h".
  static std::vector<std::string> durations();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- actions
  void back();
  void clickSaveButton();
  void clickCommitButton();
  void showPickView(const std::shared_ptr<kit::View>& field);
  void clickConfirmButton();
  void showKeyboard(const kit::Notification& notification);
  void hideKeyboard();
  void receivedInputText(const kit::Notification& notification);
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  void addRecordWithData(const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& data) override;
  void saveDataRequestWithListDataModel_contentParaName_interfaceName_paraName_shouldPop(
      const std::shared_ptr<KLOAttendanceBaseData>& list, const std::string& contentParaName,
      const std::string& interfaceName, const std::string& paraName, bool shouldPop);
  // The JSON body a save or submit sends; nil before a list was received.
  std::optional<std::string> bodyText() const;

  // ---- table
  long numberOfSectionsInTableView(kit::TableView& tableView) override { return type_ == OverTime ? 3 : 2; }
  // Sections 0 and 1 exist in both applications; section 2 is asked for in the overtime
  // application alone, so the row count, the cells and the heights must agree on what each section
  // holds.
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  // The swipe is limited to section 0: row 0 of section 1 answers false. A new section placed
  // before the records would move the swipe to the wrong rows unless this test changes with it.
  bool tableView_canEditRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override {
    return indexPath.section == 0;
  }
  kit::TableViewCellEditingStyle tableView_editingStyleForRowAtIndexPath(kit::TableView& tableView,
                                                                        kit::IndexPath indexPath) override;
  std::string tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(kit::TableView&, kit::IndexPath) override {
    return "删除";
  }
  void tableView_commitEditingStyle_forRowAtIndexPath(kit::TableView& tableView, kit::TableViewCellEditingStyle style,
                                                      kit::IndexPath indexPath) override;

  // ---- picker
  long numberOfComponentsInPickerView(kit::PickerView&) override { return 1; }
  // The picker has one component, so it asks with component 0; the rows must match what the title
  // and selection methods take, or a selected row would stand for another choice.
  long pickerView_numberOfRowsInComponent(kit::PickerView& pickerView, long component) override;
  std::optional<std::string> pickerView_titleForRow_forComponent(kit::PickerView& pickerView, long row,
                                                                 long component) override;
  double pickerView_rowHeightForComponent(kit::PickerView& pickerView, long component) override {
    return kPickerRowHeight;
  }
  void pickerView_didSelectRow_inComponent(kit::PickerView& pickerView, long row, long component) override;
  void setPickerString(const std::string& choice);

  // ---- state
  int type() const { return type_; }
  // This and the next getter return a reference to the member itself, which changes when another
  // list is stored. Copy the shared_ptr to hold on to the list seen now, and test it, as it is
  // null at first.
  const std::shared_ptr<KLOAttendanceExceptionListDataModel>& exceptionList() const { return exceptionList_; }
  const std::shared_ptr<KLOAttendanceOverTimeListDataModel>& overTimeListDataModel() const { return overTimeList_; }
  std::size_t recordCount() const;
  // Indexes run from 0 to recordCount() - 1, so three records have 0, 1 and 2. After a deletion
  // the later records move down by one, and an index kept from before no longer names the same
  // record.
  std::shared_ptr<KLOAttendanceBaseData> recordAt(std::size_t index) const;
  const std::optional<std::string>& otherInfo() const { return otherInfo_; }
  const std::optional<std::string>& inputString() const { return inputString_; }
  const std::vector<std::string>& pickerDataSource() const { return pickerDataSource_; }
  const std::optional<std::string>& pickerString() const { return pickerString_; }
  bool showWarning() const { return showWarning_; }
  int sDataCount() const { return sDataCount_; }
  const std::string& addRecordTitle() const { return addRecordTitle_; }
  const std::string& getListMessageName() const { return getListMessageName_; }
  const kit::Rect& tbFrame() const { return tbFrame_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return tableView_; }
  // Locks the weak pointer: the result is null once the picker is destroyed, and otherwise keeps
  // it alive for as long as the caller holds it.
  std::shared_ptr<kit::PickerView> pickerView() const { return pickerView_.lock(); }

 private:
  void requestListData();
  void beforeRequest();
  void requestExceptionType();
  void createButtons();
  void listArrived(const kit::Value& reply);
  void showRetryPlaceholder();
  void removeRecordAt(std::size_t index);
  void closePicker();
  // Worked out from type_ at each call, so a change of type between two calls also changes the
  // name.
  std::string pageName() const { return type_ == OverTime ? "3_加班申请" : "3_考勤异常申请"; }
  // Returns the base type that the save request takes as its list, so one request method can serve
  // both applications.
  std::shared_ptr<KLOAttendanceBaseData> listRecord() const;

  // A controller made with the plain constructor counts as the exception application until another
  // type is set.
  int type_ = Exception;
  std::shared_ptr<KLOAttendanceExceptionListDataModel> exceptionList_;
  std::shared_ptr<KLOAttendanceOverTimeListDataModel> overTimeList_;
  // Optional, so that a text not yet given stays distinct from an empty one.
  std::optional<std::string> otherInfo_, inputString_, pickerString_;
  std::vector<std::string> pickerDataSource_;
  // Does not keep the view alive: when its last owner lets go, lock() gives null. The same holds
  // for the weak members below.
  std::weak_ptr<KLOCustomBasicView> showSelectContent_;
  // Shared ownership keeps this record valid even after it has been taken out of its list.
  std::shared_ptr<KLOAttendanceBaseData> changeData_;
  bool showWarning_ = false;
  int sDataCount_ = 0;
  std::string addRecordTitle_, getListMessageName_;
  kit::Rect tbFrame_;
  std::shared_ptr<kit::TableView> tableView_;
  std::weak_ptr<kit::PickerView> pickerView_;
  std::weak_ptr<kit::View> overlay_;
  std::weak_ptr<KLOAttendanceOtherCell> otherCell_;
  std::shared_ptr<kit::AlertView> alert_;
  std::vector<kit::NotificationCenter::Token> observers_;
};
