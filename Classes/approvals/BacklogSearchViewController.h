#pragma once
// Search of the to-do list by the applicant's ERP account: the keyboard's
// search key sends "queryTaskListSaf" with the keyword as typed (a keyword
// of blanks sends nothing) and the result list below the bar shows what
// comes back; a tapped result opens the approval detail, which pages
// through the results. "取消" dismisses the screen.
//
// Only the newest search fills the list: the reply of an older search that
// arrives after a newer one was sent is dropped.
//
// Made from the interface file "BacklogSearchViewController"; presented at
// the root of its own navigation controller. Shared; request blocks hold
// it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "approvals/blSearchListPageDeleGate.h"
#include "foundation/Value.h"
#include "ui/Nib.h"
#include "ui/SearchBar.h"
#include "ui/ViewController.h"

class BLSearchListPage;

class BacklogSearchViewController : public kit::ViewController,
                                    public kit::NibOwner,
                                    public kit::SearchBarDelegate,
                                    public blSearchListPageDeleGate {
 public:
  static constexpr const char* kNibName = "BacklogSearchViewController";
  static constexpr const char* kMessage = "queryTaskListSaf";
  static constexpr const char* kEmptyReplyText = "请求失败，服务器响应超时,错误码1411";
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误码1410";
  static constexpr const char* kNoResultText = "亲,暂无此人申请";
  static constexpr double kListTop = 70;

  static void registerClass();
  static std::shared_ptr<BacklogSearchViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                            const std::optional<std::string>& bundle);
  BacklogSearchViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void createBlSearchPage();
  void canclePage();
  void searchBarSearchButtonClicked(kit::SearchBar& bar) override;
  void searchBLListWitKeyWord(const std::string& keyword);
  void allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) override;
  void goDetailPageWithRIDSArry_index(const kit::Value& items, long index);

  const std::shared_ptr<kit::SearchBar>& backLogSearchBar() const { return searchBar_; }
  const kit::Value& searchResultArry() const { return results_; }
  const std::shared_ptr<BLSearchListPage>& searchListPage() const { return listPage_; }

 private:
  void receive(const kit::Value& reply);

  std::shared_ptr<kit::SearchBar> searchBar_;
  kit::Value results_ = kit::Value::array();
  std::shared_ptr<BLSearchListPage> listPage_;
  // Counts searches; only the newest one's reply is used.
  unsigned searchGeneration_ = 0;
};
