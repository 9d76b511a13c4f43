#pragma once
// The shake search's result-state panel: a white box with an animated GIF
// and one line of text under it (no room found, booked, not booked). Taps
// on it do nothing. Main thread only.
#include <memory>
#include <string>

#include "ui/View.h"

class MRGifWebView;
namespace kit {
class Image;
class Label;
}  // namespace kit

class statesView : public kit::View {
 public:
  static constexpr const char* kSuccessGif = "metting_success_6";
  static constexpr const char* kErrorGif = "shakeError_6";

  explicit statesView(const kit::Rect& frame);
  // The image is not used.
  static std::shared_ptr<statesView> initWithFrame_withImage_errorText(const kit::Rect& frame,
                                                                      const std::shared_ptr<kit::Image>& image,
                                                                      const std::string& errorText);

  // Type 1 (a booking): the success GIF when states, else the error one;
  // type 0 (nothing found): the error GIF; any other type no picture.
  void setTipImageWithType_tipsMesg_states(int type, const std::string& message, bool states);
  void tapBG(kit::GestureRecognizer& tap) {}

  const std::shared_ptr<MRGifWebView>& tipImg() const { return tipImg_; }
  const std::shared_ptr<kit::Label>& tipsLab() const { return tipsLab_; }

 private:
  std::shared_ptr<MRGifWebView> tipImg_;
  std::shared_ptr<kit::Label> tipsLab_;
};
