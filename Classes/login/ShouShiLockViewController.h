#pragma once
// The gesture screen: sets a new gesture (drawn twice) when none is set,
// and checks the gesture when one is. Made with a plain init (or by the
// class registry as "ShouShiLockViewController"); the caller wraps it in a
// navigation controller and presents it. It closes itself once a gesture
// is set or drawn correctly; otherwise it stays until the session ends.
//
// Wrong tries share the lock page's count ("errorLockCount"); a correct
// gesture clears it. Main thread only; the screen is the delegate of its
// grid and its alerts.
#include <memory>
#include <string>

#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/GestureLockView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ViewController.h"

class ShouShiLockViewController : public kit::ViewController,
                                  public kit::GestureLockViewDelegate,
                                  public kit::AlertViewDelegate {
 public:
  static constexpr int kMinimumPoints = 4;

  ShouShiLockViewController();
  static void registerClass();
  std::string className() const override { return "ShouShiLockViewController"; }

  // The grid's insets for the screen height (set or check mode).
  static kit::EdgeInsets gestureInsets(double screenHeight, bool checkMode);

  const std::shared_ptr<kit::GestureLockView>& lockView() const { return lockView_; }
  // The tips label (set mode) or the name label that carries the check's
  // messages (check mode).
  const std::shared_ptr<kit::Label>& tipsLabel() const { return tipsLabel_; }
  const std::shared_ptr<kit::ImageView>& headImage() const { return headImage_; }
  // "重新绘制手势密码" (set mode) / "忘记手势密码" (check mode); null otherwise.
  const std::shared_ptr<kit::Button>& resetButton() const { return resetButton_; }
  const std::shared_ptr<kit::Button>& forgetButton() const { return forgetButton_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  void gestureLockView_didEndWithPasscode(kit::GestureLockView& view, const std::string& passcode) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  // "重新绘制手势密码": the first drawing dropped, the setting starts again.
  void redrawGesture();
  // "忘记手势密码": asks before returning to the login screen.
  void forgetGesture();
  void cleanShoushi();

 private:
  void buildSetMode();
  void buildCheckMode();
  void addGrid(bool checkMode);
  void setModePasscode(const std::string& passcode);
  void checkModePasscode(const std::string& passcode);
  void showError(const std::string& text);

  std::shared_ptr<kit::GestureLockView> lockView_;
  std::shared_ptr<kit::Label> tipsLabel_;
  std::shared_ptr<kit::ImageView> headImage_;
  std::shared_ptr<kit::Button> resetButton_;
  std::shared_ptr<kit::Button> forgetButton_;
  std::shared_ptr<kit::AlertView> alert_;
  bool checkMode_ = false;
};
