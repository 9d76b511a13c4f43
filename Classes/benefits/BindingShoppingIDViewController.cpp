#include "benefits/BindingShoppingIDViewController.h"

#include "benefits/BenefitAccountExchange.h"
#include "benefits/BenefitAccountForm.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Dispatch.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TextView.h"

using Exchange = KTLOSealedFormExchange;

struct BindingShoppingIDInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    namespace form = BenefitAccountForm;
    auto root = form::page();
    auto message = form::caption(20, "账号");
    auto field = form::field(20);
    const double w = kit::DeviceProfile::current().screenWidth();
    auto tips = std::make_shared<kit::TextView>(kit::Rect(15, 70, w - 30, 60));
    tips->setFont(kit::Font::systemFontOfSize(13));
    tips->setEditable(false);
    tips->setText(std::string("请输入您的岚迅购物账号，绑定后福利券将发放到该账号。"));
    auto button = form::button(145);
    for (const std::shared_ptr<kit::View>& view : std::initializer_list<std::shared_ptr<kit::View>>{message, field, tips, button})
      root->addSubview(view);
    if (auto* screen = dynamic_cast<BindingShoppingIDViewController*>(owner)) {
      screen->messageLabel_ = message;
      screen->accountTextField_ = field;
      screen->tishiTextView_ = tips;
      screen->configBtn_ = button;
    }
    return {root};
  }
};

void BindingShoppingIDViewController::registerClass() {
  kit::registerNibScreen<BindingShoppingIDViewController>("BindingShoppingIDViewController", kNibName,
                                                          BindingShoppingIDInterfaceFile::build);
}

std::shared_ptr<BindingShoppingIDViewController> BindingShoppingIDViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BindingShoppingIDViewController>(nibName);
}

BindingShoppingIDViewController::BindingShoppingIDViewController() : exchange_(BenefitAccountExchange::make()) {}

void BindingShoppingIDViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void BindingShoppingIDViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("购物账号绑定"));
  std::weak_ptr<BindingShoppingIDViewController> weak = selfAs<BindingShoppingIDViewController>();
  if (auto button = configBtn())
    BenefitAccountForm::styleSkinButton(*button, "绑 定", [weak] {
      if (auto screen = weak.lock()) screen->bindingShopID();
    });
  if (auto label = messageLabel()) label->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
  if (auto tips = tishiTextView()) tips->setTextColor(UIColorZuAdditions::colorWithHexString("#999999"));
  if (auto field = accountTextField()) {
    field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
    field->setDelegate(selfAs<kit::TextFieldDelegate>());
    field->setReturnKeyType(kit::ReturnKeyType::Done);
  }
}

void BindingShoppingIDViewController::bindingShopID() {
  if (auto field = accountTextField()) field->resignFirstResponder();
  if (BenefitAccountForm::blank(_ktShoppingAccount)) {
    Exchange::showToast(view(), std::string("账号不能为空"), 1, 2);
    return;
  }
  tokenRequest();
}

void BindingShoppingIDViewController::tokenRequest() { bindingShoppingAccountRequest(); }

void BindingShoppingIDViewController::bindingShoppingAccountRequest() {
  auto self = selfAs<BindingShoppingIDViewController>();
  BenefitAccountExchange::Call call{"boundAccount", "0800", "0801"};
  call.refusalStyle = 4;
  const std::string account = _ktShoppingAccount;
  exchange_->start(
      self, call,
      [self] {
        return kit::format("userName=%@&ktAccount=%@",
                           {kit::UserDefaults::standardUserDefaults().objectForKey("userName"),
                            kit::Value(self->_ktShoppingAccount)});
      },
      [self, account](const kit::Value&) {
        Exchange::showToast(self->view(), kit::format(kBoundFormat, {kit::Value(account)}), 4, 2);
        kit::DispatchQueue::main().asyncAfter(kReturnDelay, [self] { self->popFatherVC(); });
      });
}

void BindingShoppingIDViewController::popFatherVC() {
  if (auto* nav = navigationController()) nav->popToRootViewControllerAnimated(true);
}

void BindingShoppingIDViewController::textFieldDidEndEditing(kit::TextField& field) {
  _ktShoppingAccount = field.text();
}

bool BindingShoppingIDViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}
