#pragma once
// A message view: a sample greeting and an icon image view. Main thread
// only; the view owns its label and image view.
#include <memory>

#include "ui/Image.h"
#include "ui/View.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class SalutationView : public kit::View {
 public:
  static constexpr const char* kSampleText = "您好，欢迎使用移动办公！";

  SalutationView();
  explicit SalutationView(const kit::Rect& frame);

  const std::shared_ptr<kit::Label>& messageLabel() const { return messageLabel_; }
  const std::shared_ptr<kit::Image>& iconImage() const { return iconImage_; }
  // Shown by the icon view; none by default.
  void setIconImage(std::shared_ptr<kit::Image> image);
  const std::shared_ptr<kit::ImageView>& iconView() const { return iconView_; }

 private:
  std::shared_ptr<kit::Label> messageLabel_;
  std::shared_ptr<kit::Image> iconImage_;
  std::shared_ptr<kit::ImageView> iconView_;
};
