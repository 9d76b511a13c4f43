#pragma once
// What the paged to-do list (AllBLpage) and the search's result list
// (BLSearchListPage) share: a table of swipe-menu rows with check boxes
// over the batch bar, the selection, single approval or rejection from a
// row's menu, batch approval of up to 100 ticked rows, and removal of the
// rows the server has processed. Each list says where its loading toast
// goes, how its result toasts look, what ends with a submission and who
// hears a tapped row.
//
// A rejection acts on the request whose row was swiped, even when the rows
// change while its opinion is typed, and its opinion goes with it alone.
//
// Shared; the table and the batch bar refer to it weakly; a submission's
// blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "approvals/BLOpenMenu.h"
#include "approvals/checkControlDelete.h"
#include "approvals/menuActionDelegate.h"
#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/View.h"

class CheckControlBoard;
class TableMenuCell;

class BLSwipeApprovalList : public kit::View,
                            public kit::TableViewDataSource,
                            public kit::TableViewDelegate,
                            public menuActionDelegate,
                            public checkControlDelete {
 public:
  static constexpr const char* kReuseIdentifier = "cell";
  static constexpr double kRowHeight = 55;

  // How a list's submission toasts look.
  struct SubmissionLooks {
    int resultStyle;   // the server's message, or its error
    int failedDelay;   // seconds the failed call's toast stays
  };

  void checkBtnClick(int row) override;
  void blCheckBtnClick(kit::Control* sender) override;
  void blPassBtnClick(kit::Control* sender) override;
  void menuChooseIndex_menuIndexNum(long row, int tag) override;
  void passBLWithBlIndexArry_status(const std::vector<long>& rows, const std::string& status);
  void reloadTabWithDeleteRqId(const std::vector<std::string>& reqIds);
  void updateControlBoardWithCheckCount(int count);

  // ---- table
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return static_cast<long>(rows_.count()); }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return kRowHeight; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- rows' menus
  void tableMenuDidShowInCell(TableMenuCell& cell) override;
  void tableMenuWillShowInCell(TableMenuCell& cell) override;
  void tableMenuDidHideInCell(TableMenuCell& cell) override;
  void tableMenuWillHideInCell(TableMenuCell& cell) override;
  void deleteCell(TableMenuCell&) override {}

  const kit::Value& allBLDataInfo() const { return rows_; }
  const std::vector<long>& checkIndexArry() const { return selection_; }
  const std::string& refuseReasonStr() const { return refuseReasonStr_; }
  std::shared_ptr<TableMenuCell> activeCell() const { return openMenu_.cell(); }
  const std::shared_ptr<CheckControlBoard>& controlBoard() const { return controlBoard_; }

 protected:
  BLSwipeApprovalList(const kit::Rect& frame, SubmissionLooks looks);

  // The table (tableHeight high) with the batch bar under it.
  void buildTableAndBoard(double tableWidth, double tableHeight);
  // Where the submission's loading toast shows and is dismissed.
  virtual std::shared_ptr<kit::View> submissionPlace() const = 0;
  // A submission's reply or failure arrived, before it is handled.
  virtual void submissionEnded() {}
  // A row was tapped with no menu open.
  virtual void rowTapped(const kit::Value& rows, kit::IndexPath indexPath) = 0;

  std::shared_ptr<kit::TableView> table_;
  kit::Value rows_ = kit::Value::array();
  std::vector<long> selection_;

 private:
  std::shared_ptr<BLSwipeApprovalList> selfList();
  void askForOpinion(long row);
  void submit(const std::vector<std::string>& reqIds, const std::string& status);
  void receiveSubmission(const std::vector<std::string>& sent, const kit::Value& reply);
  std::optional<std::string> reqIdAt(long row) const;

  const SubmissionLooks looks_;
  std::string refuseReasonStr_;
  BLOpenMenu openMenu_;
  std::shared_ptr<CheckControlBoard> controlBoard_;
};
