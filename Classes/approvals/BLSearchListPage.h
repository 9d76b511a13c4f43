#pragma once
// The search's result list: the rows the search screen hands over
// (reloadTabWithDataArry), swipe-menu rows with check boxes, single
// approval or rejection, batch approval of up to 100 ticked rows, and
// removal of the rows the server has processed. No paging, no
// placeholders. A tapped row goes to the owner (delegate, weak).
//
// A rejection acts on the request whose row was swiped, even when the rows
// change while its opinion is typed.
//
// Shared; request blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "approvals/checkControlDelete.h"
#include "approvals/menuActionDelegate.h"
#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/View.h"

class CheckControlBoard;
class TableMenuCell;
class blSearchListPageDeleGate;

class BLSearchListPage : public kit::View,
                         public kit::TableViewDataSource,
                         public kit::TableViewDelegate,
                         public menuActionDelegate,
                         public checkControlDelete {
 public:
  static constexpr const char* kReuseIdentifier = "cell";
  static constexpr double kRowHeight = 55;

  explicit BLSearchListPage(const kit::Rect& frame);
  static std::shared_ptr<BLSearchListPage> initWithFrame(const kit::Rect& frame);

  // A non-empty array replaces the rows; anything else empties them. The
  // selection is emptied either way.
  void reloadTabWithDataArry(const kit::Value& items);
  void checkBtnClick(int row) override;
  void blCheckBtnClick(kit::Control* sender) override;
  void blPassBtnClick(kit::Control* sender) override;
  void menuChooseIndex_menuIndexNum(long row, int tag) override;
  void passBLWithBlIndexArry_status(const std::vector<long>& rows, const std::string& status);
  void reloadTabWithDeleteRqId(const std::vector<std::string>& reqIds);
  void updateControlBoardWithCheckCount(int count);

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return static_cast<long>(rows_.count()); }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return kRowHeight; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  void scrollViewWillBeginDragging(kit::ScrollView& scrollView) override;

  void tableMenuDidShowInCell(TableMenuCell& cell) override;
  void tableMenuWillShowInCell(TableMenuCell& cell) override;
  void tableMenuDidHideInCell(TableMenuCell& cell) override;
  void tableMenuWillHideInCell(TableMenuCell& cell) override;
  void deleteCell(TableMenuCell&) override {}

  void setDelegate(std::weak_ptr<blSearchListPageDeleGate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::TableView>& searchblPageTab() const { return table_; }
  const kit::Value& allBLDataInfo() const { return rows_; }
  const std::vector<long>& checkIndexArry() const { return selection_; }
  const std::string& refuseReasonStr() const { return refuseReasonStr_; }
  std::shared_ptr<TableMenuCell> activeCell() const { return activeCell_.lock(); }
  const std::shared_ptr<CheckControlBoard>& controlBoard() const { return controlBoard_; }

 private:
  void build();
  std::shared_ptr<BLSearchListPage> selfPage();
  void askForOpinion(long row);
  void submit(const std::vector<std::string>& reqIds, const std::string& status);
  void receiveSubmission(const std::vector<std::string>& sent, const kit::Value& reply);
  void setActiveCell(const std::shared_ptr<TableMenuCell>& cell);
  std::optional<std::string> reqIdAt(long row) const;

  std::shared_ptr<kit::TableView> table_;
  kit::Value rows_ = kit::Value::array();
  std::vector<long> selection_;
  std::string refuseReasonStr_;
  std::weak_ptr<TableMenuCell> activeCell_;
  std::shared_ptr<CheckControlBoard> controlBoard_;
  std::weak_ptr<blSearchListPageDeleGate> delegate_;
};
