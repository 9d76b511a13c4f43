#pragma once
// "验证": guards a new binding of the wallet account. The employee types the
// password of the bound wallet account (`purseAccount`, handed in by the
// accounts page); the server checks it ("kloIdentityVerify") and only then
// the wallet binding opens on top.
//
// Made from the interface file "IdentityAuthenticationViewController". The
// typed password is kept in memory while the screen lives and travels only
// sealed. A running exchange holds the screen. Main thread only.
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

class IdentityAuthenticationViewController : public kit::ViewController,
                                             public kit::NibOwner,
                                             public kit::TextFieldDelegate {
 public:
  static constexpr const char* kNibName = "IdentityAuthenticationViewController";
  static constexpr const char* kEmptyPassword = "密码不能为空或空格";

  static void registerClass();
  static std::shared_ptr<IdentityAuthenticationViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  IdentityAuthenticationViewController();

  void loadView() override;
  void viewDidLoad() override;

  void checkID();
  void tokenRequest();
  void checkAccountRequest();

  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;

  const std::optional<std::string>& purseAccount() const { return purseAccount_; }
  void setPurseAccount(std::optional<std::string> account) { purseAccount_ = std::move(account); }
  std::shared_ptr<kit::Label> tishiLabel() const { return tishiLabel_.lock(); }
  std::shared_ptr<kit::Label> contPasswordLabel() const { return contPasswordLabel_.lock(); }
  std::shared_ptr<kit::TextField> passwordTextField() const { return passwordTextField_.lock(); }
  std::shared_ptr<kit::Button> checkIDBtn() const { return checkIDBtn_.lock(); }

 private:
  friend struct IdentityAuthenticationInterfaceFile;

  std::optional<std::string> purseAccount_;
  std::string password_;
  std::shared_ptr<BenefitAccountExchange> exchange_;
  std::weak_ptr<kit::Label> tishiLabel_, contPasswordLabel_;
  std::weak_ptr<kit::TextField> passwordTextField_;
  std::weak_ptr<kit::Button> checkIDBtn_;
};
