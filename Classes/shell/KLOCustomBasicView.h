#pragma once
// A view that shows a title beside, above or below a bundle picture, or the
// title alone, and reports taps through a block. Main thread only; the view
// owns its label, its image view and its block (a block that uses its
// screen should capture it weakly).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/View.h"

namespace kit {
class GestureRecognizer;
class ImageView;
class Label;
}  // namespace kit

class KLOCustomBasicView : public kit::View {
 public:
  // Arrangements of title and picture; any other value lays out as 0.
  enum Style : long {
    TitleThenImage = 0,  // centred as a group, title right-aligned
    ImageThenTitle = 1,  // picture at the left edge, title after it
    TitleAboveImage = 2,
    ImageAboveTitle = 3,
  };
  using ClickBlock = std::function<void(const std::shared_ptr<kit::View>& view)>;

  // Without an image name (nil or "") one label fills the view. With a
  // block the view takes taps and calls it with itself; without one it
  // takes none.
  static std::shared_ptr<KLOCustomBasicView> initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      const kit::Rect& frame, const std::optional<kit::Color>& backgroundColor, long viewStyle,
      const std::optional<std::string>& title, const kit::Font& font, const std::optional<kit::Color>& fontColor,
      const std::optional<std::string>& imageName, ClickBlock action);

  explicit KLOCustomBasicView(const kit::Rect& frame);

  // With a picture, places label and picture again for the new text, then
  // sets it; without one only sets the text.
  void resetTitle(const std::optional<std::string>& title);
  // Shows the named picture and, when a colour text is given, colours the
  // title with it.
  void setSelectedWithColorStr_imageName(const std::optional<std::string>& colorText, const std::string& imageName);
  void setTapView(ClickBlock block) { clickView_ = std::move(block); }
  void tapView(kit::GestureRecognizer& recognizer);

  const std::shared_ptr<kit::Label>& titleLabel() const { return titleLabel_; }
  // None when the view was made without a picture.
  const std::shared_ptr<kit::ImageView>& imageView() const { return imageView_; }
  const kit::Font& titleFont() const { return titleFont_; }
  long viewStyle() const { return viewStyle_; }
  const kit::Rect& viewRect() const { return viewRect_; }
  const ClickBlock& clickView() const { return clickView_; }

 private:
  // Frames of the label and the picture for a title, by style; reset moves
  // style 2 two points closer to the middle line.
  void placeForTitle(const std::optional<std::string>& title, bool reset);

  std::shared_ptr<kit::Label> titleLabel_;
  std::shared_ptr<kit::ImageView> imageView_;
  kit::Font titleFont_;
  long viewStyle_ = TitleThenImage;
  kit::Rect viewRect_;
  ClickBlock clickView_;
};
