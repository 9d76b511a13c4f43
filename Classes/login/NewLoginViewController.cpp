#include "login/NewLoginViewController.h"

#include "benefits/NumberErrorViewController.h"
#include "core/DesEncryption.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/Timer.h"
#include "foundation/UserDefaults.h"
#include "login/LoginAnimationView.h"
#include "shell/AppDelegate.h"
#include "shell/CheckNetwork.h"
#include "shell/KTLOLoadingView.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/Nib.h"
#include "ui/ScrollView.h"

namespace {

constexpr const char* kDefaultHead = "newIcon_default.png";
constexpr const char* kLoginButtonBackground = "new_login.png";
constexpr const char* kCodeButtonBackground = "newIcon_loginBtn.png";
constexpr const char* kCodeButtonCounting = "newIcon_yanZhengBtn.png";
constexpr const char* kCodeFieldBackground = "newIcon_yanZhengTextField.png";

// What a changed account clears of the previous user's defaults.
constexpr const char* kPreviousUserKeys[] = {"userName", "ktAccount", "exit", "realName",     "tipMessage", "tipIcon",
                                             "userIcon", "skinType1", "sex",  "isAttendance", "sexIndex"};

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }
double screenHeight() { return kit::DeviceProfile::current().screenHeight(); }
bool isTallScreen() { return screenHeight() == 736; }

bool nonEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }
bool hasList(const std::optional<Parameter::Array>& list) { return list && !list->empty(); }

}  // namespace

