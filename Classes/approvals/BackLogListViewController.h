#pragma once
// The approver's to-do screen: the tab "待办" with three views on a filter
// bar ("全部" the paged list, "时间" and "类别" grouped lists on the
// multi-level table with swipe-menu rows and the batch bar) and the tab
// "我的申请" with the user's own applications; a search button presents the
// search by applicant. Rows open the approval detail with their list; the
// screen reloads the current view every time it appears.
//
// Only the newest grouped load fills the grouped list, and a group the
// user closes while a load runs is not opened again by its reply. A
// rejection acts on the swiped request with its own opinion only.
//
// Made from "BackLogListViewController" or "FunctionCenterPage", or by
// plain creation; builds its views in code. Shared; request blocks hold it
// until they have run. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "approvals/BLOpenMenu.h"
#include "approvals/WbTableViewDataSource.h"
#include "approvals/WbTableViewDelegate.h"
#include "approvals/allListPageDeleGate.h"
#include "approvals/basicViewDelegate.h"
#include "approvals/checkControlDelete.h"
#include "approvals/menuActionDelegate.h"
#include "foundation/Value.h"
#include "ui/Nib.h"
#include "ui/ViewController.h"

namespace kit {
class BarButtonItem;
class Button;
class Control;
class SegmentedControl;
}  // namespace kit

class AllBLpage;
class BasicReferView;
class CheckControlBoard;
class TableMenuCell;
class WbMultistageTableView;

