#pragma once
// The older password-only sign-in screen with the server switch (no "55"
// entry), for testing; nothing in the app opens it. Made from the
// interface file "DebugLoginViewController" or by class name. Main thread
// only; it owns its switch.
#include <memory>

#include "login/LoginViewController.h"

namespace kit {
class Label;
}  // namespace kit
class FuWuQiSwitch;

class DebugLoginViewController : public LoginViewController {
 public:
  static constexpr const char* kNibName = "DebugLoginViewController";

  static void registerClass();
  static std::shared_ptr<DebugLoginViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                          const std::optional<std::string>& bundle);

  void viewDidLoad() override;
  void selectedFuWuQiAction();

  std::shared_ptr<kit::Button> fuwuqiBtn() const { return fuwuqiBtn_.lock(); }
  std::shared_ptr<kit::Label> fuwuqiLabel() const { return fuwuqiLabel_.lock(); }
  const std::shared_ptr<FuWuQiSwitch>& fuWuQiSwitch() const { return switch_; }

 private:
  static kit::NibViews buildDebugInterfaceFile(kit::Object* owner);

  std::weak_ptr<kit::Button> fuwuqiBtn_;
  std::weak_ptr<kit::Label> fuwuqiLabel_;
  std::shared_ptr<FuWuQiSwitch> switch_;
};
