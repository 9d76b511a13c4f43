#pragma once
// "关于岚迅LO": the application's icon (a tap enlarges it), the installed
// version and whether the server offers a newer one, checked quietly each
// time the page appears (token, then "version" once a login key is
// stored); the recommendation to colleagues by mail (with the QR-code
// picture) or SMS through the composers; the service line and mailbox as
// plain text.
// Replies are observed only while the page is shown. Made by class name
// from the settings list. Main thread only.
#include <array>
#include <memory>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "ui/ActionSheet.h"
#include "ui/MessageComposer.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace kit

class AboutLOViewController : public kit::ViewController,
                              public NetworkDelegate,
                              public kit::ActionSheetDelegate,
                              public kit::MessageComposeViewControllerDelegate,
                              public kit::MailComposeViewControllerDelegate {
 public:
  static constexpr int kVersionPace = 132;
  static constexpr int kShareTag = 1105;  // the share control
  static constexpr double kZoomDuration = 0.5;
  static constexpr const char* kServicePhone = "0755-86008800";
  static constexpr const char* kServiceMail = "ktlo@lanxun.com";

  static void registerClass();
  AboutLOViewController();
  std::string className() const override { return "AboutLOViewController"; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- actions
  void tapShare();
  void openMail();
  void openMessage();
  void tapIcon();
  void tapPage();

  // ---- replies
  void baseHide(const std::string& pace) override;
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  void messageComposeViewController_didFinishWithResult(kit::MessageComposeViewController& controller,
                                                        kit::MessageComposeResult result) override;
  void mailComposeController_didFinishWithResult_error(kit::MailComposeViewController& controller,
                                                       kit::MailComposeResult result,
                                                       const std::optional<std::string>& error) override;

  // ---- views
  const std::shared_ptr<kit::ScrollView>& myScrowViw() const { return myScrowViw_; }
  const std::shared_ptr<kit::ImageView>& iconImg() const { return iconImg_; }
  const std::shared_ptr<kit::Label>& lab5() const { return labs_[5]; }
  const std::shared_ptr<kit::Label>& lab7() const { return labs_[7]; }
  const std::shared_ptr<kit::Label>& lab(std::size_t index) const { return labs_.at(index); }
  const std::shared_ptr<kit::Button>& clickButton() const { return clickButton_; }
  bool isScale() const { return isScale_; }
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }

  // The recommendation texts (the install page's address at their end).
  static std::string mailBody();
  static std::string messageBody();

 private:
  void buildPage();
  std::shared_ptr<kit::Label> addLabel(std::size_t index, const kit::Rect& frame, const std::string& text);
  void tokenArrived();
  void versionArrived();
  void zoomIcon(bool enlarge);
  void stopObserving();
  std::shared_ptr<AboutLOViewController> me();

  std::shared_ptr<kit::ScrollView> myScrowViw_;
  std::shared_ptr<kit::ImageView> iconImg_, aboutLine_, shareIcon_;
  // lab0 to lab15; lab6 is not used.
  std::array<std::shared_ptr<kit::Label>, 16> labs_;
  std::shared_ptr<kit::Label> mingxieL_, mingxieDetailL_, uptagLabel_, isYuFaBuStr_;
  std::shared_ptr<kit::Button> clickButton_;
  std::shared_ptr<kit::ActionSheet> shareSheet_;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::string token_;
  bool isScale_ = false;
  bool zooming_ = false;
  NetworkRequest::Results::Token tokenObserver_ = 0, versionObserver_ = 0;
  bool observing_ = false;
};