// The interface file: the form on a scroll view filling the screen.
kit::NibViews NewLoginViewController::buildInterfaceFile(kit::Object* owner) {
  const double w = screenWidth();
  const double h = screenHeight();
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  auto mask = std::make_shared<kit::ImageView>(kit::Rect(0, 0, w, h));
  mask->setImage(kit::Image::imageNamed("newIcon_mengban.png"));
  mask->setHidden(true);
  root->addSubview(mask);
  auto scroll = std::make_shared<kit::ScrollView>(kit::Rect(0, 0, w, h));
  scroll->setBackgroundColor(kit::Color::clear());
  root->addSubview(scroll);

  const double left = 30;
  const double formWidth = w - 60;
  auto image = [&](const kit::Rect& frame, const char* name) {
    auto view = std::make_shared<kit::ImageView>(frame);
    if (name) view->setImage(kit::Image::imageNamed(name));
    scroll->addSubview(view);
    return view;
  };
  auto field = [&](const kit::Rect& frame, const char* placeholder) {
    auto view = std::make_shared<kit::TextField>(frame);
    view->setPlaceholder(std::string(placeholder));
    view->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
    view->setAutocapitalizationType(kit::TextAutocapitalizationType::None);
    view->setAutocorrectionType(kit::TextAutocorrectionType::No);
    view->setFont(kit::Font::systemFontOfSize(14));
    scroll->addSubview(view);
    return view;
  };
  auto label = [&](const kit::Rect& frame, const char* text, double size) {
    auto view = std::make_shared<kit::Label>(frame);
    if (text) view->setText(std::string(text));
    view->setFont(kit::Font::systemFontOfSize(size));
    scroll->addSubview(view);
    return view;
  };
  auto button = [&](const kit::Rect& frame, const char* title) {
    auto view = kit::Button::buttonWithType(kit::ButtonType::Custom);
    view->setFrame(frame);
    view->setTitle_forState(std::string(title), kit::ControlStateNormal);
    view->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    scroll->addSubview(view);
    return view;
  };

  auto head = image(kit::Rect((w - 70) / 2, 50, 70, 70), kDefaultHead);
  auto slogan = image(kit::Rect((w - 150) / 2, 128, 150, 24), "newIcon_slogan.png");
  slogan->setAlpha(0);  // faded in on every appearance
  auto frame = image(kit::Rect(left, 160, formWidth, 86), "newIcon_inputFrame.png");
  auto accountIcon = image(kit::Rect(left + 10, 172, 20, 20), nullptr);
  auto account = field(kit::Rect(left + 38, 163, formWidth - 48, 38), "请输入ERP账号");
  auto passwordIcon = image(kit::Rect(left + 10, 215, 20, 20), nullptr);
  auto password = field(kit::Rect(left + 38, 206, formWidth - 48, 38), "请输入ERP密码");
  password->setReturnKeyType(kit::ReturnKeyType::Done);
  auto codeBack = image(kit::Rect(left, 254, formWidth - 112, 40), nullptr);
  auto codeLabel = label(kit::Rect(left + 8, 254, 52, 40), "验证码", 14);
  codeLabel->setTextColor(hex("#707070"));
  auto code = field(kit::Rect(left + 60, 254, formWidth - 180, 40), "6位数字");
  code->setKeyboardType(kit::KeyboardType::NumberPad);
  auto codeButton = button(kit::Rect(left + formWidth - 104, 254, 104, 40), NewLoginViewController::kGetCodeTitle);
  auto login = button(kit::Rect(left, w * 255 / 320, formWidth, 38), "登录");
  auto error = label(kit::Rect(left, w * 255 / 320 + 44, formWidth, 30), nullptr, 13);
  error->setTextColor(hex("#e4393c"));
  error->setTextAlignment(kit::TextAlignment::Center);
  auto message = label(kit::Rect(left, w * 307 / 320 + 44, formWidth, 36), nullptr, 12);
  message->setNumberOfLines(2);
  message->setTextColor(hex("#666666"));
  auto numberError = button(kit::Rect(left, w * 307 / 320 + 84, formWidth, 30), "手机号码有误？");
  numberError->titleLabel()->setFont(kit::Font::systemFontOfSize(13));

  auto* screen = dynamic_cast<NewLoginViewController*>(owner);
  if (!screen) return {root};
  auto& o = screen->outlets();
  o.mengbanImage = mask;
  o.backUIscrollerView = scroll;
  o.loginPic = head;
  o.qingSongBanGongImage = slogan;
  o.shurukuangBgImage = frame;
  o.zhangHaoImage = accountIcon;
  o.passWordImage = passwordIcon;
  o.zhanghaoTextField = account;
  o.passwordTextField = password;
  o.yanzhengTextFieldBackImage = codeBack;
  o.yanzhengLabel = codeLabel;
  o.yanZhengMaUITextField = code;
  o.yanzhengBtn = codeButton;
  o.dengluButton = login;
  o.errorLabel = error;
  o.phoneMsg = message;
  o.numberErrorBtn = numberError;

  std::weak_ptr<kit::Object> weak = screen->weak_from_this();
  auto connect = [&](const std::shared_ptr<kit::Button>& control, void (NewLoginViewController::*action)()) {
    control->addTarget_action_forControlEvents(
        screen,
        [weak, action](kit::Control&) {
          if (auto self = std::dynamic_pointer_cast<NewLoginViewController>(weak.lock())) ((*self).*action)();
        },
        kit::ControlEventTouchUpInside);
  };
  connect(login, &NewLoginViewController::dengLuButtonAction);
  connect(codeButton, &NewLoginViewController::getYanZhengMaAction);
  connect(numberError, &NewLoginViewController::changePhoneNumberAction);
  return {root};
}

// ---- creation -----------------------------------------------------------------------

void NewLoginViewController::registerClass() {
  kit::registerNibScreen<NewLoginViewController>("NewLoginViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<NewLoginViewController> NewLoginViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<NewLoginViewController>(nibName);
}

NewLoginViewController::NewLoginViewController() = default;

NewLoginViewController::~NewLoginViewController() {
  stopObserving();
  if (countdownTimer_) countdownTimer_->invalidate();
}

bool NewLoginViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key != "hiddenYanZhengMaStr") return kit::ViewController::setValue_forKey(value, key);
  hiddenYanZhengMaStr_ = value.asString();
  return true;
}

kit::Value NewLoginViewController::valueForKey(const std::string& key) const {
  if (key == "hiddenYanZhengMaStr") return kit::Value(hiddenYanZhengMaStr_);
  return kit::ViewController::valueForKey(key);
}

void NewLoginViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void NewLoginViewController::viewDidLoad() {
  request_ = std::make_shared<NetworkRequest>();
  request_->setDelegate(selfAs<NewLoginViewController>());
  auto fieldDelegate = selfAs<kit::TextFieldDelegate>();
  for (auto& field : {zhanghaoTextField(), passwordTextField(), yanZhengMaUITextField()})
    if (field) field->setDelegate(fieldDelegate);

  // A tap on the background ends editing; it leaves the controls their taps.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    auto self = std::dynamic_pointer_cast<NewLoginViewController>(weak.lock());
    if (!self) return;
    self->view()->endEditing(true);
    self->slideViewBack("ResizeForKeyboard");
  });
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);

  setUpControls();
  if (auto error = errorLabel()) error->setHidden(true);
  hiddenYanZhengMaStr_ = "NO";
}

