#pragma once
// "账号": the two benefit accounts of the signed-in employee, the shopping
// account ("岚迅账号") and the wallet ("岚迅钱包"), fetched anew
// ("getKtaccount") every time the page comes into view. An unbound row
// opens its binding screen; a bound shopping account only shows a toast
// (it is unbound on the personnel website), a bound wallet opens the
// identity check that guards a new binding.
//
// Made from the interface file "MyAccountsViewController" (the plain
// initialiser loads it). The accounts live only as long as the page. A
// running exchange holds the page until its reply. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class BenefitAccountExchange;

class MyAccountsViewController : public kit::ViewController,
                                 public kit::NibOwner,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate {
 public:
  static constexpr const char* kNibName = "MyAccountsViewController";
  static constexpr const char* kUnbound = "未绑定";
  static constexpr const char* kShoppingTitle = "岚迅账号";
  static constexpr const char* kWalletTitle = "岚迅钱包";
  static constexpr const char* kBoundShoppingFormat = "绑定KT购物账号为:\n %@";
  static constexpr const char* kWalletHint = "绑定岚迅钱包账号后可以领取电子餐券";
  static constexpr const char* kShoppingHint = "绑定岚迅账号后可以享受公司福利";
  // The build setting holding the personnel website's address (ends in "/").
  static constexpr const char* kPersonnelWebSetting = "PersonnelWebBase";

  static void registerClass();
  static std::shared_ptr<MyAccountsViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                          const std::optional<std::string>& bundle);
  MyAccountsViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void tokenRequest();
  void cheaksShoppingAccountRequest();

  // The footer text of a section for the accounts as they stand.
  std::string footerText(long section) const;
  static std::string unbindingHint();

  long numberOfSectionsInTableView(kit::TableView&) override { return 2; }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 47; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 15; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 85; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::string& KTShoppingAccount() const { return _KTShoppingAccount; }
  const std::optional<std::string>& walletAccount() const { return walletAccount_; }
  std::shared_ptr<kit::TableView> MyAccountsTab() const { return MyAccountsTab_; }

 private:
  friend struct MyAccountsInterfaceFile;
  void accountsArrived(const kit::Value& reply);

  std::string _KTShoppingAccount;
  std::optional<std::string> walletAccount_;
  std::shared_ptr<BenefitAccountExchange> exchange_;
  std::shared_ptr<kit::TableView> MyAccountsTab_;
};
