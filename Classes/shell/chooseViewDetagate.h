#pragma once
// What the photo source sheet (ChooseImageView) reports: the tag of the
// button chosen (1000 take a photo, 1100 from the album, 1200 look at the
// head picture). Called on the main thread, from the button's tap.
class chooseViewDetagate {
 public:
  virtual ~chooseViewDetagate() = default;
  virtual void chooseBtnClickWithTag(long tag) = 0;
};