void NewLoginViewController::setUpControls() {
  view()->setBackgroundColor(hex("#fafafa"));
  if (auto f = zhanghaoTextField()) f->setTextColor(hex("#707070"));
  if (auto f = passwordTextField()) {
    f->setTextColor(hex("#b5b5b5"));
    f->setSecureTextEntry(true);
  }
  if (auto f = yanZhengMaUITextField()) f->setHidden(true);
  if (auto l = yanzhengLabel()) l->setHidden(true);
  if (auto i = yanzhengTextFieldBackImage()) {
    i->setImage(kit::Image::imageNamed(kCodeFieldBackground));
    i->setHidden(true);
  }
  if (auto b = yanzhengBtn()) {
    b->setBackgroundImage_forState(kit::Image::imageNamed(kCodeButtonBackground), kit::ControlStateNormal);
    b->setHidden(true);
  }
  if (auto l = phoneMsg()) l->setHidden(true);
  if (auto b = numberErrorBtn()) {
    b->setTitleColor_forState(hex("#666666"), kit::ControlStateNormal);
    b->setImage_forState(kit::Image::imageNamed("numberError"), kit::ControlStateNormal);
    b->setHidden(true);
  }
  if (auto b = dengluButton()) {
    b->setBackgroundImage_forState(kit::Image::imageNamed(kLoginButtonBackground), kit::ControlStateNormal);
    b->setTitleColor_forState(hex("#ffffff"), kit::ControlStateNormal);
    b->setEnabled(false);
  }
  if (auto pic = loginPic()) {
    pic->layer().cornerRadius = 35;
    pic->layer().masksToBounds = true;
    pic->layer().borderWidth = 1;
    pic->layer().borderColor = kit::Color::clear();
  }
  if (auto i = outlets_.zhangHaoImage.lock()) i->setImage(kit::Image::imageNamed("newIcon_account.png"));
  if (auto i = outlets_.passWordImage.lock()) i->setImage(kit::Image::imageNamed("newIcon_password.png"));
}

// ---- appearance ---------------------------------------------------------------------

void NewLoginViewController::viewWillAppear(bool animated) {
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::Default);
  startObserving();
  // Back from the number-error page: everything stays as it was.
  if (hiddenYanZhengMaStr_ == "YES") return;
  disPress();
  if (auto scroll = backUIscrollerView()) scroll->setContentSize(kit::Size{screenWidth(), view()->frame().height()});
  auto account = zhanghaoTextField();
  auto password = passwordTextField();
  if (password) password->setSecureTextEntry(true);
  storedUserName_ = defaults().stringForKey("userName");
  if (account) {
    account->setText(storedUserName_);
    if (storedUserName_ && account->text() == *storedUserName_) settingPic();
  }
  hiddenYanZheng();
  if (isTallScreen())
    for (auto& field : {account, password, yanZhengMaUITextField()})
      if (field) field->setFont(kit::Font::systemFontOfSize(15));
}

void NewLoginViewController::viewDidAppear(bool animated) {
  auto slogan = qingSongBanGongImage();
  if (!slogan) return;
  kit::Animation::animateWithDuration_delay_options_animations_completion(
      1.3, 0, kit::AnimationOptionCurveEaseIn, [slogan] { slogan->setAlpha(1); }, nullptr);
}

void NewLoginViewController::viewWillDisappear(bool animated) {
  stopObserving();
  if (request_) request_->connectionPost().cancel();
  if (auto mask = mengbanImage()) mask->setHidden(false);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
}

void NewLoginViewController::viewDidDisappear(bool animated) {
  if (auto slogan = qingSongBanGongImage()) slogan->setAlpha(0);
  if (auto error = errorLabel()) error->setHidden(true);
}

