#pragma once
// "领取福利券": the quarter's coupon claim. Checks the employee's bound
// shopping account ("getKtaccount"), shows what is left of the quarter's
// allowance ("residualAmount"), lets the employee pick how many coupons of
// each of eight face values to take, shows the running total and claims
// them in one "grantCoupon" request after a confirmation. The claim button
// takes touches only while 0 < total <= what is left.
//
// Opened by class name ("init") as a native function item. Requests hold
// the screen weakly. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "benefits/BenefitCell.h"
#include "foundation/Value.h"
#include "ui/AlertView.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class KTLOBaseRequest;

class BenefitViewController : public kit::ViewController,
                              public kit::TableViewDataSource,
                              public kit::TableViewDelegate,
                              public benefitBtnDelegate,
                              public kit::AlertViewDelegate {
 public:
  static constexpr const char* kTitle = "领取福利券";
  static constexpr const char* kPage = "3_福利券";
  static constexpr const char* kRemainPrefix = "本季度还剩余可领 ";
  static constexpr const char* kTotalPrefix = "当前已选中金额 ";
  static constexpr const char* kQuarterTip = "每季度可领取600元迅券";
  static constexpr int kRows = 8;
  static constexpr int kTagStep = 1001;
  static constexpr int kFaceValues[kRows] = {10, 20, 50, 100, 150, 200, 400, 500};

  static void registerClass();
  BenefitViewController();
  ~BenefitViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void checkBindAccount();
  void getYuee_errorMessagr(const kit::Value& errorCode, const kit::Value& errorMsg);
  void countBtnClick(kit::Button& button) override;
  void confirmTickets(kit::Button* button);
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  void changedBtnBackGroundColor();

  // The sum of count x face value over the selection; keys that are not a
  // row add nothing. Wide enough that no typed count wraps it.
  static long long checkBenefitCount(const std::map<std::string, std::string>& selection);
  // The deal: a pretty-printed JSON array of {"quality": count text,
  // "type": row + 1} in the selection's order.
  static std::string geeRequestStr(const std::map<std::string, std::string>& selection);
  static kit::AttributedString returnBackColorStrWithStr_tempStr_font(const std::string& prefix,
                                                                     const std::string& amount, double size);

  // ---- table
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return kRows; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 117; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 45; }
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;

  const std::shared_ptr<kit::TableView>& bebefitTab() const { return bebefitTab_; }
  const std::shared_ptr<kit::View>& getBoard() const { return getBoard_; }
  const std::shared_ptr<kit::Label>& retainCountLab() const { return retainCountLab_; }
  const std::shared_ptr<kit::Label>& currentCountLab() const { return currentCountLab_; }
  const std::shared_ptr<kit::Button>& getBenefitBtn() const { return getBenefitBtn_; }
  const std::map<std::string, std::string>& allTicketListDic() const { return allTicketListDic_; }
  const std::optional<std::string>& retainCountStr() const { return retainCountStr_; }
  const std::string& ktAccountStr() const { return ktAccountStr_; }
  const std::shared_ptr<kit::AlertView>& confirmAlert() const { return confirmAlert_; }

 private:
  std::shared_ptr<kit::View> makeHeader() const;
  long long retainCount() const;
  void setTotalLabel(long long total, bool spaced);
  void grantCoupon();
  void claimed(const std::shared_ptr<KTLOBaseRequest>& done);
  static kit::Value chainParams(const std::string& message);

  std::shared_ptr<kit::TableView> bebefitTab_;
  std::shared_ptr<kit::View> getBoard_;
  std::shared_ptr<kit::Label> retainCountLab_, currentCountLab_;
  std::shared_ptr<kit::ImageView> spelineIMg_;
  std::shared_ptr<kit::Button> getBenefitBtn_;
  std::map<std::string, std::string> allTicketListDic_;
  std::optional<std::string> retainCountStr_;
  std::optional<std::string> userNameStr_;
  std::string ktAccountStr_;
  std::vector<std::string> imageNames_;
  std::shared_ptr<kit::AlertView> confirmAlert_;
};
