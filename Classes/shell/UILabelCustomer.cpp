#include "shell/UILabelCustomer.h"

#include "foundation/TextForms.h"
#include "ui/Font.h"
#include "ui/Label.h"

std::shared_ptr<kit::Label> UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
    const kit::Rect& frame, const std::optional<std::string>& title, double fontSize,
    const std::optional<kit::Color>& textColor) {
  return labelWithFrame_title_fontSize_textAlignment_andTextColor(frame, title, fontSize, kit::TextAlignment::Center,
                                                                  textColor);
}

std::shared_ptr<kit::Label> UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
    const kit::Rect& frame, const std::optional<std::string>& title, double fontSize, kit::TextAlignment alignment,
    const std::optional<kit::Color>& textColor) {
  auto label = kit::View::make<kit::Label>(frame);
  label->setBackgroundColor(kit::Color::clear());
  label->setText(title);
  label->setTextAlignment(alignment);
  label->setFont(kit::Font::systemFontOfSize(fontSize));
  label->setTextColor(textColor);
  return label;
}

std::shared_ptr<kit::Label> UILabelCustomer::labelWithFrame_backgroundColor_title_fontName_fontSize_textColor(
    const kit::Rect& frame, const std::optional<kit::Color>& backgroundColor, const kit::Value& title,
    const std::optional<std::string>& fontName, double fontSize, const std::optional<kit::Color>& textColor) {
  auto label = kit::View::make<kit::Label>(frame);
  label->setBackgroundColor(backgroundColor);
  label->setText(kit::format("%@", {title}));
  label->setTextAlignment(kit::TextAlignment::Center);
  label->setFont(fontName && !fontName->empty() ? kit::Font::fontWithName_size(*fontName, fontSize)
                                                : kit::Font::systemFontOfSize(fontSize));
  label->setTextColor(textColor);
  return label;
}
