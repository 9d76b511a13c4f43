#pragma once
// A test sign-in screen that nothing in the app opens: the sign-in screen's
// road (key, login, SMS step, 60 s count-down) with the server switch
// (fuwuqiBtn, fuwuqiLabel, "55" included). It reports unparsed replies of
// 101 to 103 with the code "0500", keeps its login button at 260 x 38
// centred, and at an account change clears less: the user's keys, and the
// skin setting as the login kind says; pictures and the function list stay.
//
// Made from the interface file "AutoNewLoginViewController" or by class
// name. Ownership and threads as NewLoginViewController; it also owns its
// switch.
#include <memory>

#include "login/NewLoginViewController.h"

class FuWuQiSwitch;

class AutoNewLoginViewController : public NewLoginViewController {
 public:
  static constexpr const char* kNibName = "AutoNewLoginViewController";
  static constexpr double kLoginButtonWidth = 260;
  static constexpr double kLoginButtonHeight = 38;

  static void registerClass();
  static std::shared_ptr<AutoNewLoginViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                            const std::optional<std::string>& bundle);

  void viewDidLoad() override;
  void selectedFuWuQiAction();

  std::shared_ptr<kit::Button> fuwuqiBtn() const { return fuwuqiBtn_.lock(); }
  std::shared_ptr<kit::Label> fuwuqiLabel() const { return fuwuqiLabel_.lock(); }
  const std::shared_ptr<FuWuQiSwitch>& fuWuQiSwitch() const { return switch_; }

 protected:
  std::string replyFailureCode(int pace) const override;
  kit::Rect loginButtonFrame(bool smsStep) const override;
  void clearPreviousUser(LoginKind kind) override;
  std::shared_ptr<LoginAnimationView> makeCircleView(const kit::Rect& frame) const override;

 private:
  static kit::NibViews buildInterfaceFile(kit::Object* owner);

  std::weak_ptr<kit::Button> fuwuqiBtn_;
  std::weak_ptr<kit::Label> fuwuqiLabel_;
  std::shared_ptr<FuWuQiSwitch> switch_;
};
