#pragma once
// The lock page: a full-screen view the shell lays over the key window
// (tag 19900) while a gesture lock is set. The drawn gesture or a
// fingerprint removes it; five wrong gestures in a row end the session; the
// forget button clears the gesture and returns to the login screen.
//
// The wrong-try count lives in user default "errorLockCount" and is kept
// across lock pages and app switches, so the five tries cannot be renewed
// by leaving the app; a correct gesture or a fingerprint unlock clears it.
//
// Made by the class registry ("initWithFrame:" with the frame as
// [x, y, w, h]) or initWithFrame. The window owns the page; the page owns
// its grid, labels and buttons and is the grid's and its alerts' delegate.
// Fingerprint answers are moved to the main thread. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/GestureLockView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

class KTLockView : public kit::View, public kit::GestureLockViewDelegate, public kit::AlertViewDelegate {
 public:
  // The tag of the alert after the fifth wrong gesture.
  static constexpr int kLockedOutAlertTag = 12345;
  static constexpr int kMaxWrongTries = 5;
  static constexpr double kFadeDuration = 0.8;

  explicit KTLockView(const kit::Rect& frame);
  // The whole page, built.
  static std::shared_ptr<KTLockView> initWithFrame(const kit::Rect& frame);
  // Registers "KTLockView" with the class registry.
  static void registerClass();
  std::string className() const override { return "KTLockView"; }

  const std::shared_ptr<kit::GestureLockView>& lock() const { return lock_; }
  const std::shared_ptr<kit::ImageView>& headerImg() const { return headerImg_; }
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::Button>& forgetButton() const { return forgetButton_; }
  const std::shared_ptr<kit::Button>& touchIDButton() const { return touchIDButton_; }
  const std::shared_ptr<kit::ImageView>& touchIDIcon() const { return touchIDIcon_; }

  // The fingerprint prompt that unlocks the page; the "指纹解锁" button's
  // action (tips on: a hint when the check cannot run) and the page's own
  // start (tips off). Always answers true.
  bool isTouchIDAvilableWithTips(bool tips);

  void gestureLockView_didEndWithPasscode(kit::GestureLockView& view, const std::string& passcode) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  // The forget-gesture button: asks before returning to the login screen.
  void forgetGesture();
  // The gesture keys removed ("lockCount", "isHaveLocalPsw", "localPsw"),
  // "isNeedShouShiLock" NO, saved.
  void cleanShoushi();

  // ---- shared with the gesture screen
  // The grid's insets for the screen height, as the lock page uses them
  // (withGesture false: no gesture is set).
  static kit::EdgeInsets lockPageInsets(double screenHeight, bool withGesture);
  // Whether the drawn passcode is the stored gesture ("localPsw", salted).
  static bool passcodeMatchesStoredGesture(const std::string& passcode);
  // Stores the passcode in "localPsw" in its salted one-way form.
  static void storeGesture(const std::string& passcode);
  // The head picture in its ring, for a view of the given width; the ring
  // is added to parent with its top at y. Answers the round picture.
  static std::shared_ptr<kit::ImageView> addHeadPicture(kit::View& parent, double y);
  // The label's shake: left and right twice, 0.5 s, there and back.
  static void shake(kit::View& view);
  // A wrong gesture counted: the label's text and the count saved. Answers
  // true when the count reached the limit.
  static bool countWrongGesture(kit::Label& label);

 private:
  void build();
  void placeTouchID(bool shown);
  void decideTouchID();
  void unlock();
  void endSession();

  std::shared_ptr<kit::ImageView> background_;
  std::shared_ptr<kit::GestureLockView> lock_;
  std::shared_ptr<kit::ImageView> headerImg_;
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::Button> forgetButton_;
  std::shared_ptr<kit::Button> touchIDButton_;
  std::shared_ptr<kit::ImageView> touchIDIcon_;
  std::shared_ptr<kit::AlertView> alert_;
  bool unlocking_ = false;
  // After the fifth wrong gesture nothing unlocks the page, a late fingerprint neither.
  bool lockedOut_ = false;
};
