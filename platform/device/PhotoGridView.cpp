/*
 * Turns a list of assets into a scrolling grid of buttons and reports taps by index. Setting the
 * assets rebuilds the tiles in the same order, so an index means the same in both lists and in the
 * tap handler. Choosing changes only existing tiles: a badge is a subview with tag 1, which layout
 * finds again to place in the corner. Both paths ask for a layout, where frames and scrollable
 * height follow from the current width.
 */
#include "device/PhotoGridView.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace kit {

namespace {
constexpr double kGap = 2;
}

PhotoGridView::PhotoGridView(const Rect& frame) : ScrollView(frame) {
  setBackgroundColor(Color::whiteColor());
  setAlwaysBounceVertical(true);
}

// New tiles carry no badge or selection, so showChosen has to come after this, not before.
void PhotoGridView::setAssets(std::vector<PhotoAsset> assets) {
  for (auto& tile : tiles_) tile->removeFromSuperview();
  tiles_.clear();
  assets_ = std::move(assets);
  for (std::size_t i = 0; i < assets_.size(); ++i) {
    auto tile = std::make_shared<Button>();
    tile->setBackgroundColor(Color::white(0.85));
    if (auto picture = assets_[i].fullResolutionImage()) {
      tile->setBackgroundImage_forState(picture, ControlStateNormal);
    } else {
      tile->setTitle_forState(std::string(assets_[i].mediaType == AssetMediaType::Video ? "视频" : "?"),
                              ControlStateNormal);
      tile->setTitleColor_forState(Color::darkGray(), ControlStateNormal);
    }
    tile->setAccessibilityIdentifier("photo-" + std::to_string(i + 1));
    // onTap_ is looked up at the tap, so the handler may be set or replaced after the assets.
    tile->addTarget_action_forControlEvents(
        this, [this, i](Control&) { if (onTap_) onTap_(i); }, ControlEventTouchUpInside);
    addSubview(tile);
    tiles_.push_back(tile);
  }
  setNeedsLayout();
}

void PhotoGridView::showChosen(const std::vector<std::size_t>& chosen) {
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    auto& tile = tiles_[i];
    // Walks a copy, so removing a badge cannot disturb the loop.
    for (auto& sub : std::vector<std::shared_ptr<View>>(tile->subviews()))
      if (sub->tag() == 1) sub->removeFromSuperview();
    auto at = std::find(chosen.begin(), chosen.end(), i);
    tile->setSelected(at != chosen.end());
    if (at == chosen.end()) continue;
    auto badge = std::make_shared<Label>(Rect(0, 0, 22, 22));
    badge->setTag(1);
    // Position in the list plus one: chosen {5, 2} puts 1 on tile 5 and 2 on tile 2.
    badge->setText(std::to_string(at - chosen.begin() + 1));
    badge->setTextAlignment(TextAlignment::Center);
    badge->setFont(Font::systemFontOfSize(13));
    badge->setTextColor(Color::whiteColor());
    badge->setBackgroundColor(Color::rgb255(26, 153, 51));
    tile->addSubview(badge);
  }
  setNeedsLayout();
}

std::shared_ptr<Button> PhotoGridView::tileAt(std::size_t index) const {
  return index < tiles_.size() ? tiles_[index] : nullptr;
}

void PhotoGridView::layoutSubviews() {
  ScrollView::layoutSubviews();
  // Four tiles have five gaps around them: a width of 320 gives (320 - 10) / 4 = 77.5.
  const double side = (bounds().width() - kGap * (kColumns + 1)) / kColumns;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const double x = kGap + static_cast<double>(i % kColumns) * (side + kGap);
    const double y = kGap + static_cast<double>(i / kColumns) * (side + kGap);
    tiles_[i]->setFrame(Rect(x, y, side, side));
    for (auto& sub : tiles_[i]->subviews())
      if (sub->tag() == 1) sub->setFrame(Rect(side - 24, 2, 22, 22));
  }
  // Rounds up, so 9 tiles take (9 + 3) / 4 = 3 rows.
  const std::size_t rows = (tiles_.size() + kColumns - 1) / kColumns;
  setContentSize({bounds().width(), kGap + static_cast<double>(rows) * (side + kGap)});
}

}  // namespace kit
