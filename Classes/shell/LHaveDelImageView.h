#pragma once
// A 70-point tile of the feedback uploader's strip: the photo of one upload
// slot in a red 70-point square, a delete zone at its top right, and taps
// turned into calls to the strip (DelImageDelegate). The tile is an image
// view whose own picture stays empty: the photo is in showImageV. The whole
// tile takes the photo tap. The picture follows the slot's state; what the
// tap asks for follows the tile's copy of it (upSuccessIndex).
//
// The badge lies partly outside a 70-point tile, and touches outside a
// view's bounds never reach its subviews, so there only the part of the
// delete zone inside the tile answers.
//
// Made by initWithFrame_withMode. The tile owns its views and recognisers
// (their actions hold it weakly); the strip is held weakly and is expected
// to outlive its tiles. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/ImageView.h"

class DelImageDelegate;
class UploadingImageMode;

class LHaveDelImageView : public kit::ImageView {
 public:
  static constexpr const char* kDeleteBadgeImage = "uploadingImageDel";
  static constexpr const char* kFailedImage = "uploadingImageFail";

  // The tile in its strip's coordinates, built from the slot.
  static std::shared_ptr<LHaveDelImageView> initWithFrame_withMode(const kit::Rect& frame,
                                                                   const UploadingImageMode& mode);
  explicit LHaveDelImageView(const kit::Rect& frame);

  // "uploadingImageFail" when the slot's upload failed ("0"), else its photo.
  void setTheImage(const UploadingImageMode& mode);
  // The tile's tap: a new upload when upSuccessIndex is "0", else enlarge.
  void addImages();
  // The delete zone's tap.
  void delImages();

  const std::shared_ptr<kit::ImageView>& showImageV() const { return showImageV_; }
  const std::optional<std::string>& upSuccessIndex() const { return upSuccessIndex_; }
  void setUpSuccessIndex(std::optional<std::string> value) { upSuccessIndex_ = std::move(value); }
  const std::weak_ptr<DelImageDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<DelImageDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  void build(const UploadingImageMode& mode);

  std::shared_ptr<kit::ImageView> showImageV_;
  std::optional<std::string> upSuccessIndex_;
  std::weak_ptr<DelImageDelegate> delegate_;
};
