#pragma once
// The header's head picture with the employee's name under it: a round
// 70 x 70 picture that runs the action when tapped, and the name label
// 10 points below. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

class UserImageView : public kit::View {
 public:
  using Action = std::function<void()>;

  // The greeting argument is not used.
  UserImageView(const kit::Rect& frame, const std::string& imageName, Action tapImageAction,
                const std::optional<std::string>& welcomeWords, const std::optional<std::string>& userName);
  static std::shared_ptr<UserImageView> initWithFrame_imageName_tapImageAction_welcomeWords_userName(
      const kit::Rect& frame, const std::string& imageName, Action tapImageAction,
      const std::optional<std::string>& welcomeWords, const std::optional<std::string>& userName);

  const std::shared_ptr<kit::ImageView>& userImage() const { return userImage_; }
  const std::shared_ptr<kit::Label>& nameLabel() const { return nameLabel_; }
  const std::optional<std::string>& userName() const { return userName_; }
  void setUserName(const std::optional<std::string>& name);

 private:
  std::shared_ptr<kit::Label> nameLabel_;
  std::shared_ptr<kit::ImageView> userImage_;
  std::optional<std::string> userName_;
  Action clickAction_;
};