class BackLogListViewController : public kit::ViewController,
                                  public kit::NibOwner,
                                  public WbTableViewDataSource,
                                  public WbTableViewDelegate,
                                  public menuActionDelegate,
                                  public checkControlDelete,
                                  public allListPageDeleGate,
                                  public basicViewDelegate {
 public:
  static constexpr const char* kGroupedMessage = "myTaskListByConditionSaf";
  static constexpr const char* kPageName = "3_流程中心";
  static constexpr double kFilterHeight = 40;
  static constexpr int kFilterTagBase = 1007;
  static constexpr const char* kSelectedSkinImage = "bdTypeSelected@2x";
  static constexpr const char* kUnselectedImage = "dbTypeUnselected.png";
  static constexpr const char* kGroupedEmptyText = "请求失败，服务器响应超时,错误码1407";
  static constexpr const char* kGroupedFailedText = "请求失败，服务器响应超时,错误码1406";

  // (ids, rows) selected in one group, kept in step.
  using Selection = std::pair<std::vector<std::string>, std::vector<long>>;

  static void registerClass();
  static std::shared_ptr<BackLogListViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                          const std::optional<std::string>& bundle);
  BackLogListViewController();
  ~BackLogListViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void typeChoose(kit::SegmentedControl& control);
  void filterType(kit::Control& button);
  void refreshDataForType();
  void updateUI();
  void getBLListDataWithType(int type);
  std::vector<std::string> orderSectionTtileWithOldAry(const std::vector<std::string>& titles) const;
  void openHeaderDefaultWithSectionArry(const std::vector<std::string>& titles);
  void headerCheck(kit::Control& box);
  void selectSectionOrDeselectInSection(long section);
  void checkBtnClick(int tag) override;
  void blCheckBtnClick(kit::Control* sender) override;
  void allpageCheckWithTag(bool allSelected);
  void blPassBtnClick(kit::Control* sender) override;
  std::vector<std::string> getcheckedReqIDSArryWith(const std::map<std::string, Selection>& selection);
  bool isAllSelectedWithSeletedDic(const std::map<std::string, Selection>& selection) const;
  void updateCheckUIAndControlBoard();
  void menuChooseIndex_menuIndexNum(long row, int tag) override;
  void passBackLogWithIndexArry_status(const std::vector<std::string>& reqIds, const std::string& status);
  void reloadTabWithDeleteRqId(const std::vector<std::string>& reqIds);
  void goDetailPageWithRIDSArry_index(const kit::Value& items, long index);
  void allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) override;
  void cellSelectForTimeLine_title(const std::optional<std::string>& reqId,
                                   const std::optional<std::string>& reqName) override;
  void searchBackLog();

  // ---- the multi-level table
  long mTableView_numberOfRowsInSection(WbMultistageTableView& table, long section) override;
  std::shared_ptr<kit::TableViewCell> mTableView_cellForRowAtIndexPath(WbMultistageTableView& table,
                                                                       kit::IndexPath indexPath) override;
  std::optional<long> numberOfSectionsInTableView(WbMultistageTableView& table) override;
  std::optional<double> mTableView_heightForRowAtIndexPath(WbMultistageTableView&, kit::IndexPath) override {
    return 55;
  }
  std::optional<double> mTableView_heightForHeaderInSection(WbMultistageTableView&, long) override { return 35; }
  std::shared_ptr<kit::View> mTableView_viewForHeaderInSection(WbMultistageTableView& table, long section) override;
  void mTableView_didSelectRowAtIndexPath(WbMultistageTableView& table, kit::IndexPath path) override;
  void mTableView_willOpenHeaderAtSection(WbMultistageTableView& table, long section) override;
  void mTableView_willCloseHeaderAtSection(WbMultistageTableView& table, long section) override;

  // ---- rows' menus
  void tableMenuDidShowInCell(TableMenuCell& cell) override;
  void tableMenuWillShowInCell(TableMenuCell& cell) override;
  void tableMenuDidHideInCell(TableMenuCell& cell) override;
  void tableMenuWillHideInCell(TableMenuCell& cell) override;
  void deleteCell(TableMenuCell&) override {}

  // ---- state
  int backLogType() const { return backLogType_; }
  int blSubType() const { return blSubType_; }
  const std::vector<std::string>& sectionTitleArry() const { return sectionTitleArry_; }
  const kit::Value& allData_timeDic() const { return allData_timeDic_; }
  const std::map<std::string, Selection>& selectedDic() const { return selectedDic_; }
  long openSetionIndex() const { return openSetionIndex_; }
  bool isAllSelected() const { return isAllSelected_; }
  const std::string& refuseReasonStr() const { return refuseReasonStr_; }
  std::shared_ptr<TableMenuCell> activeCell() const { return openMenu_.cell(); }
  const std::shared_ptr<WbMultistageTableView>& mTableView() const { return mTableView_; }
  const std::shared_ptr<CheckControlBoard>& controlBoard() const { return controlBoard_; }
  const std::shared_ptr<AllBLpage>& allInfoListPage() const { return allInfoListPage_; }
  const std::shared_ptr<BasicReferView>& myBLListPage() const { return myBLListPage_; }
  const std::shared_ptr<kit::View>& filterBoard() const { return filterBoard_; }
  const std::shared_ptr<kit::SegmentedControl>& typeControl() const { return typeControl_; }

 private:
  std::shared_ptr<BackLogListViewController> selfScreen() { return selfAs<BackLogListViewController>(); }
  void buildFilterBoard();
  void markFilterButton(int index, bool selected);
  const kit::Value& itemsOf(long section) const;
  long itemCount(long section) const;
  std::optional<std::string> titleOf(long section) const;
  void receiveGroups(const kit::Value& reply);
  void resetBoard();
  void reloadGroupsInPlace();
  void askForOpinion(const std::optional<std::string>& reqId);
  void receiveSubmission(const std::vector<std::string>& sent, const kit::Value& reply);

  int backLogType_ = 0;
  int blSubType_ = 0;
  std::vector<std::string> sectionTitleArry_;
  kit::Value allData_timeDic_ = kit::Value::dictionary();
  std::map<std::string, Selection> selectedDic_;
  long openSetionIndex_ = -1;
  bool isAllSelected_ = false;
  BLOpenMenu openMenu_;
  std::string refuseReasonStr_;
  std::shared_ptr<WbMultistageTableView> mTableView_;
  std::shared_ptr<CheckControlBoard> controlBoard_;
  std::shared_ptr<AllBLpage> allInfoListPage_;
  std::shared_ptr<BasicReferView> myBLListPage_;
  std::shared_ptr<kit::View> filterBoard_;
  std::shared_ptr<kit::SegmentedControl> typeControl_;
  std::shared_ptr<kit::BarButtonItem> searchItem_;
  // Counts grouped loads; only the newest one's reply is shown.
  unsigned groupGeneration_ = 0;
  bool groupLoading_ = false;
  bool closedWhileLoading_ = false;
  long openAtLoad_ = -1;  // the open group when the grouped load was sent
};
