#pragma once
// What both upload tiles are: the photo of one upload slot (showImageV), a
// delete zone with its badge over the photo's top right, and taps turned
// into calls to the strip (DelImageDelegate). The picture follows the slot's
// state; what the photo tap asks for follows the tile's own copy of it
// (upSuccessIndex), which the strip keeps in step. Base is the kit view the
// tile is; each tile picks its geometry, the photo's colour and which view
// takes the photo tap when it calls build.
//
// The tile owns its views and recognisers (their actions hold it weakly);
// the strip is held weakly and is expected to outlive its tiles. Main thread
// only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/ImageView.h"
#include "ui/View.h"

class DelImageDelegate;
class UploadingImageMode;

template <class Base>
class UploadTile : public Base {
 public:
  static constexpr const char* kDeleteBadgeImage = "uploadingImageDel";
  static constexpr const char* kFailedImage = "uploadingImageFail";

  // "uploadingImageFail" when the slot's upload failed ("0"), else its photo.
  void setTheImage(const UploadingImageMode& mode);
  // The photo tap: a new upload when upSuccessIndex is "0", else enlarge.
  void addImages();
  // The delete zone's tap.
  void delImages();

  const std::shared_ptr<kit::ImageView>& showImageV() const { return showImageV_; }
  const std::optional<std::string>& upSuccessIndex() const { return upSuccessIndex_; }
  void setUpSuccessIndex(std::optional<std::string> value) { upSuccessIndex_ = std::move(value); }
  const std::weak_ptr<DelImageDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<DelImageDelegate> delegate) { delegate_ = std::move(delegate); }

 protected:
  // Where the parts sit in the tile, and who takes the photo tap: the
  // whole tile, or only the photo.
  struct Look {
    kit::Rect photo;
    kit::Rect deleteZone;
    kit::Rect badge;
    kit::Color photoColor;
    bool wholeTileTaps;
  };

  explicit UploadTile(const kit::Rect& frame) : Base(frame) {}
  // Called once, right after the tile is made shared.
  void build(const UploadingImageMode& mode, const Look& look);

 private:
  void tapOn(kit::View& receiver, void (UploadTile::*action)());

  std::shared_ptr<kit::ImageView> showImageV_;
  std::optional<std::string> upSuccessIndex_;
  std::weak_ptr<DelImageDelegate> delegate_;
};

extern template class UploadTile<kit::View>;
extern template class UploadTile<kit::ImageView>;
