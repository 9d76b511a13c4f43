#pragma once
// A menu button: an 80-point icon with a white title under it, both near
// the button's right edge. Main thread only; the button owns its views.
#include <memory>

#include "ui/Button.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class MenuBtn : public kit::Button {
 public:
  MenuBtn();
  explicit MenuBtn(const kit::Rect& frame);

  const std::shared_ptr<kit::ImageView>& iconImg() const { return iconImg_; }
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }

  // Icon at (width - 120, 30, 80, 80), title at (width - 130, icon's
  // bottom + 10, 100, 20).
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::ImageView> iconImg_;
  std::shared_ptr<kit::Label> titleLab_;
};
