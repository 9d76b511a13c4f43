#include "benefits/MyAccountsViewController.h"

#include "benefits/BenefitAccountExchange.h"
#include "benefits/BindingAccountViewController.h"
#include "benefits/BindingKTShoppingAccountTableViewController.h"
#include "benefits/IdentityAuthenticationViewController.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"

using Exchange = KTLOSealedFormExchange;

namespace {

constexpr const char* kCellIdentifier = "accountsuse";
constexpr const char* kUnbindFront = "如需解绑，请使用电脑登陆";
constexpr const char* kUnbindBack =
    "进入“人事管理 - 员工福利 - 员工福利劵解绑“进行解绑，只有一次申请解绑的机会,请大家慎重使用。";

std::optional<std::string> textIn(const kit::Value& content, const char* key) {
  const kit::Value& value = content[key];
  if (value.isNil() || value.isNull()) return std::nullopt;
  return value.isString() ? value.asString() : kit::describe(value);
}

}  // namespace

struct MyAccountsInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    const auto& device = kit::DeviceProfile::current();
    const double w = device.screenWidth(), h = device.screenHeight() - 64;
    auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
    root->setBackgroundColor(UIColorZuAdditions::colorWithHexString("#f4f4f4"));
    auto table = std::make_shared<kit::TableView>(kit::Rect(0, 0, w, h), kit::TableViewStyle::Grouped);
    table->setBackgroundColor(kit::Color::clear());
    table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
    root->addSubview(table);
    if (auto* screen = dynamic_cast<MyAccountsViewController*>(owner)) screen->MyAccountsTab_ = table;
    return {root};
  }
};

void MyAccountsViewController::registerClass() {
  kit::registerNibScreen<MyAccountsViewController>("MyAccountsViewController", kNibName,
                                                   MyAccountsInterfaceFile::build);
}

std::shared_ptr<MyAccountsViewController> MyAccountsViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<MyAccountsViewController>(nibName);
}

MyAccountsViewController::MyAccountsViewController() : exchange_(BenefitAccountExchange::make()) {}

void MyAccountsViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void MyAccountsViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  _KTShoppingAccount.clear();
  setTitle(std::string("账号"));
  if (MyAccountsTab_) {
    auto self = selfAs<MyAccountsViewController>();
    MyAccountsTab_->setDataSource(self);
    MyAccountsTab_->setDelegate(self);
  }
}

void MyAccountsViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  tokenRequest();
}

void MyAccountsViewController::tokenRequest() { cheaksShoppingAccountRequest(); }

void MyAccountsViewController::cheaksShoppingAccountRequest() {
  auto self = selfAs<MyAccountsViewController>();
  exchange_->start(
      self, {"getKtaccount", "1112", "1113"},
      [] {
        return kit::format("userName=%@", {kit::UserDefaults::standardUserDefaults().objectForKey("userName")});
      },
      [self](const kit::Value& reply) { self->accountsArrived(reply); });
}

void MyAccountsViewController::accountsArrived(const kit::Value& reply) {
  const kit::Value& content = reply["content"];
  if (auto shopping = textIn(content, "ktAccount")) _KTShoppingAccount = *shopping;
  if (auto wallet = textIn(content, "lxzhAccount")) walletAccount_ = wallet;
  if (MyAccountsTab_) MyAccountsTab_->reloadData();
}

std::string MyAccountsViewController::unbindingHint() {
  return std::string(kUnbindFront) + kit::BuildSettings::get(kPersonnelWebSetting) + kUnbindBack;
}

std::string MyAccountsViewController::footerText(long section) const {
  if (section == 1) return kWalletHint;
  return _KTShoppingAccount.empty() ? kShoppingHint : unbindingHint();
}

std::shared_ptr<kit::TableViewCell> MyAccountsViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) {
    cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Value1, kCellIdentifier);
    cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
    cell->textLabel()->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(14));
    cell->detailTextLabel()->setTextColor(UIColorZuAdditions::colorWithHexString("#999999"));
    cell->detailTextLabel()->setFont(kit::Font::systemFontOfSize(14));
  }
  const bool shopping = indexPath.section == 0;
  const std::optional<std::string> account = shopping ? std::optional<std::string>(_KTShoppingAccount) : walletAccount_;
  cell->textLabel()->setText(std::string(shopping ? kShoppingTitle : kWalletTitle));
  cell->detailTextLabel()->setText(account && !account->empty() ? *account : std::string(kUnbound));
  return cell;
}

std::shared_ptr<kit::View> MyAccountsViewController::tableView_viewForFooterInSection(kit::TableView&, long section) {
  const double w = kit::DeviceProfile::current().screenWidth();
  auto footer = std::make_shared<kit::View>(kit::Rect(0, 0, w, 30));
  footer->setBackgroundColor(kit::Color::clear());
  auto label = std::make_shared<kit::Label>(kit::Rect(10, 5, w - 20, 20));
  label->setFont(kit::Font::systemFontOfSize(13));
  label->setTextColor(UIColorZuAdditions::colorWithHexString("#999999"));
  label->setNumberOfLines(0);
  label->setText(footerText(section));
  label->sizeToFit();
  footer->addSubview(label);
  return footer;
}

void MyAccountsViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  auto cell = tableView.cellForRowAtIndexPath(indexPath);
  const std::string shown = cell ? cell->detailTextLabel()->text() : std::string(kUnbound);
  auto* nav = navigationController();
  if (indexPath.section == 0) {
    if (shown == kUnbound) {
      if (nav) nav->pushViewController_animated(kit::ViewController::make<BindingKTShoppingAccountTableViewController>(), true);
    } else {
      Exchange::showToast(view(), kit::format(kBoundShoppingFormat, {kit::Value(_KTShoppingAccount)}), 4);
    }
    return;
  }
  if (shown == kUnbound) {
    if (nav)
      nav->pushViewController_animated(
          BindingAccountViewController::initWithNibName_bundle(BindingAccountViewController::kNibName, std::nullopt),
          true);
    return;
  }
  auto check = IdentityAuthenticationViewController::initWithNibName_bundle(
      IdentityAuthenticationViewController::kNibName, std::nullopt);
  check->setPurseAccount(walletAccount_);
  if (nav) nav->pushViewController_animated(check, true);
}
