#pragma once
// A one-wheel picker of texts that slides up from the bottom of the screen
// over a dimmed background; a tap on the background closes it. The chosen
// text goes to the delegate, which the picker holds strongly. Main thread
// only; the picker owns its background and wheel, and the wheel refers back
// to it weakly.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/PickerView.h"
#include "ui/View.h"

class publicPickerDelegate;

namespace kit {
class GestureRecognizer;
}

class PublicPicker : public kit::View, public kit::PickerViewDataSource, public kit::PickerViewDelegate {
 public:
  static constexpr int kBackgroundTag = 1990012;
  static constexpr double kPickerHeight = 180;
  static constexpr double kSlideDuration = 0.3;

  // A dimmed background of the frame (tag 1990012) holding the wheel just
  // below its bottom edge, with no texts yet.
  static std::shared_ptr<PublicPicker> initWithFrame(const kit::Rect& frame);
  explicit PublicPicker(const kit::Rect& frame);

  // Shows the texts, selects the row at the index when there is one, and
  // slides the wheel up to the bottom of the screen over 0.3 seconds.
  void configDataWithArry_scollAtIndex(std::vector<std::string> texts, long index);
  // Detaches the wheel from this picker and takes the picker off screen.
  void tpBg();

  const std::shared_ptr<kit::PickerView>& picker() const { return picker_; }
  const std::shared_ptr<kit::View>& backgroundView() const { return background_; }
  const std::vector<std::string>& configDataArry() const { return configDataArry_; }
  const std::shared_ptr<publicPickerDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<publicPickerDelegate> delegate) { delegate_ = std::move(delegate); }

  // ---- the wheel's data source and delegate
  long numberOfComponentsInPickerView(kit::PickerView& pickerView) override;
  long pickerView_numberOfRowsInComponent(kit::PickerView& pickerView, long component) override;
  std::optional<std::string> pickerView_titleForRow_forComponent(kit::PickerView& pickerView, long row,
                                                                 long component) override;
  void pickerView_didSelectRow_inComponent(kit::PickerView& pickerView, long row, long component) override;

 private:
  std::shared_ptr<kit::View> background_;
  std::shared_ptr<kit::PickerView> picker_;
  std::vector<std::string> configDataArry_;
  std::shared_ptr<publicPickerDelegate> delegate_;
};