void NewLoginViewController::startObserving() {
  if (!request_ || !observations_.empty()) return;
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto observe = [&](NetworkRequest::Results& list,
                     void (NewLoginViewController::*handler)(const std::optional<Parameter::Array>&)) {
    auto token = list.addObserver([weak, handler](const std::optional<Parameter::Array>& value) {
      auto self = std::dynamic_pointer_cast<NewLoginViewController>(weak.lock());
      if (!self) return;
      self->replyArrived();
      ((*self).*handler)(value);
    });
    observations_.emplace_back(&list, token);
  };
  observe(request_->KeyArray, &NewLoginViewController::RequestKey);
  observe(request_->theNewLoginInArray, &NewLoginViewController::loginReply);
  observe(request_->gerNumberArray, &NewLoginViewController::codeReply);
  observe(request_->theNewLoginAgenInArray, &NewLoginViewController::smsLoginReply);
}

void NewLoginViewController::stopObserving() {
  for (auto& [list, token] : observations_) list->removeObserver(token);
  observations_.clear();
}

// ---- login button, head picture, SMS step ---------------------------------------------

void NewLoginViewController::canPress() {
  if (auto b = dengluButton()) {
    b->setEnabled(true);
    b->setSelected(true);
  }
}

void NewLoginViewController::disPress() {
  if (auto b = dengluButton()) {
    b->setEnabled(false);
    b->setSelected(false);
  }
}

void NewLoginViewController::updateLoginButton() {
  if (accountLength_ != 0 && passwordLength_ != 0)
    canPress();
  else
    disPress();
}

void NewLoginViewController::settingPic() {
  auto pic = loginPic();
  if (!pic) return;
  auto icon = defaults().stringForKey("userIcon");
  if (nonEmpty(icon)) {
    if (auto local = PublicMethods::readLocalPic())
      pic->setImage(local);
    else
      pic->setImageWithURL_placeholderImage(icon, kit::Image::imageNamed(kDefaultHead));
    userImageCustom_ = true;
  } else {
    pic->setImage(kit::Image::imageNamed(kDefaultHead));
    userImageCustom_ = false;
  }
}

void NewLoginViewController::refreshHeadPicture() {
  auto account = zhanghaoTextField();
  if (account && !account->text().empty() && storedUserName_ && account->text() == *storedUserName_) {
    settingPic();
  } else if (auto pic = loginPic()) {
    pic->setImageWithURL_placeholderImage(std::nullopt, kit::Image::imageNamed(kDefaultHead));
  }
}

kit::Rect NewLoginViewController::loginButtonFrame(bool smsStep) const {
  // Only the height of the row differs between the two places.
  const double y = screenWidth() * (smsStep ? 307 : 255) / 320;
  return kit::Rect(30, y, screenWidth() - 60, isTallScreen() ? 45 : 38);
}

void NewLoginViewController::showYanZheng() {
  isOpen_ = true;
  if (auto l = phoneMsg()) {
    l->setText(std::nullopt);
    l->setHidden(false);
  }
  if (auto b = yanzhengBtn()) b->setHidden(false);
  if (auto l = yanzhengLabel()) l->setHidden(false);
  if (auto f = yanZhengMaUITextField()) f->setHidden(false);
  if (auto i = yanzhengTextFieldBackImage()) i->setHidden(false);
  if (auto l = errorLabel()) l->setHidden(true);
  if (auto b = dengluButton()) b->setFrame(loginButtonFrame(true));
  if (auto f = yanZhengMaUITextField()) f->becomeFirstResponder();
  getYanZhengMaAction();
}

void NewLoginViewController::hiddenYanZheng() {
  isOpen_ = false;
  if (auto l = phoneMsg()) l->setHidden(true);
  if (auto b = yanzhengBtn()) b->setHidden(true);
  if (auto l = yanzhengLabel()) l->setHidden(true);
  if (auto f = yanZhengMaUITextField()) {
    f->setHidden(true);
    f->setText(std::string());
  }
  if (auto i = yanzhengTextFieldBackImage()) i->setHidden(true);
  if (auto b = numberErrorBtn()) b->setHidden(true);
  codeLength_ = 0;
  if (auto b = dengluButton()) b->setFrame(loginButtonFrame(false));
  stopCountdown();
}

// ---- text fields ----------------------------------------------------------------------

bool NewLoginViewController::textField_shouldChangeCharactersInRange_replacementString(kit::TextField& field,
                                                                                       kit::Range range,
                                                                                       const std::string& replacement) {
  auto update = [&](std::size_t& length) {
    const std::size_t removed = std::min<std::size_t>(range.length, length);
    length = length - removed + kit::utf16Length(replacement);
  };
  if (&field == zhanghaoTextField().get()) update(accountLength_);
  if (&field == passwordTextField().get()) update(passwordLength_);
  if (&field == yanZhengMaUITextField().get()) update(codeLength_);
  updateLoginButton();
  return true;
}

