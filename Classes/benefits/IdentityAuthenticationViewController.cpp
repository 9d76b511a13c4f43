#include "benefits/IdentityAuthenticationViewController.h"

#include "benefits/BenefitAccountExchange.h"
#include "benefits/BenefitAccountForm.h"
#include "benefits/BindingAccountViewController.h"
#include "foundation/TextForms.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

using Exchange = KTLOSealedFormExchange;

struct IdentityAuthenticationInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    namespace form = BenefitAccountForm;
    auto root = form::page();
    auto hint = form::hint(15, "为了您的账号安全，请输入已绑定的岚迅钱包账号的密码，验证通过后可绑定新的账号");
    auto caption = form::caption(70, "密码");
    auto field = form::field(70);
    field->setPlaceholder(std::string("已绑定的岚迅钱包密码"));
    auto button = form::button(140);
    for (const std::shared_ptr<kit::View>& view : std::initializer_list<std::shared_ptr<kit::View>>{hint, caption, field, button})
      root->addSubview(view);
    if (auto* screen = dynamic_cast<IdentityAuthenticationViewController*>(owner)) {
      screen->tishiLabel_ = hint;
      screen->contPasswordLabel_ = caption;
      screen->passwordTextField_ = field;
      screen->checkIDBtn_ = button;
    }
    return {root};
  }
};

void IdentityAuthenticationViewController::registerClass() {
  kit::registerNibScreen<IdentityAuthenticationViewController>("IdentityAuthenticationViewController", kNibName,
                                                               IdentityAuthenticationInterfaceFile::build);
}

std::shared_ptr<IdentityAuthenticationViewController> IdentityAuthenticationViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<IdentityAuthenticationViewController>(nibName);
}

IdentityAuthenticationViewController::IdentityAuthenticationViewController()
    : exchange_(BenefitAccountExchange::make()) {}

void IdentityAuthenticationViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void IdentityAuthenticationViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("验证"));
  std::weak_ptr<IdentityAuthenticationViewController> weak = selfAs<IdentityAuthenticationViewController>();
  if (auto button = checkIDBtn())
    BenefitAccountForm::styleSkinButton(*button, "验证身份", [weak] {
      if (auto screen = weak.lock()) screen->checkID();
    });
  if (auto label = tishiLabel()) label->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
  if (auto label = contPasswordLabel()) label->setTextColor(UIColorZuAdditions::colorWithHexString("#999999"));
  if (auto field = passwordTextField()) {
    field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
    field->setSecureTextEntry(true);
    field->setDelegate(selfAs<kit::TextFieldDelegate>());
    field->setReturnKeyType(kit::ReturnKeyType::Done);
  }
}

void IdentityAuthenticationViewController::checkID() {
  if (auto field = passwordTextField()) field->resignFirstResponder();
  if (BenefitAccountForm::blank(password_)) {
    Exchange::showToast(view(), std::string(kEmptyPassword), 1, 2);
    return;
  }
  tokenRequest();
}

void IdentityAuthenticationViewController::tokenRequest() { checkAccountRequest(); }

void IdentityAuthenticationViewController::checkAccountRequest() {
  auto self = selfAs<IdentityAuthenticationViewController>();
  BenefitAccountExchange::Call call{"kloIdentityVerify", "1120", "1121"};
  call.refusalStyle = 4;
  exchange_->start(
      self, call,
      [self] {
        return kit::format("purseAccount=%@&password=%@",
                           {kit::Value(self->purseAccount_.value_or("")), kit::Value(self->password_)});
      },
      [self](const kit::Value&) {
        if (auto* nav = self->navigationController())
          nav->pushViewController_animated(
              BindingAccountViewController::initWithNibName_bundle(BindingAccountViewController::kNibName, std::nullopt),
              true);
      });
}

void IdentityAuthenticationViewController::textFieldDidEndEditing(kit::TextField& field) { password_ = field.text(); }

bool IdentityAuthenticationViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}
