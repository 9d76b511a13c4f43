#include "shell/UIImageViewZuAdditions.h"

#include "shell/UIImageZuAdditions.h"
#include "shell/UILabelZuAdditions.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

std::shared_ptr<kit::ImageView> UIImageViewZuAdditions::imageViewTableViewHeader_withTitle_withTitleColor(
    const std::string& imageFileName, const std::vector<std::string>& titles, const kit::Color& titleColor) {
  auto header = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 677, 42));
  header->setImage(UIImageZuAdditions::imageFromMainBundleFile(imageFileName));
  header->setUserInteractionEnabled(true);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    header->addSubview(UILabelZuAdditions::labelWithFrame_withTitle_WithFont_withColor_withAlignment_withTag(
        {30 + 550.0 * i, 3, 185, 36}, titles[i], kit::Font::systemFontOfSize(18), titleColor, kit::TextAlignment::Left,
        0));
  }
  return header;
}
