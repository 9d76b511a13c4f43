#pragma once
// One icon of the second share sheet: a 60 x 60 picture button with a
// caption under it, 70 x 85 in all, the pair centred vertically. A tap on
// the button runs the handler with the item. Main thread only; the handler
// is owned by the item, so it should hold its sheet weakly.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace kit {
class Button;
class Control;
class Image;
class Label;
}  // namespace kit

class ButtonItemView : public kit::View {
 public:
  using Handler = std::function<void(ButtonItemView& item)>;
  static constexpr double kWidth = 70;
  static constexpr double kHeight = 85;

  static std::shared_ptr<ButtonItemView> initWithText_image_handler(std::optional<std::string> text,
                                                                   std::shared_ptr<kit::Image> image,
                                                                   Handler handler = nullptr);
  ButtonItemView();

  const std::optional<std::string>& text() const { return text_; }
  const std::shared_ptr<kit::Image>& image() const { return image_; }
  const Handler& handler() const { return handler_; }
  void setHandler(Handler handler) { handler_ = std::move(handler); }
  const std::shared_ptr<kit::Label>& textLabel() const { return textLabel_; }
  const std::shared_ptr<kit::Button>& imageButton() const { return imageButton_; }

  void configure();
  void buttonClicked(kit::Control* sender);
  void layoutSubviews() override;

 private:
  std::optional<std::string> text_;
  std::shared_ptr<kit::Image> image_;
  Handler handler_;
  std::shared_ptr<kit::Label> textLabel_;
  std::shared_ptr<kit::Button> imageButton_;
};
