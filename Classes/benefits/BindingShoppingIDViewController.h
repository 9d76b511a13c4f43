#pragma once
// "购物账号绑定": binds a shopping account by its name alone ("boundAccount"),
// without signing in to the account service. A binding the server
// confirms returns to the root of the navigation stack after 2 seconds.
//
// Made from the interface file "BindingShoppingIDViewController". A
// running exchange, and the return after a binding, hold the screen. Main
// thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Nib.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class Label;
class TextView;
}  // namespace kit

class BenefitAccountExchange;

class BindingShoppingIDViewController : public kit::ViewController,
                                        public kit::NibOwner,
                                        public kit::TextFieldDelegate {
 public:
  static constexpr const char* kNibName = "BindingShoppingIDViewController";
  static constexpr const char* kBoundFormat = "绑定KT购物账号为:\n %@";
  static constexpr double kReturnDelay = 2;

  static void registerClass();
  static std::shared_ptr<BindingShoppingIDViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  BindingShoppingIDViewController();

  void loadView() override;
  void viewDidLoad() override;

  void bindingShopID();
  void tokenRequest();
  void bindingShoppingAccountRequest();
  void popFatherVC();

  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;

  const std::string& ktShoppingAccount() const { return _ktShoppingAccount; }
  std::shared_ptr<kit::TextField> accountTextField() const { return accountTextField_.lock(); }
  std::shared_ptr<kit::Button> configBtn() const { return configBtn_.lock(); }
  std::shared_ptr<kit::TextView> tishiTextView() const { return tishiTextView_.lock(); }
  std::shared_ptr<kit::Label> messageLabel() const { return messageLabel_.lock(); }

 private:
  friend struct BindingShoppingIDInterfaceFile;

  std::string _ktShoppingAccount;
  std::shared_ptr<BenefitAccountExchange> exchange_;
  std::weak_ptr<kit::TextField> accountTextField_;
  std::weak_ptr<kit::Button> configBtn_;
  std::weak_ptr<kit::TextView> tishiTextView_;
  std::weak_ptr<kit::Label> messageLabel_;
};
