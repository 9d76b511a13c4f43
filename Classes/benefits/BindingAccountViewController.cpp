#include "benefits/BindingAccountViewController.h"

#include "benefits/BenefitAccountExchange.h"
#include "benefits/BenefitAccountForm.h"
#include "foundation/Dispatch.h"
#include "foundation/TextForms.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

using Exchange = KTLOSealedFormExchange;

struct BindingAccountInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    namespace form = BenefitAccountForm;
    auto root = form::page();
    auto hint = form::hint(15, "绑定岚迅钱包账号后可以领取电子餐券，请输入岚迅钱包的账号和密码");
    auto accountCaption = form::caption(70, "账号");
    auto account = form::field(70);
    auto passwordCaption = form::caption(125, "密码");
    auto password = form::field(125);
    auto button = form::button(195);
    for (const std::shared_ptr<kit::View>& view : std::initializer_list<std::shared_ptr<kit::View>>{
             hint, accountCaption, account, passwordCaption, password, button})
      root->addSubview(view);
    if (auto* screen = dynamic_cast<BindingAccountViewController*>(owner)) {
      screen->tishiLabel_ = hint;
      screen->accountLabel_ = accountCaption;
      screen->accountTextField_ = account;
      screen->contPassWordLabel_ = passwordCaption;
      screen->passwordTextfield_ = password;
      screen->configBtn_ = button;
    }
    return {root};
  }
};

void BindingAccountViewController::registerClass() {
  kit::registerNibScreen<BindingAccountViewController>("BindingAccountViewController", kNibName,
                                                       BindingAccountInterfaceFile::build);
}

std::shared_ptr<BindingAccountViewController> BindingAccountViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BindingAccountViewController>(nibName);
}

BindingAccountViewController::BindingAccountViewController() : exchange_(BenefitAccountExchange::make()) {}

void BindingAccountViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void BindingAccountViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("餐劵绑定"));
  std::weak_ptr<BindingAccountViewController> weak = selfAs<BindingAccountViewController>();
  if (auto button = configBtn())
    BenefitAccountForm::styleSkinButton(*button, "绑 定", [weak] {
      if (auto screen = weak.lock()) screen->bindingAccount();
    });
  for (const auto& label : {tishiLabel_.lock(), accountLabel_.lock(), contPassWordLabel_.lock()})
    if (label) label->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
  auto delegate = selfAs<kit::TextFieldDelegate>();
  if (auto field = accountTextField()) {
    field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
    field->setTag(kAccountTag);
    field->setReturnKeyType(kit::ReturnKeyType::Done);
    field->setPlaceholder(std::string("邮箱/手机号"));
    field->setDelegate(delegate);
  }
  if (auto field = passwordTextfield()) {
    field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
    field->setDelegate(delegate);
    field->setTag(kPasswordTag);
    field->setSecureTextEntry(true);
    field->setReturnKeyType(kit::ReturnKeyType::Done);
    field->setPlaceholder(std::string("岚迅钱包密码"));
  }
}

void BindingAccountViewController::bindingAccount() {
  if (auto field = accountTextField()) field->resignFirstResponder();
  if (auto field = passwordTextfield()) field->resignFirstResponder();
  if (BenefitAccountForm::blank(account_)) {
    Exchange::showToast(view(), std::string("账号不能为空"), 1, 2);
    return;
  }
  if (BenefitAccountForm::blank(password_)) {
    Exchange::showToast(view(), std::string("密码不能为空"), 1, 2);
    return;
  }
  tokenRequest();
}

void BindingAccountViewController::tokenRequest() { bindingCanJuanAccountRequest(); }

void BindingAccountViewController::bindingCanJuanAccountRequest() {
  auto self = selfAs<BindingAccountViewController>();
  BenefitAccountExchange::Call call{"kloIdentityBind", "1116", "1117"};
  call.otherErrorCode = "1116";
  call.refusalStyle = 4;
  call.tokenRefusalShown = true;
  // The account as it was when the binding was asked for, for the toast.
  const std::string account = account_;
  exchange_->start(
      self, call,
      [self] {
        return kit::format("purseAccount=%@&password=%@", {kit::Value(self->account_), kit::Value(self->password_)});
      },
      [self, account](const kit::Value&) {
        Exchange::showToast(self->view(), kit::format(kBoundFormat, {kit::Value(account)}), 4, 2);
        kit::DispatchQueue::main().asyncAfter(kReturnDelay, [self] { self->popFatherVC(); });
      });
}

void BindingAccountViewController::popFatherVC() {
  if (auto* nav = navigationController()) nav->popToRootViewControllerAnimated(true);
}

void BindingAccountViewController::textFieldDidEndEditing(kit::TextField& field) {
  if (field.tag() == kAccountTag)
    account_ = field.text();
  else
    password_ = field.text();
}

bool BindingAccountViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}
