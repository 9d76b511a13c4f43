#pragma once
// A 100-point tile of the leave form's attachment strip: the photo of one
// upload slot in a green 70-point square, a delete badge at its top right,
// and taps turned into calls to the strip (DelImageDelegate). The picture
// follows the slot's state; what a tap on the photo asks for follows the
// tile's own copy of it (upSuccessIndex), which the strip keeps in step.
//
// Made by initWithFrame_withMode. The tile owns its views and recognisers
// (their actions hold it weakly); the strip is held weakly and is expected
// to outlive its tiles. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace kit {
class ImageView;
}
class DelImageDelegate;
class UploadingImageMode;

class LShowImageView : public kit::View {
 public:
  static constexpr const char* kDeleteBadgeImage = "uploadingImageDel";
  static constexpr const char* kFailedImage = "uploadingImageFail";

  // The tile in its strip's coordinates, built from the slot.
  static std::shared_ptr<LShowImageView> initWithFrame_withMode(const kit::Rect& frame, const UploadingImageMode& mode);
  explicit LShowImageView(const kit::Rect& frame);

  // "uploadingImageFail" when the slot's upload failed ("0"), else its photo.
  void setTheImage(const UploadingImageMode& mode);
  // The photo's tap: a new upload when upSuccessIndex is "0", else enlarge.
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
