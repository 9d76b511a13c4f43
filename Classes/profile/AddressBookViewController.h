#pragma once
// "通讯录", the second tab: a search of the company directory by name,
// pinyin, ERP account or mobile number ("getUserList" through a chain
// request), the matches as a list, and a history of the names whose
// details were opened (newest first, at most five). The history is kept per
// signed-in user, so the next user of the phone does not see whom the last
// one looked up. Made once per login by the tab bar, by class name. The
// request's blocks keep the screen alive until the reply. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "shell/FatherViewController.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/SearchBar.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

// One match: the round photo, the name and "department position".
class AddressCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "use";
  AddressCell();
  void layoutSubviews() override;
  const std::shared_ptr<kit::Label>& nameLab() const { return nameLab_; }
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::ImageView>& headerImg() const { return headerImg_; }

 private:
  std::shared_ptr<kit::Label> nameLab_, titleLab_;
  std::shared_ptr<kit::ImageView> lineImg_, headerImg_;
};

// One stored name with its delete button.
class ListTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "ListTableViewCell";
  ListTableViewCell();
  void layoutSubviews() override;
  const std::shared_ptr<kit::Label>& listNameLabel() const { return listNameLabel_; }
  const std::shared_ptr<kit::Button>& listCellDelButton() const { return listCellDelButton_; }

 private:
  std::shared_ptr<kit::Label> listNameLabel_;
  std::shared_ptr<kit::Button> listCellDelButton_;
};

class AddressBookViewController : public FatherViewController,
                                  public kit::SearchBarDelegate,
                                  public kit::TableViewDataSource,
                                  public kit::TableViewDelegate,
                                  public kit::GestureRecognizerDelegate {
 public:
  static constexpr const char* kHistoryKey = "addressBookArrayKey";
  static constexpr std::size_t kHistoryLength = 5;
  static constexpr std::size_t kManyMatches = 50;

  static void registerClass();
  AddressBookViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void applicationDidEnterBackground() override;

  void startRequest();
  void resetSerchBar();
  void listTableViwShow();
  void listTableViwHidden();
  void insertSearchOrBrowseHistory(const std::string& name);
  void delTheListAction(kit::Button& button);
  // The stored history of the signed-in user; nullopt when none is stored.
  std::optional<kit::Value> read() const;
  void write(const kit::Value& array);
  void clear();
  void tapbackGround();
  // The user-default key of the signed-in user's history.
  static std::string historyKey();

  // ---- search bar
  bool searchBarShouldBeginEditing(kit::SearchBar& bar) override;
  void searchBar_textDidChange(kit::SearchBar& bar, const std::string& text) override;
  void searchBarSearchButtonClicked(kit::SearchBar& bar) override;
  void searchBarCancelButtonClicked(kit::SearchBar& bar) override;

  // ---- tables
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 0.1; }
  double tableView_heightForFooterInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  void scrollViewWillBeginDragging(kit::ScrollView& scrollView) override;
  // Row taps reach the tables: the background tap refuses touches in a cell.
  bool gestureRecognizer_shouldReceiveTouch(kit::GestureRecognizer& recognizer, const kit::Touch& touch) override;

  const std::shared_ptr<kit::SearchBar>& searBar() const { return searBar_; }
  const std::shared_ptr<kit::TableView>& addressBookTab() const { return addressBookTab_; }
  const std::shared_ptr<kit::TableView>& searchHistoryTableView() const { return searchHistoryTableView_; }
  const kit::Value& jiluArray() const { return jiluArray_; }
  const kit::Value& searchHistoryArray() const { return searchHistoryArray_; }
  const std::string& searchKey() const { return searchKey_; }

 private:
  void showMatches();
  void reloadHistory();
  std::shared_ptr<AddressBookViewController> me();

  std::shared_ptr<kit::SearchBar> searBar_;
  std::shared_ptr<kit::TableView> addressBookTab_, searchHistoryTableView_;
  std::shared_ptr<kit::ImageView> emptyImgView_;
  std::shared_ptr<kit::Label> manyFooter_;
  kit::Value jiluArray_ = kit::Value::array();
  kit::Value searchHistoryArray_ = kit::Value::array();
  std::string searchKey_;
};
