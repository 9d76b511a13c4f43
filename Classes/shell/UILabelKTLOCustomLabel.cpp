#include "shell/UILabelKTLOCustomLabel.h"

#include "ui/Font.h"
#include "ui/Label.h"

std::shared_ptr<kit::Label>
UILabelKTLOCustomLabel::addLabelWithFrame_backgroundColor_text_textAlignment_textColor_fontSize_andTag(
    const kit::Rect& frame, const std::optional<kit::Color>& backgroundColor, const std::optional<std::string>& text,
    kit::TextAlignment alignment, const kit::Color& textColor, double fontSize, int tag) {
  auto label = kit::View::make<kit::Label>(frame);
  label->setBackgroundColor(backgroundColor);
  label->setText(text);
  label->setTextAlignment(alignment);
  label->setTextColor(textColor);
  label->setFont(kit::Font::boldSystemFontOfSize(fontSize));
  label->setTag(tag);
  return label;
}
