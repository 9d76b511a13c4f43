#pragma once
// "意见反馈": a free text of at least 10 characters (UTF-16 units), sent
// with facts about the device (token, then "opinionFeedback"). A text too
// long to seal is refused with a message, never sent empty. On success the
// form thanks the user and returns to the settings list. Replies are
// observed only while the form is shown. Made by class name from the
// settings list. Main thread only.
#include <memory>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class ImageView;
}  // namespace kit

class FeedBackViewController : public kit::ViewController, public NetworkDelegate, public kit::TextViewDelegate {
 public:
  static constexpr int kFeedbackPace = 130;
  static constexpr std::size_t kMinimumLength = 10;
  static constexpr const char* kPrompt = "请输入您的意见和建议,不少于10个字";
  static constexpr const char* kTooLongText = "意见和建议内容过长，请精简后再提交";

  static void registerClass();
  FeedBackViewController();
  std::string className() const override { return "FeedBackViewController"; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // "提    交".
  void feedBack();
  void tapBckGroud(const kit::Point& where);
  void tokenRequest(int pace);
  void feedbackRequest();
  void baseHide(const std::string& pace) override;

  void textViewDidBeginEditing(kit::TextView& view) override;
  void textViewDidEndEditing(kit::TextView& view) override;

  // The marketing name of a machine identifier ("iPhone6,2" -> "iPhone 5s");
  // an identifier it does not know is answered unchanged.
  static std::string equipTypeFor(const std::string& machine);
  // The parameter text of the feedback, content as typed (trimmed).
  static std::string feedbackText(const std::string& content);

  const std::shared_ptr<kit::TextView>& feedBackView() const { return feedBackView_; }
  const std::shared_ptr<kit::Button>& submitButton() const { return submitButton_; }
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }

 private:
  void tokenArrived();
  void feedbackArrived();
  void hideWindowMessages();
  void stopObserving();
  std::shared_ptr<FeedBackViewController> me();

  std::shared_ptr<kit::ImageView> frame_;
  std::shared_ptr<kit::TextView> feedBackView_;
  std::shared_ptr<kit::Button> submitButton_;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::string token_;
  int tagInterger_ = 0;
  NetworkRequest::Results::Token tokenObserver_ = 0, feedbackObserver_ = 0;
  bool observing_ = false;
};
