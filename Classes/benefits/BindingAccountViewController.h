#pragma once
// "餐劵绑定": binds a wallet account ("岚迅钱包") with its password on the
// server ("kloIdentityBind"). Opened from the accounts page for an unbound
// wallet, or on top of the identity check for a bound one; a binding the
// server confirms returns to the root of the navigation stack after
// 2 seconds.
//
// Made from the interface file "BindingAccountViewController". The typed
// password is kept in memory while the screen lives and travels only
// sealed. A running exchange, and the return after a binding, hold the
// screen. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Nib.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

class BenefitAccountExchange;

class BindingAccountViewController : public kit::ViewController, public kit::NibOwner, public kit::TextFieldDelegate {
 public:
  static constexpr const char* kNibName = "BindingAccountViewController";
  static constexpr int kAccountTag = 100001;
  static constexpr int kPasswordTag = 100002;
  static constexpr const char* kBoundFormat = "绑定餐劵账号为:\n %@";
  static constexpr double kReturnDelay = 2;

  static void registerClass();
  static std::shared_ptr<BindingAccountViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                              const std::optional<std::string>& bundle);
  BindingAccountViewController();

  void loadView() override;
  void viewDidLoad() override;

  void bindingAccount();
  void tokenRequest();
  void bindingCanJuanAccountRequest();
  // Pops the navigation stack to its root, animated.
  void popFatherVC();

  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;

  std::shared_ptr<kit::Button> configBtn() const { return configBtn_.lock(); }
  std::shared_ptr<kit::TextField> accountTextField() const { return accountTextField_.lock(); }
  std::shared_ptr<kit::TextField> passwordTextfield() const { return passwordTextfield_.lock(); }
  std::shared_ptr<kit::Label> tishiLabel() const { return tishiLabel_.lock(); }

 private:
  friend struct BindingAccountInterfaceFile;

  std::string account_, password_;
  std::shared_ptr<BenefitAccountExchange> exchange_;
  std::weak_ptr<kit::Button> configBtn_;
  std::weak_ptr<kit::TextField> accountTextField_, passwordTextfield_;
  std::weak_ptr<kit::Label> tishiLabel_, accountLabel_, contPassWordLabel_;
};
