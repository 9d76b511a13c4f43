#pragma once
// One business sub-table of an approval request as a grid: the column
// titles ("subHeadColumns" split at "||") and one row per record of
// "getApplicationSubDetail" (page 1 only, at most 200 records), in a
// scroll view whose height grows with the records.
//
// Pushed by the approval detail, which sets resIDStr, the title and
// subKeyDic first. Made from the interface file "BLSubDetailPage".
// Shared; its request blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "ui/Nib.h"
#include "ui/ViewController.h"

namespace kit {
class ScrollView;
}

class BLSubDetailPage : public kit::ViewController, public kit::NibOwner {
 public:
  static constexpr const char* kNibName = "BLSubDetailPage";
  static constexpr const char* kMessage = "getApplicationSubDetail";
  static constexpr std::size_t kMaximumRecords = 200;
  static constexpr const char* kFailedText = "请求失败，服务器响应超时";
  static constexpr const char* kTooManyText = "子表数目超过200,可前往PC查看更多信息哦";
  static constexpr const char* kNoRecordsText = "暂无数据,请稍后重试";

  static void registerClass();
  static std::shared_ptr<BLSubDetailPage> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                 const std::optional<std::string>& bundle);
  BLSubDetailPage();

  void loadView() override;
  void viewDidLoad() override;

  void getMineHistoryDataArryWithReqID(const std::optional<std::string>& reqId);
  void createUI();
  void chageBaseScrollContentSizeWithCount(long count);

  const std::optional<std::string>& resIDStr() const { return resIDStr_; }
  void setResIDStr(std::optional<std::string> id) { resIDStr_ = std::move(id); }
  const kit::Value& subKeyDic() const { return subKeyDic_; }
  void setSubKeyDic(kit::Value entry) { subKeyDic_ = std::move(entry); }
  const std::vector<std::string>& tabHeaderArry() const { return tabHeaderArry_; }
  const std::vector<std::vector<std::string>>& tabDetailArry() const { return tabDetailArry_; }
  std::shared_ptr<kit::ScrollView> blSubScrolview() const { return blSubScrolview_.lock(); }
  void setBlSubScrolview(const std::shared_ptr<kit::ScrollView>& view) { blSubScrolview_ = view; }

 private:
  void receiveRecords(const kit::Value& reply);

  std::optional<std::string> resIDStr_;
  kit::Value subKeyDic_;
  std::vector<std::string> tabHeaderArry_;
  std::vector<std::vector<std::string>> tabDetailArry_;
  std::weak_ptr<kit::ScrollView> blSubScrolview_;
};
