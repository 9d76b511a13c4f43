#pragma once
// The pickers' album page: the album's pictures as square tiles, four to a
// row, in a scrolling view. A tile is a button showing the picture (a film
// shows "视频"); a chosen tile carries its number in the order chosen. A
// tap on a tile tells the handler the tile's index. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "device/PhotoLibrary.h"
#include "ui/ScrollView.h"

namespace kit {

class Button;

class PhotoGridView : public ScrollView {
 public:
  static constexpr int kColumns = 4;

  explicit PhotoGridView(const Rect& frame);

  void setAssets(std::vector<PhotoAsset> assets);
  const std::vector<PhotoAsset>& assets() const { return assets_; }
  void setTapHandler(std::function<void(std::size_t index)> handler) { onTap_ = std::move(handler); }
  // Numbers 1, 2, ... on the tiles at the indexes, in that order.
  void showChosen(const std::vector<std::size_t>& chosen);

  std::size_t tileCount() const { return tiles_.size(); }
  // Null past the end.
  std::shared_ptr<Button> tileAt(std::size_t index) const;

  void layoutSubviews() override;

 private:
  std::vector<PhotoAsset> assets_;
  std::vector<std::shared_ptr<Button>> tiles_;
  std::function<void(std::size_t)> onTap_;
};

}  // namespace kit
