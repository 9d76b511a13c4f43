#pragma once
// An older, password-only sign-in screen that nothing in the app opens: a
// key (request 99), then the sealed login of request 100 ("login"); no SMS
// step and no animation; the background from the current skin. On success
// it stores "realName", "userName", "ktAccount" and "exit" = "1111" and
// shows the tabs at once.
//
// Made from the interface file "LoginViewController" or by class name. The
// screen owns its request object (observed for its life); the view tree
// owns the controls. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "ui/Nib.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class ImageView;
class TextField;
}  // namespace kit

class LoginViewController : public kit::ViewController, public kit::NibOwner, public NetworkDelegate {
 public:
  static constexpr const char* kNibName = "LoginViewController";
  static constexpr int kKeyPace = 99;
  static constexpr int kLoginPace = 100;

  static void registerClass();
  static std::shared_ptr<LoginViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                     const std::optional<std::string>& bundle);
  ~LoginViewController() override;

  void loadView() override;
  void viewDidLoad() override;

  void dengLuButtonAction();
  void baseHide(const std::string& pace) override;
  void initializeSelf() override;

  std::shared_ptr<kit::TextField> zhanghaoTextField() const { return zhanghaoTextField_.lock(); }
  std::shared_ptr<kit::TextField> passwordTextField() const { return passwordTextField_.lock(); }
  std::shared_ptr<kit::Button> dengluButton() const { return dengluButton_.lock(); }
  const std::shared_ptr<NetworkRequest>& request() const { return request_; }

 protected:
  // The form on the skin's background; subclasses add to it.
  static kit::NibViews buildInterfaceFile(kit::Object* owner);

 private:
  void keyReply(const std::optional<Parameter::Array>& list);
  void loginReply(const std::optional<Parameter::Array>& list);
  void failureToast(const std::string& code);

  std::weak_ptr<kit::TextField> zhanghaoTextField_, passwordTextField_;
  std::weak_ptr<kit::Button> dengluButton_;
  std::weak_ptr<kit::ImageView> backgroundImage_;
  std::shared_ptr<NetworkRequest> request_;
  std::vector<std::pair<NetworkRequest::Results*, NetworkRequest::Results::Token>> observations_;
  std::string keyNumber_;
};
