#pragma once
// The tab button of one filter group: a two-character title with a small
// arrow beside it. The filter panel switches its look between closed
// ("#666666", "mfilterup.png") and open (skin colour, "upArrow@2x").
#include <memory>
#include <string>

#include "ui/Button.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class MeetingFilterBtn : public kit::Button {
 public:
  static constexpr const char* kClosedImage = "mfilterup.png";
  static constexpr const char* kOpenImage = "upArrow@2x";

  explicit MeetingFilterBtn(const kit::Rect& frame);
  static std::shared_ptr<MeetingFilterBtn> initWithFrame_withTitle_image(const kit::Rect& frame, const std::string& title,
                                                                         const std::string& image);
  void setOpenLook(bool open);
  bool hasOpenLook() const { return open_; }

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::ImageView>& statesImg() const { return statesImg_; }

 private:
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::ImageView> statesImg_;
  bool open_ = false;
};