bool NewLoginViewController::textFieldShouldClear(kit::TextField& field) {
  if (&field == zhanghaoTextField().get()) {
    accountLength_ = 0;
    disPress();
  } else if (&field == passwordTextField().get()) {
    passwordLength_ = 0;
    disPress();
  } else if (&field == yanZhengMaUITextField().get()) {
    codeLength_ = 0;
  }
  return true;
}

void NewLoginViewController::textFieldDidBeginEditing(kit::TextField& field) {
  auto account = zhanghaoTextField();
  if (&field == account.get()) {
    hiddenYanZheng();
    if (auto l = errorLabel()) l->setHidden(true);
  }
  if (account && storedUserName_ && account->text() == *storedUserName_)
    accountLength_ = kit::utf16Length(account->text());
  refreshHeadPicture();

  // Keep the field above the keyboard.
  const kit::Rect inView = field.convertRect_toView(field.bounds(), view().get());
  const double overlap = inView.y() + 77 - (view()->frame().height() - kKeyboardHeight);
  if (overlap > 0) {
    // Up from its place, not from where an earlier field left it.
    kit::Animation::beginAnimations_context("ResizeForKeyBoard");
    kit::Animation::setAnimationDuration(0.3);
    kit::Rect f = view()->frame();
    view()->setFrame(kit::Rect(f.x(), -overlap, f.width(), f.height()));
    kit::Animation::commitAnimations();
    viewRaised_ = true;
  }
}

void NewLoginViewController::textFieldDidEndEditing(kit::TextField& field) { refreshHeadPicture(); }

bool NewLoginViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  slideViewBack("ResizeForKeyboard");
  return true;
}

void NewLoginViewController::slideViewBack(const char* animationName) {
  kit::Animation::beginAnimations_context(animationName);
  kit::Animation::setAnimationDuration(0.3);
  kit::Rect f = view()->frame();
  view()->setFrame(kit::Rect(f.x(), 0, f.width(), f.height()));
  kit::Animation::commitAnimations();
  viewRaised_ = false;
}

// ---- actions --------------------------------------------------------------------------

void NewLoginViewController::dengLuButtonAction() {
  for (auto& field : {zhanghaoTextField(), passwordTextField(), yanZhengMaUITextField()})
    if (field) field->resignFirstResponder();
  if (isOpen_ && codeLength_ <= 5) {
    toast(2, std::string(kShortCodeText), 2);
    return;
  }
  startSignInAnimation();
  KeyRequest();
}

