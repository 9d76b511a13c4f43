#pragma once
// One line of white text with a 16-point icon to its left, the pair set 25
// points right of the banner's middle when the banner starts at the left
// edge of its superview. The owner gives the icon its picture through
// titleImg and the text through reloadBannerWithContext; nothing is laid
// out before the first reload.
//
// The banner owns its label and icon. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class AdBannerView : public kit::View {
 public:
  static constexpr const char* kFontName = "Arial";
  static constexpr double kFontSize = 14;
  // The box the text is measured in.
  static constexpr double kMeasureWidth = 260;
  static constexpr double kMeasureHeight = 20;

  static std::shared_ptr<AdBannerView> initWithFrame(const kit::Rect& frame);
  // The label (clear, white, Arial 14, left aligned), then the icon above
  // it, both with a zero frame.
  explicit AdBannerView(const kit::Rect& frame);

  // Lays the label out for the text (measured width + 25, from y 5 to 30,
  // centred 25 points right of the banner's centre x as its superview
  // sees it) with the icon 10 points left of it, and shows the text, or a
  // single blank for a nil or empty one.
  void reloadBannerWithContext(const std::optional<std::string>& context);
  // The text in Arial 14 within 260 x 20, the last line truncated; zero
  // for nil.
  kit::Size getSizeOfStr(const std::optional<std::string>& text) const;

  const std::shared_ptr<kit::ImageView>& titleImg() const { return titleImg_; }
  void setTitleImg(std::shared_ptr<kit::ImageView> view) { titleImg_ = std::move(view); }
  const std::shared_ptr<kit::Label>& contextLab() const { return contextLab_; }
  void setContextLab(std::shared_ptr<kit::Label> label) { contextLab_ = std::move(label); }

 private:
  std::shared_ptr<kit::ImageView> titleImg_;
  std::shared_ptr<kit::Label> contextLab_;
};
