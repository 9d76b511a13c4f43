#pragma once
// The approval steps of one of the user's own applications, in the order
// the server sends them ("myApproveListSaf"): each step's name, approver
// and when it was done; the pending step reads "等待处理" and its approver's
// name opens that person's card. The opener sets `reqID` (by key too) and
// the title.
//
// Made from the interface file "BLTimeLineViewController"; shared; request
// blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class AttributedString;
class GestureRecognizer;
class Label;
}  // namespace kit

class BLTimeLineViewController : public kit::ViewController,
                                 public kit::NibOwner,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate {
 public:
  static constexpr const char* kNibName = "BLTimeLineViewController";
  static constexpr const char* kMessage = "myApproveListSaf";
  static constexpr const char* kEmptyReplyText = "请求失败，服务器响应超时,错误码1413";
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误码1412";
  static constexpr const char* kNoStepsText = "暂无数据,请稍后重试";
  static constexpr const char* kPendingText = "等待处理";
  static constexpr double kRowHeight = 60;

  static void registerClass();
  static std::shared_ptr<BLTimeLineViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                         const std::optional<std::string>& bundle);
  BLTimeLineViewController();

  void loadView() override;
  void viewDidLoad() override;
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  void getMineHistoryDataArryWithReqID(const std::optional<std::string>& reqId);
  void tapLeaderName(kit::GestureRecognizer& tap);
  kit::AttributedString nameStr_title(const std::string& name, const std::string& title) const;

  long tableView_numberOfRowsInSection(kit::TableView&, long) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return kRowHeight; }

  const std::optional<std::string>& reqID() const { return reqID_; }
  void setReqID(std::optional<std::string> id) { reqID_ = std::move(id); }
  const kit::Value& timeLineDataArry() const { return steps_; }

  std::shared_ptr<kit::TableView> blTimeLineTab;  // outlet of the interface file

 private:
  void receive(const kit::Value& reply);

  std::optional<std::string> reqID_;
  kit::Value steps_ = kit::Value::array();
};
