#pragma once
// A translucent white sheet with three picture buttons for a head picture:
// take a photo (tag 1000), choose from the album (1100), look at the head
// picture (1200), each with its caption below. A button's tag goes to the
// delegate and the sheet leaves its superview at once; a tap anywhere else
// slides it down over 0.5 s and removes it then.
//
// Made by initWithFrame. The sheet owns its delegate (owning, as the phone's
// reference is); it must not be the delegate's own owner. Button and tap
// actions hold the sheet weakly. Main thread only.
#include <memory>

#include "shell/chooseViewDetagate.h"
#include "ui/View.h"

namespace kit {
class Control;
}

class ChooseImageView : public kit::View, public chooseViewDetagate {
 public:
  static constexpr long kTakePhotoTag = 1000;
  static constexpr long kAlbumTag = 1100;
  static constexpr long kHeadPictureTag = 1200;
  static constexpr double kSlideDuration = 0.5;

  // Buttons from y = top + 18 in steps of 123, top being 84 on a
  // 480-point-high main screen and 124 on any other.
  static std::shared_ptr<ChooseImageView> initWithFrame(const kit::Rect& frame);
  explicit ChooseImageView(const kit::Rect& frame);

  // Reports the button's tag, then leaves the superview (no animation).
  void btnClick(kit::Control& button);
  // Slides to (0, 600, 320, 500) and leaves the superview when done.
  void tapbg();
  // The sheet's own answer: nothing.
  void chooseBtnClickWithTag(long tag) override {}

  const std::shared_ptr<chooseViewDetagate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<chooseViewDetagate> delegate) { delegate_ = std::move(delegate); }

 private:
  void build();
  void addChoice(long tag, double y, const char* picture, const char* caption);

  std::shared_ptr<chooseViewDetagate> delegate_;
};
