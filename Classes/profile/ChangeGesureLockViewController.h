#pragma once
// "设置手势密码" from the gesture-lock management page: the user draws a new
// gesture twice. The first drawing waits in "localPswTemp" and the confirmed
// one becomes "localPsw", both in the salted one-way form the lock page
// checks; "重新绘制手势密码" forgets the current gesture lock at once. Shown
// modally inside its own navigation controller; it dismisses itself after a
// confirmed gesture or by its back button. Main thread only; the screen is
// its grid's delegate.
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/GestureLockView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ViewController.h"

class ChangeGesureLockViewController : public kit::ViewController, public kit::GestureLockViewDelegate {
 public:
  static constexpr int kRedrawButtonTag = 11101;
  static constexpr std::size_t kMinimumNodes = 4;

  ChangeGesureLockViewController();
  std::string className() const override { return "ChangeGesureLockViewController"; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void gestureLockView_didEndWithPasscode(kit::GestureLockView& view, const std::string& passcode) override;
  // The redraw button: the lock and the pending drawing forgotten.
  void resetPsw();
  // The bar's back button.
  void back();

  const std::shared_ptr<kit::GestureLockView>& lockView() const { return lockView_; }
  const std::shared_ptr<kit::Label>& tipsLab() const { return tipsLab_; }
  const std::shared_ptr<kit::Button>& redrawButton() const { return redrawButton_; }

 private:
  void placeRedrawButton();
  void showTip(const std::string& text, double fontSize, double alpha);

  std::shared_ptr<kit::ImageView> background_;
  std::shared_ptr<kit::GestureLockView> lockView_;
  std::shared_ptr<kit::Label> tipsLab_;
  std::shared_ptr<kit::Button> redrawButton_;
};
