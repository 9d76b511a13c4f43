#include "shell/UILabelZuAdditions.h"

#include "ui/Label.h"

std::shared_ptr<kit::Label> UILabelZuAdditions::labelWithFrame_withTitle_WithFont_withColor_withAlignment_withTag(
    const kit::Rect& frame, const std::optional<std::string>& title, const kit::Font& font, const kit::Color& color,
    kit::TextAlignment alignment, int tag) {
  auto label = kit::View::make<kit::Label>(frame);
  label->setText(title);
  label->setFont(font);
  label->setTextColor(color);
  label->setTextAlignment(alignment);
  label->setTag(tag);
  label->setBackgroundColor(kit::Color::clear());
  return label;
}
