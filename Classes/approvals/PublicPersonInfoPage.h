#pragma once
// An approver's card: photo and name in the header, then department,
// position, account, mobile and e-mail. A valid mobile starts a call
// through the telephone address (the system asks first); a valid e-mail
// prepares a mail asking for the approval. The opener sets `erpStr`.
//
// Made from the interface file "PublicPersonInfoPage"; shared; request
// blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/MessageComposer.h"
#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class PublicPersonInfoPage : public kit::ViewController,
                             public kit::NibOwner,
                             public kit::TableViewDataSource,
                             public kit::TableViewDelegate,
                             public kit::MailComposeViewControllerDelegate {
 public:
  static constexpr const char* kNibName = "PublicPersonInfoPage";
  static constexpr const char* kMessage = "getUserErpNoManager";
  static constexpr const char* kEmptyReplyText = "请求失败，服务器响应超时,错误码1415";
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误码1414";
  static constexpr const char* kNoRecordText = "暂无数据,请稍后重试";
  static constexpr const char* kNoAccountText = "你还没有设置邮箱账号呢~";
  static constexpr const char* kCannotMailText = "本设备好像不能发送邮件哦~";
  static constexpr double kHeaderHeight = 135;

  static void registerClass();
  static std::shared_ptr<PublicPersonInfoPage> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                     const std::optional<std::string>& bundle);
  PublicPersonInfoPage();

  void loadView() override;
  void viewDidLoad() override;

  void getLeaderDetailInfo();
  static bool isAPhoneNumber(const std::string& value);
  static bool isValidateEmail(const std::string& value);
  void makeCallWithPhoneNumber(const std::string& number);
  void openMail(const std::string& address);
  void mail(const std::string& address);

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 5; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) override {
    return indexPath.row == 0 ? 90 : 60;
  }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return kHeaderHeight; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 0; }
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void mailComposeController_didFinishWithResult_error(kit::MailComposeViewController& controller,
                                                       kit::MailComposeResult result,
                                                       const std::optional<std::string>& error) override;

  const std::string& erpStr() const { return erpStr_; }
  void setErpStr(std::string erp) { erpStr_ = std::move(erp); }
  const kit::Value& detailInfoDic() const { return detailInfoDic_; }

  std::shared_ptr<kit::TableView> personalDetailInfoTab;  // outlet of the interface file

 private:
  void receive(const kit::Value& reply);
  std::shared_ptr<kit::View> headerView();
  std::string valueOfRow(long row) const;

  std::string erpStr_;
  kit::Value detailInfoDic_;  // nil until the record arrives
  std::shared_ptr<kit::View> header_;
};
