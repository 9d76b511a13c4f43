#pragma once
// The system's picture picker, presented as a screen: the album of
// PhotoLibrary (for the camera source too: the simulator's camera "takes"
// the album's pictures), a tap on a tile picks that picture and a "取消"
// button cancels. The delegate (weak) hears either; it dismisses the
// picker, as on the phone (without a delegate the picker dismisses itself).
// With editing allowed the edited picture is the largest centred square.
//
// Which sources the device has is the system's side (all by default).
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "ui/ViewController.h"

namespace kit {

class Image;
class ImagePickerController;
class PhotoGridView;

struct ImagePickerInfo {
  std::string mediaType = "public.image";
  std::shared_ptr<Image> originalImage;
  std::shared_ptr<Image> editedImage;  // with editing allowed
};

class ImagePickerControllerDelegate {
 public:
  virtual ~ImagePickerControllerDelegate() = default;
  virtual void imagePickerController_didFinishPickingMediaWithInfo(ImagePickerController& picker,
                                                                   const ImagePickerInfo& info) {}
  virtual void imagePickerControllerDidCancel(ImagePickerController& picker) {}
};

class ImagePickerController : public ViewController {
 public:
  enum class SourceType { PhotoLibrary = 0, Camera = 1, SavedPhotosAlbum = 2 };

  static bool isSourceTypeAvailable(SourceType type);
  static void setSourceTypeAvailable(SourceType type, bool available);

  SourceType sourceType() const { return sourceType_; }
  void setSourceType(SourceType type) { sourceType_ = type; }
  bool allowsEditing() const { return allowsEditing_; }
  void setAllowsEditing(bool on) { allowsEditing_ = on; }
  std::weak_ptr<ImagePickerControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<ImagePickerControllerDelegate> d) { delegate_ = std::move(d); }

  const std::shared_ptr<PhotoGridView>& grid() const { return grid_; }
  // The user's side: picks the picture at the index of the album, or cancels.
  void pickAt(std::size_t index);
  void cancel();

  void loadView() override;

  // The largest centred square of the picture.
  static std::shared_ptr<Image> centredSquare(const Image& picture);

 private:
  SourceType sourceType_ = SourceType::PhotoLibrary;
  bool allowsEditing_ = false;
  std::weak_ptr<ImagePickerControllerDelegate> delegate_;
  std::shared_ptr<PhotoGridView> grid_;
};

// The header both pickers show: a bar under the status bar with the title
// and a "取消" button at the left; answers the bar.
std::shared_ptr<View> pickerHeader(View& screen, const std::string& title, std::function<void()> cancel);

}  // namespace kit
