#pragma once
// The sign-in screen: account and password, a one-time key (request 99),
// the sealed login (101) and, when the server wants the device confirmed,
// the SMS step (code request 102 with a 60 s resend count-down, login with
// the code 103). On success it writes the signed-in user to the user
// defaults and the current-user record (clearing a previous user's data
// first), plays the growing red disc and hands over to the tabs.
//
// Made from the interface file "NewLoginViewController"
// (initWithNibName_bundle, or by class name with "initWithNibName:bundle:");
// the shell keeps one for the process and sets "hiddenYanZhengMaStr" to
// "NO" before every showing (setValue_forKey answers that key).
//
// The screen owns its request object, whose four result lists it observes
// while it is on screen, the count-down timer and the animation views; the
// view tree owns the controls (the outlets are weak). Main thread only: the
// request layer, the timer and the animations all run on the main loop.
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "ui/Nib.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
class Timer;
}  // namespace kit
class KTLOLoadingView;
class LoginAnimationView;

class NewLoginViewController : public kit::ViewController,
                               public kit::NibOwner,
                               public kit::TextFieldDelegate,
                               public NetworkDelegate {
 public:
  static constexpr const char* kNibName = "NewLoginViewController";
  static constexpr int kCountdownSeconds = 60;
  static constexpr double kKeyboardHeight = 216;
  static constexpr const char* kShortCodeText = "验证码为6位数字";
  static constexpr const char* kGetCodeTitle = "获取验证码";
  static constexpr const char* kNoNetworkText = "当前无网络，请检查您的网络状态";
  static constexpr const char* kPulseKey = "animation";
  static constexpr int kKeyPace = 99;
  static constexpr int kLoginPace = 101;
  static constexpr int kCodePace = 102;
  static constexpr int kSmsLoginPace = 103;

  // Registers the interface file and the class by name; idempotent.
  static void registerClass();
  static std::shared_ptr<NewLoginViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                        const std::optional<std::string>& bundle);
  // "encrypt=<E>&userName=<account>&equipNo=<device>" with E the
  // percent-encoded Base64 of the DES seal under key of
  // "userName=<account>&password=<percent-encoded password>&equipNo=<device>"
  // (and "&veriCode=<code>"); nil when the text is too long to seal.
  static std::optional<std::string> sealedLoginBody(const std::string& account, const std::string& password,
                                                    const std::string& device, const std::string& key,
                                                    const std::optional<std::string>& code);
  // The interface file's builder: the views, the outlets and the actions
  // of a NewLoginViewController owner.
  static kit::NibViews buildInterfaceFile(kit::Object* owner);
  NewLoginViewController();
  ~NewLoginViewController() override;

  // ---- screen life
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  // "hiddenYanZhengMaStr" by key, for the shell.
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;
  const std::string& hiddenYanZhengMaStr() const { return hiddenYanZhengMaStr_; }
  void setHiddenYanZhengMaStr(std::string value) { hiddenYanZhengMaStr_ = std::move(value); }

  // ---- control actions
  void dengLuButtonAction();
  void getYanZhengMaAction();
  void changePhoneNumberAction();

  // ---- request delegate
  // A request got no reply: the animation stops and the failure toast "0008" shows.
  void baseHide(const std::string& pace) override;
  // Nothing was sent for want of a network (the request layer's toast says
  // so): the sign-in animation stops.
  void initializeSelf() override;

  // ---- text fields
  bool textField_shouldChangeCharactersInRange_replacementString(kit::TextField& field, kit::Range range,
                                                                 const std::string& replacement) override;
  bool textFieldShouldClear(kit::TextField& field) override;
  void textFieldDidBeginEditing(kit::TextField& field) override;
  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;

  // ---- state, for the interface file and for reading
  bool isOpen() const { return isOpen_; }
  const std::string& keyNumber() const { return keyNumber_; }
  bool userImageCustom() const { return userImageCustom_; }
  const std::shared_ptr<NetworkRequest>& request() const { return request_; }
  bool isCountingDown() const { return countdownTimer_ != nullptr; }

  // Outlets (views of the interface file).
  struct Outlets {
    std::weak_ptr<kit::TextField> zhanghaoTextField, passwordTextField, yanZhengMaUITextField;
    std::weak_ptr<kit::Label> yanzhengLabel, phoneMsg, errorLabel;
    std::weak_ptr<kit::ImageView> yanzhengTextFieldBackImage, loginPic, zhangHaoImage, passWordImage,
        qingSongBanGongImage, mengbanImage, shurukuangBgImage;
    std::weak_ptr<kit::Button> yanzhengBtn, numberErrorBtn, dengluButton;
    std::weak_ptr<kit::ScrollView> backUIscrollerView;
  };
  Outlets& outlets() { return outlets_; }
  std::shared_ptr<kit::TextField> zhanghaoTextField() const { return outlets_.zhanghaoTextField.lock(); }
  std::shared_ptr<kit::TextField> passwordTextField() const { return outlets_.passwordTextField.lock(); }
  std::shared_ptr<kit::TextField> yanZhengMaUITextField() const { return outlets_.yanZhengMaUITextField.lock(); }
  std::shared_ptr<kit::Label> yanzhengLabel() const { return outlets_.yanzhengLabel.lock(); }
  std::shared_ptr<kit::Label> phoneMsg() const { return outlets_.phoneMsg.lock(); }
  std::shared_ptr<kit::Label> errorLabel() const { return outlets_.errorLabel.lock(); }
  std::shared_ptr<kit::ImageView> yanzhengTextFieldBackImage() const {
    return outlets_.yanzhengTextFieldBackImage.lock();
  }
  std::shared_ptr<kit::ImageView> loginPic() const { return outlets_.loginPic.lock(); }
  std::shared_ptr<kit::ImageView> qingSongBanGongImage() const { return outlets_.qingSongBanGongImage.lock(); }
  std::shared_ptr<kit::ImageView> mengbanImage() const { return outlets_.mengbanImage.lock(); }
  std::shared_ptr<kit::Button> yanzhengBtn() const { return outlets_.yanzhengBtn.lock(); }
  std::shared_ptr<kit::Button> numberErrorBtn() const { return outlets_.numberErrorBtn.lock(); }
  std::shared_ptr<kit::Button> dengluButton() const { return outlets_.dengluButton.lock(); }
  std::shared_ptr<kit::ScrollView> backUIscrollerView() const { return outlets_.backUIscrollerView.lock(); }
  // The sign-in animation's views while it runs.
  const std::shared_ptr<LoginAnimationView>& circleView() const { return circleView_; }
  const std::shared_ptr<KTLOLoadingView>& loadingView() const { return loadingView_; }

 protected:
  enum class LoginKind { Password, Sms };

  // What screens of the same road do differently.
  // The failure code of a reply that did not parse (101, 102, 103).
  virtual std::string replyFailureCode(int pace) const;
  // Where the login button goes on entering (true) and leaving the SMS step.
  virtual kit::Rect loginButtonFrame(bool smsStep) const;
  // The previous user's data at an account change.
  virtual void clearPreviousUser(LoginKind kind);
  virtual std::shared_ptr<LoginAnimationView> makeCircleView(const kit::Rect& frame) const;

 private:
  void setUpControls();
  void startObserving();
  void stopObserving();
  void canPress();
  void disPress();
  void updateLoginButton();
  void settingPic();
  void refreshHeadPicture();
  void showYanZheng();
  void hiddenYanZheng();
  void slideViewBack(const char* animationName);

  // ---- the requests
  void KeyRequest();
  void LoginRequest();
  void LoginRequest1();
  // "encrypt=<sealed>&userName=<account>&equipNo=<stored device>", nil when it cannot be sealed.
  std::optional<std::string> sealedBody(const std::optional<std::string>& code) const;
  void replyArrived();
  void RequestKey(const std::optional<Parameter::Array>& list);
  void loginReply(const std::optional<Parameter::Array>& list);
  void codeReply(const std::optional<Parameter::Array>& list);
  void smsLoginReply(const std::optional<Parameter::Array>& list);
  void signedIn(const Parameter& reply, LoginKind kind);
  void forgetPreviousUserRecord();

  // ---- count-down and animations
  void timerButtonAction();
  void countdownTick();
  void stopCountdown();
  void startSignInAnimation();
  void removeAnimation();
  void showAnimation();
  void failureToast(const std::string& code);
  void toast(int style, const std::optional<std::string>& message, int delay);

  Outlets outlets_;
  std::shared_ptr<NetworkRequest> request_;
  std::vector<std::pair<NetworkRequest::Results*, NetworkRequest::Results::Token>> observations_;
  std::string hiddenYanZhengMaStr_ = "NO";
  bool isOpen_ = false;
  std::size_t accountLength_ = 0;
  std::size_t passwordLength_ = 0;
  std::size_t codeLength_ = 0;
  std::string keyNumber_;
  std::optional<std::string> storedUserName_;
  bool userImageCustom_ = false;
  std::shared_ptr<kit::Timer> countdownTimer_;
  int counter_ = 0;
  std::shared_ptr<LoginAnimationView> circleView_;
  std::shared_ptr<KTLOLoadingView> loadingView_;
  bool viewRaised_ = false;
};
