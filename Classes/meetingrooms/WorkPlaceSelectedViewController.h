#pragma once
// The work-place picker: the recently chosen work places as buttons on top,
// the cities below, opening one at a time to their work places, and a
// search by name over every work place of the last city reply. A choice
// goes to the delegate (returnWorkPlaceInfo), into the history
// ("workplaceDic", at most 3, newest first, one per code), and the picker
// closes. The city list is asked for each time the picker shows.
//
// Main thread only. The delegate is held weakly.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "meetingrooms/WorkplaceHistoryMode.h"
#include "meetingrooms/workplaceMode.h"
#include "ui/SearchBar.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class WorkPlaceInfoDelegate {
 public:
  virtual ~WorkPlaceInfoDelegate() = default;
  virtual void returnWorkPlaceInfo(const kit::Value& choice) = 0;
};

class WorkPlaceSelectedViewController : public kit::ViewController,
                                        public kit::TableViewDataSource,
                                        public kit::TableViewDelegate,
                                        public kit::SearchBarDelegate {
 public:
  static constexpr const char* kFlatFile = "historyWorkplace";
  static constexpr const char* kHistoryFile = "workplaceDic";
  static constexpr std::size_t kHistorySize = 3;

  WorkPlaceSelectedViewController();
  static void registerClass();

  void setDelegate(std::weak_ptr<WorkPlaceInfoDelegate> delegate) { delegate_ = std::move(delegate); }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void workplaceInfoRequest();
  void workplaceSearchRecord(const kit::Value& choice);
  bool showHistoryRecordCell() const;

  bool searchBarShouldBeginEditing(kit::SearchBar& bar) override;
  void searchBarCancelButtonClicked(kit::SearchBar& bar) override;
  void searchBar_textDidChange(kit::SearchBar& bar, const std::string& text) override;

  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- reading
  const std::vector<workplaceMode>& dataArray() const { return dataArray_; }
  const std::vector<WorkplaceHistoryMode>& searchShaiXuanArray() const { return searchShaiXuanArray_; }
  const std::string& indexString() const { return indexString_; }
  const std::shared_ptr<kit::SearchBar>& theSearchBar() const { return theSearchBar_; }
  const std::shared_ptr<kit::TableView>& theTableView() const { return theTableView_; }

 private:
  void cityReply(const kit::Value& reply);
  void choose(const kit::Value& choice);
  static kit::Value history();

  std::weak_ptr<WorkPlaceInfoDelegate> delegate_;
  std::shared_ptr<kit::SearchBar> theSearchBar_;
  std::shared_ptr<kit::TableView> theTableView_;
  std::vector<workplaceMode> dataArray_;
  std::string indexString_ = "0";
  std::string searchKeyWordString_;
  std::vector<WorkplaceHistoryMode> searchShaiXuanArray_;
};
