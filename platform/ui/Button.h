#pragma once
// A button: a title, an image and a background image per control state,
// laid out side by side in the middle (image left of the title) within the
// content, title and image edge insets. A state without its own value uses
// the normal state's (the phone's rule, for every combination too: a
// selected and highlighted button with nothing set for that pair shows the
// normal values). Touch-up-inside actions run when the tap lifts inside an
// enabled, visible, uncovered button (hit-testing decides). Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace kit {

enum class ButtonType { Custom, System, DetailDisclosure, InfoLight, InfoDark, ContactAdd };

class Button : public Control {
 public:
  Button();
  explicit Button(const Rect& frame);
  explicit Button(ButtonType type);
  static std::shared_ptr<Button> buttonWithType(ButtonType type);

  ButtonType buttonType() const { return type_; }

  // ---- per-state values; nil removes the state's own value
  void setTitle_forState(std::optional<std::string> title, unsigned state);
  std::optional<std::string> titleForState(unsigned state) const;
  void setAttributedTitle_forState(std::optional<AttributedString> title, unsigned state);
  std::optional<AttributedString> attributedTitleForState(unsigned state) const;
  void setTitleColor_forState(std::optional<Color> color, unsigned state);
  std::optional<Color> titleColorForState(unsigned state) const;
  void setImage_forState(std::shared_ptr<Image> image, unsigned state);
  std::shared_ptr<Image> imageForState(unsigned state) const;
  void setBackgroundImage_forState(std::shared_ptr<Image> image, unsigned state);
  std::shared_ptr<Image> backgroundImageForState(unsigned state) const;

  // ---- the values of the current state
  std::optional<std::string> currentTitle() const { return titleForState(state()); }
  Color currentTitleColor() const;
  std::shared_ptr<Image> currentImage() const { return imageForState(state()); }
  std::shared_ptr<Image> currentBackgroundImage() const { return backgroundImageForState(state()); }

  // The label and image view the button lays out (its font is the title's).
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

  const EdgeInsets& contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(const EdgeInsets& i) { contentInsets_ = i; setNeedsLayout(); }
  const EdgeInsets& titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(const EdgeInsets& i) { titleInsets_ = i; setNeedsLayout(); }
  const EdgeInsets& imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(const EdgeInsets& i) { imageInsets_ = i; setNeedsLayout(); }

  // Highlighted pictures darken unless told not to; disabled ones fade.
  bool adjustsImageWhenHighlighted() const { return adjustsWhenHighlighted_; }
  void setAdjustsImageWhenHighlighted(bool on) { adjustsWhenHighlighted_ = on; }
  bool adjustsImageWhenDisabled() const { return adjustsWhenDisabled_; }
  void setAdjustsImageWhenDisabled(bool on) { adjustsWhenDisabled_ = on; }
  // A glow under the finger while highlighted.
  bool showsTouchWhenHighlighted() const { return showsTouch_; }
  void setShowsTouchWhenHighlighted(bool on) { showsTouch_ = on; }

  Rect titleRectForContentRect(const Rect& contentRect) const;
  Rect imageRectForContentRect(const Rect& contentRect) const;
  Rect contentRectForBounds(const Rect& bounds) const { return bounds.insetBy(contentInsets_); }

  Size sizeThatFits(Size size) const override;
  void layoutSubviews() override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 protected:
  void stateDidChange() override;
  // A system button's title follows the tint it inherits.
  void tintColorDidChange() override;

 private:
  template <class T>
  static std::optional<T> lookUp(const std::map<unsigned, T>& values, unsigned state);
  void refresh();
  Size titleSize() const;
  Size imageSize() const;
  double contentAlpha() const;

  ButtonType type_ = ButtonType::Custom;
  std::map<unsigned, std::string> titles_;
  std::map<unsigned, AttributedString> attributedTitles_;
  std::map<unsigned, Color> titleColors_;
  std::map<unsigned, std::shared_ptr<Image>> images_;
  std::map<unsigned, std::shared_ptr<Image>> backgrounds_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> imageView_;
  EdgeInsets contentInsets_, titleInsets_, imageInsets_;
  bool adjustsWhenHighlighted_ = true;
  bool adjustsWhenDisabled_ = true;
  bool showsTouch_ = false;
};

}  // namespace kit