void NewLoginViewController::getYanZhengMaAction() {
  timerButtonAction();
  if (auto f = passwordTextField()) f->resignFirstResponder();
  if (auto f = zhanghaoTextField()) f->resignFirstResponder();
  auto body = sealedBody(std::nullopt);
  if (!body) {
    failureToast(replyFailureCode(kCodePace));
    return;
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  request_->sendMyNetWorkRequest_str_pace(kCodePace, body, view());
}

void NewLoginViewController::changePhoneNumberAction() {
  hiddenYanZhengMaStr_ = "YES";
  auto page =
      NumberErrorViewController::initWithNibName_bundle(std::string(NumberErrorViewController::kNibName), std::nullopt);
  presentViewController_animated_completion(page, true);
}

// ---- requests -------------------------------------------------------------------------

void NewLoginViewController::KeyRequest() {
  if (auto l = errorLabel()) l->setText(std::string());
  const std::string device = PublicMethods::getOpenUDID();
  defaults().setObject_forKey(kit::Value(device), "openUDIDStr");
  defaults().synchronize();
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  request_->connectionPost().cancel();
  const std::string account = zhanghaoTextField() ? zhanghaoTextField()->text() : std::string();
  request_->sendMyNetWorkRequest_str_pace(kKeyPace, "userName=" + account + "&equipNo=" + device, view());
}

std::optional<std::string> NewLoginViewController::sealedLoginBody(const std::string& account,
                                                                   const std::string& password,
                                                                   const std::string& device, const std::string& key,
                                                                   const std::optional<std::string>& code) {
  std::string plain =
      "userName=" + account + "&password=" + UTF8Transcoding::urlEncodeUsingEncoding(password) + "&equipNo=" + device;
  if (code) plain += "&veriCode=" + *code;
  // The key is the login's randomNum as it came; DES reads at most its first 8 bytes.
  auto sealed = DesEncryption::encryptUseDES_key(plain, key);
  if (!sealed) return std::nullopt;
  return "encrypt=" + UTF8Transcoding::urlEncodeUsingEncoding(*sealed) + "&userName=" + account + "&equipNo=" + device;
}

std::optional<std::string> NewLoginViewController::sealedBody(const std::optional<std::string>& code) const {
  const std::string account = zhanghaoTextField() ? zhanghaoTextField()->text() : std::string();
  const std::string password = passwordTextField() ? passwordTextField()->text() : std::string();
  const std::string device = defaults().stringForKey("openUDIDStr").value_or("(null)");
  return sealedLoginBody(account, password, device, keyNumber_, code);
}

void NewLoginViewController::LoginRequest() {
  auto body = sealedBody(std::nullopt);
  if (!body) {
    removeAnimation();
    failureToast(replyFailureCode(kLoginPace));
    return;
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  request_->connectionPost().cancel();
  request_->sendMyNetWorkRequest_str_pace(kLoginPace, body, view());
}

void NewLoginViewController::LoginRequest1() {
  auto body = sealedBody(yanZhengMaUITextField() ? yanZhengMaUITextField()->text() : std::string());
  if (!body) {
    removeAnimation();
    failureToast(replyFailureCode(kSmsLoginPace));
    return;
  }
  request_->sendMyNetWorkRequest_str_pace(kSmsLoginPace, body, view());
}

void NewLoginViewController::replyArrived() {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void NewLoginViewController::RequestKey(const std::optional<Parameter::Array>& list) {
  if (!hasList(list)) {
    removeAnimation();
    failureToast("0100");
    return;
  }
  const Parameter& reply = list->front();
  if (kit::intValue(reply.errorCode.value_or("")) != 0) {
    removeAnimation();
    toast(1, reply.errorMsg, 3);
    return;
  }
  if (!nonEmpty(reply.randomNum)) {
    removeAnimation();
    return;
  }
  keyNumber_ = *reply.randomNum;
  defaults().setObject_forKey(kit::Value(keyNumber_), "randomNum");
  defaults().synchronize();
  if (isOpen_)
    LoginRequest1();
  else
    LoginRequest();
}

void NewLoginViewController::loginReply(const std::optional<Parameter::Array>& list) {
  if (!hasList(list)) {
    removeAnimation();
    failureToast(replyFailureCode(kLoginPace));
    return;
  }
  const Parameter& reply = list->front();
  if (reply.errorCode == "0") {
    signedIn(reply, LoginKind::Password);
    return;
  }
  removeAnimation();
  if (reply.operationCode) {
    if (*reply.operationCode == "0001") showYanZheng();
    return;
  }
  // A reply of another shape has no reason to show: it is a failed sign-in.
  if (!reply.errorMsg || reply.errorMsg->empty()) {
    failureToast(replyFailureCode(kLoginPace));
    return;
  }
  if (auto l = errorLabel()) {
    l->setText(reply.errorMsg);
    l->setHidden(false);
  }
}

void NewLoginViewController::codeReply(const std::optional<Parameter::Array>& list) {
  if (!hasList(list)) {
    failureToast(replyFailureCode(kCodePace));
    return;
  }
  const Parameter& reply = list->front();
  if (reply.errorCode == "0") {
    if (!reply.msg) return;
    if (auto l = phoneMsg()) l->setText(reply.msg);
    if (auto b = numberErrorBtn()) b->setHidden(false);
    return;
  }
  toast(4, reply.errorMsg, 3);
}

void NewLoginViewController::smsLoginReply(const std::optional<Parameter::Array>& list) {
  if (!hasList(list)) {
    removeAnimation();
    failureToast(replyFailureCode(kSmsLoginPace));
    return;
  }
  const Parameter& reply = list->front();
  if (reply.errorCode == "0") {
    signedIn(reply, LoginKind::Sms);
    return;
  }
  removeAnimation();
  if (!reply.errorMsg || reply.errorMsg->empty()) {
    failureToast(replyFailureCode(kSmsLoginPace));
    return;
  }
  toast(4, reply.errorMsg, 3);
}

// ---- success --------------------------------------------------------------------------

std::string NewLoginViewController::replyFailureCode(int pace) const {
  switch (pace) {
    case kLoginPace:
      return "0501";
    case kCodePace:
      return "0503";
    default:
      return "0505";
  }
}

void NewLoginViewController::clearPreviousUser(LoginKind) {
  auto& d = defaults();
  for (const char* key : kPreviousUserKeys) d.removeObjectForKey(key);
  kit::Value paths = PublicMethods::readFrameDocment();
  if (!paths.isDictionary()) paths = kit::Value::dictionary();
  paths.set("imagePath1", "default");
  PublicMethods::writeToDocment(paths);
  d.synchronize();
  PublicMethods::delLocalCardPic();
  PublicMethods::delLocalPic();
  PublicMethods::cleanLocalDBANDWriteDatas();
}

void NewLoginViewController::forgetPreviousUserRecord() {
  // The record is the previous user's too: none of it may outlive the change.
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  user.setRealName(std::nullopt);
  user.setSex(std::nullopt);
  user.setUserType(std::nullopt);
  user.setUserImageUrl(std::nullopt);
}

void NewLoginViewController::signedIn(const Parameter& reply, LoginKind kind) {
  auto& d = defaults();
  const std::string account = zhanghaoTextField() ? zhanghaoTextField()->text() : std::string();
  const auto stored = d.stringForKey("userName");
  if (nonEmpty(stored) && *stored != account) {
    clearPreviousUser(kind);
    forgetPreviousUserRecord();
  }

  if (nonEmpty(reply.realName)) d.setObject_forKey(kit::Value(*reply.realName), "realName");
  if (!account.empty()) {
    d.setObject_forKey(kit::Value(account), "userName");
    KTLOUserBasicInfo::shareUserInfo().setUserName(account);
  }
  if (nonEmpty(reply.ktAccount)) d.setObject_forKey(kit::Value(*reply.ktAccount), "ktAccount");
  if (nonEmpty(reply.sex)) d.setObject_forKey(kit::Value(*reply.sex), "sex");
  if (nonEmpty(reply.isAttendance)) {
    d.setObject_forKey(kit::Value(*reply.isAttendance), "isAttendance");
    if (kind == LoginKind::Password && kit::intValue(*reply.isAttendance) == 0) {
      d.setObject_forKey(kit::Value("closed"), "swithOfDakaLocalNotifacation");
      d.synchronize();
      kit::Application::shared().cancelAllLocalNotifications();
    }
  }
  d.setObject_forKey(kit::Value("1111"), "exit");
  // A fresh sign-in starts the gesture lock's count of wrong tries anew.
  d.removeObjectForKey("errorLockCount");
  d.synchronize();

  // Each value the reply carries; one it lacks leaves the field alone
  // (cleared above when the account changed).
  kit::Value info = kit::Value::dictionary();
  if (reply.realName) info.set("realName", *reply.realName);
  if (reply.sex) info.set("sex", *reply.sex);
  if (reply.isAttendance) info.set("userType", *reply.isAttendance);
  if (reply.userIcon) info.set("userImageUrl", *reply.userIcon);
  KTLOUserBasicInfo::shareUserInfo().setUSerBasicInfoWithDict(info);

  removeAnimation();
  showAnimation();
  if (auto mask = mengbanImage()) mask->setHidden(true);
}

// ---- count-down -----------------------------------------------------------------------

void NewLoginViewController::timerButtonAction() {
  stopCountdown();
  counter_ = kCountdownSeconds;
  std::weak_ptr<kit::Object> weak = weak_from_this();
  countdownTimer_ = kit::Timer::scheduled(1.0, true, [weak](kit::Timer&) {
    if (auto self = std::dynamic_pointer_cast<NewLoginViewController>(weak.lock())) self->countdownTick();
  });
  countdownTick();
}

void NewLoginViewController::countdownTick() {
  auto button = yanzhengBtn();
  if (counter_ == 0) {
    stopCountdown();
    return;
  }
  if (button) {
    button->setBackgroundImage_forState(kit::Image::imageNamed(kCodeButtonCounting), kit::ControlStateDisabled);
    button->setTitle_forState(std::to_string(counter_) + "秒后重发", kit::ControlStateNormal);
    button->setEnabled(false);
  }
  --counter_;
}

void NewLoginViewController::stopCountdown() {
  if (!countdownTimer_) return;
  countdownTimer_->invalidate();
  countdownTimer_.reset();
  counter_ = 0;
  if (auto button = yanzhengBtn()) {
    button->setEnabled(true);
    button->setTitle_forState(std::string(kGetCodeTitle), kit::ControlStateNormal);
    button->setBackgroundImage_forState(kit::Image::imageNamed(kCodeButtonBackground), kit::ControlStateNormal);
  }
}

// ---- animations and toasts ----------------------------------------------------------------

void NewLoginViewController::startSignInAnimation() {
  auto pic = loginPic();
  if (!pic) return;
  if (userImageCustom_) {
    auto pulse = kit::BasicAnimation::animationWithKeyPath("opacity");
    pulse->setFromValue(kit::AnimatedValue(0.8));
    pulse->setToValue(kit::AnimatedValue(0.4));
    pulse->setDuration(1.2);
    pulse->setAutoreverses(true);
    pulse->setRepeatCount(kit::LayerAnimation::kInfinite);
    pic->layer().addAnimation_forKey(pulse, kPulseKey);
    return;
  }
  if (circleView_) circleView_->removeFromSuperview();
  const kit::Rect frame = pic->convertRect_toView(pic->bounds(), view().get());
  const kit::Point centre{screenWidth() / 2, frame.y() + frame.height() / 2};
  circleView_ = makeCircleView(frame);
  circleView_->setCenter(centre);
  view()->addSubview(circleView_);
  if (loadingView_) loadingView_->removeFromSuperview();
  loadingView_ =
      KTLOLoadingView::initWithFrame_backGroundColor_andShowLoadingWord(frame, kit::Color::redColor(), false);
  loadingView_->setCenter(centre);
  view()->addSubview(loadingView_);
}

std::shared_ptr<LoginAnimationView> NewLoginViewController::makeCircleView(const kit::Rect& frame) const {
  return std::make_shared<LoginAnimationView>(frame);
}

void NewLoginViewController::removeAnimation() {
  if (loadingView_) {
    loadingView_->removeFromSuperview();
    loadingView_.reset();
  }
  if (circleView_) {
    circleView_->removeFromSuperview();
    circleView_.reset();
  }
  if (auto pic = loginPic()) pic->layer().removeAnimationForKey(kPulseKey);
}

void NewLoginViewController::showAnimation() {
  removeAnimation();
  auto pic = loginPic();
  const kit::Rect head = pic ? pic->convertRect_toView(pic->bounds(), view().get()) : kit::Rect();
  const double w = view()->frame().width();
  const double h = view()->frame().height();
  auto disc = makeCircleView(kit::Rect(0, 0, 4, 4));
  disc->setCenter(kit::Point{screenWidth() / 2, head.y() + head.height() / 2});
  view()->addSubview(disc);
  circleView_ = disc;
  std::weak_ptr<kit::Object> weak = weak_from_this();
  kit::Animation::animateWithDuration_animations_completion(
      1.5, [disc, w, h, head] { disc->setFrame(kit::Rect((w - 1.5 * h) / 2, head.y() - h / 2, 1.5 * h, 1.5 * h)); },
      [weak, disc](bool) {
        auto self = std::dynamic_pointer_cast<NewLoginViewController>(weak.lock());
        if (auto app = AppDelegate::shared()) app->showTabView();
        disc->removeFromSuperview();
        if (!self) return;
        if (auto f = self->passwordTextField()) f->setText(std::string());
        self->passwordLength_ = 0;
        if (self->circleView_ == disc) self->circleView_.reset();
      });
}

void NewLoginViewController::toast(int style, const std::optional<std::string>& message, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, message, view(), delay);
}

void NewLoginViewController::failureToast(const std::string& code) {
  if (CheckNetwork::chexkNetwork() == 0)
    toast(4, std::string(kNoNetworkText), 3);
  else
    toast(4, "小LO开小差了，请稍后再试.\n（错误码：" + code + "）", 3);
}

// ---- request delegate -------------------------------------------------------------------

void NewLoginViewController::baseHide(const std::string& pace) {
  removeAnimation();
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  failureToast("0008");
}

// The request layer has shown why and taken the window's spinner away.
void NewLoginViewController::initializeSelf() { removeAnimation(); }
