#pragma once
// The approval detail: one request's basic information, business
// information and business sub-tables ("基本信息", "业务信息", "业务明细"),
// its approval or rejection (with an opinion) from the bottom bar, a
// sub-table opened in BLSubDetailPage, and, when opened with a list of
// to-do items and an index, a horizontal swipe to the previous or next
// item. After a successful submission it drops the item from its own copy
// of the list and pops itself 1.5 s later; it tells its opener nothing.
//
// Openers set either `reqID` (a push or a to-do message) or `tempBLArry`
// and `index` (the lists), by setter or setValue_forKey, before it loads.
// Only the newest detail request may fill the screen, so a quick second
// swipe never shows one item's sections under another's buttons; a later
// successful load takes the error placeholder away; an opinion goes with
// its own rejection only.
//
// Made from the interface file "BLDetailViewController". Shared; its
// request blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class Control;
class GestureRecognizer;
}  // namespace kit

class BLDetailViewController : public kit::ViewController,
                               public kit::NibOwner,
                               public kit::TableViewDataSource,
                               public kit::TableViewDelegate {
 public:
  static constexpr const char* kNibName = "BLDetailViewController";
  static constexpr const char* kDetailMessage = "getApplicationDetail";
  static constexpr const char* kReuseIdentifier = "useforrxtra";
  static constexpr int kPlaceholderTag = 198712;
  static constexpr double kBarHeight = 55;
  static constexpr double kPopDelay = 1.5;
  static constexpr double kTurnDuration = 0.7;
  static constexpr const char* kBasicSection = "基本信息";
  static constexpr const char* kBusinessSection = "业务信息";
  static constexpr const char* kSubListKey = "subList";
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误1400";
  static constexpr const char* kEmptyReplyText = "请求失败，服务器响应超时,错误1401";
  static constexpr const char* kFirstItemText = "当前已经是第一条了";
  static constexpr const char* kLastItemText = "当前是最后一条了";

  static void registerClass();
  static std::shared_ptr<BLDetailViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                        const std::optional<std::string>& bundle);
  BLDetailViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void getBLDetailInfoWith(const std::optional<std::string>& reqId);
  void passBLWithBlIDStr_status(const std::optional<std::string>& reqId, const std::string& status);
  void passBtnClick(kit::Control* sender);
  void refuseBtnClick(kit::Control* sender);
  void turnPage(kit::GestureRecognizer& recognizer);
  // Reloads the shown item's detail (the argument is not used).
  void reloadTabWithDeleteRqId(const kit::Value& ignored);
  void showErrorPage(const std::optional<std::string>& message);
  void backPage();
  // The measured height of the text in the system font of that size within
  // the width, plus 40; a nil text measures 0.
  static double heightForString_fontSize_andWidth(const std::optional<std::string>& text, double fontSize,
                                                  double width);

  // ---- table
  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override { return 30; }
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  // ---- state
  const std::optional<std::string>& reqID() const { return reqID_; }
  void setReqID(std::optional<std::string> id) { reqID_ = std::move(id); }
  const kit::Value& tempBLArry() const { return tempBLArry_; }
  void setTempBLArry(kit::Value items) { tempBLArry_ = items.isArray() ? std::move(items) : kit::Value::array(); }
  long index() const { return index_; }
  void setIndex(long index) { index_ = index; }
  bool mesType() const { return mesType_; }
  const kit::Value& detailDic() const { return detailDic_; }
  const std::optional<std::string>& refuseReasonStr() const { return refuseReasonStr_; }
  // The id of the item shown: tempBLArry[index]'s when the list is not empty, else reqID.
  std::optional<std::string> currentReqId() const;

  // ---- outlets (from the interface file)
  std::shared_ptr<kit::TableView> backLogTab;
  std::shared_ptr<kit::View> controlBoard;
  std::shared_ptr<kit::Button> passBtn;
  std::shared_ptr<kit::Button> refuseBtn;

 private:
  // Section titles in display order, as many as detailDic holds.
  std::vector<std::string> sectionTitles() const;
  const kit::Value& labelsOf(long section) const;
  const kit::Value& valuesOf(long section) const;
  std::optional<std::string> rowText(kit::IndexPath indexPath) const;
  void receiveDetail(const kit::Value& reply);
  void receiveSubmission(const std::optional<std::string>& reqId, const kit::Value& reply);
  void submit(const std::optional<std::string>& reqId, const std::string& status, const std::string& comments);
  std::shared_ptr<BLDetailViewController> selfScreen() { return selfAs<BLDetailViewController>(); }

  std::optional<std::string> reqID_;
  kit::Value tempBLArry_ = kit::Value::array();
  long index_ = 0;
  bool mesType_ = false;
  kit::Value detailDic_;
  std::optional<std::string> refuseReasonStr_;
  // Counts detail requests; only the newest one's reply is shown.
  unsigned detailGeneration_ = 0;
};
