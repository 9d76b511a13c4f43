#pragma once
// The enlarged picture: a presented screen showing one picture fitted into
// a square as wide as the screen, centred vertically, over black; a tap
// anywhere (the interface file's close control lies under the picture,
// which takes no touches) dismisses it.
//
// Made from the interface file "PicDetailViewController"
// (initWithNibName_bundle). The screen owns DetailImage; the view tree owns
// the picture view (picImageView is weak). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "shell/FatherViewController.h"
#include "ui/Nib.h"

namespace kit {
class Image;
class ImageView;
}  // namespace kit

class PicDetailViewController : public FatherViewController, public kit::NibOwner {
 public:
  static constexpr const char* kNibName = "PicDetailViewController";

  // Registers the interface file's builder and the class by name
  // ("init" and "initWithNibName:bundle:"); idempotent.
  static void registerClass();
  static std::shared_ptr<PicDetailViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                         const std::optional<std::string>& bundle);

  PicDetailViewController();

  // The interface file's views when a file was named, else a plain view.
  void loadView() override;
  // The base screen's work, then the square at (0, (H - side) / 2, W, side)
  // with side = W / 320 * 320 of the main screen, aspect-fit, DetailImage.
  void viewDidLoad() override;
  // Dismisses the screen, animated.
  void backBtn(kit::Object* sender);

  const std::shared_ptr<kit::Image>& DetailImage() const { return DetailImage_; }
  void setDetailImage(std::shared_ptr<kit::Image> image) { DetailImage_ = std::move(image); }
  std::shared_ptr<kit::ImageView> picImageView() const { return picImageView_.lock(); }
  void setPicImageView(const std::shared_ptr<kit::ImageView>& view) { picImageView_ = view; }

 private:
  std::shared_ptr<kit::Image> DetailImage_;
  std::weak_ptr<kit::ImageView> picImageView_;
};
