#pragma once
// A check button: a 30-point logo picture at the left and a grey title
// beside it. Main thread only; the button owns its views.
#include <memory>

#include "ui/Button.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class CheckBtn : public kit::Button {
 public:
  CheckBtn();
  explicit CheckBtn(const kit::Rect& frame);

  const std::shared_ptr<kit::ImageView>& logoImg() const { return logoImg_; }
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }

 private:
  std::shared_ptr<kit::ImageView> logoImg_;
  std::shared_ptr<kit::Label> titleLab_;
};
