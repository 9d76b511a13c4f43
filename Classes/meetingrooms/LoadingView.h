#pragma once
// The shake search's searching panel: a white box with an animated GIF
// ("m_loading_6") and a two-line tip under it, and a close button in its
// top right corner that takes the whole overlay (the panel's superview)
// off the window. Taps elsewhere on it do nothing. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "ui/View.h"

class MRGifWebView;
namespace kit {
class Button;
class Image;
class Label;
}  // namespace kit

class LoadingView : public kit::View {
 public:
  static constexpr const char* kGif = "m_loading_6";

  explicit LoadingView(const kit::Rect& frame);
  // The image is not used; tips holds the tip's two lines.
  static std::shared_ptr<LoadingView> initWithFrame_withImage_loadingTips(const kit::Rect& frame,
                                                                         const std::shared_ptr<kit::Image>& image,
                                                                         const std::vector<std::string>& tips);

  void cancleLoading(kit::Button& button);
  void tapBG(kit::GestureRecognizer& tap) {}

  const std::shared_ptr<MRGifWebView>& loadingImg() const { return loadingImg_; }
  const std::shared_ptr<kit::Label>& loadingLabF() const { return loadingLabF_; }
  const std::shared_ptr<kit::Label>& loadingLab() const { return loadingLab_; }
  const std::shared_ptr<kit::Button>& cancleBtn() const { return cancleBtn_; }

 private:
  std::shared_ptr<MRGifWebView> loadingImg_;
  std::shared_ptr<kit::Label> loadingLabF_, loadingLab_;
  std::shared_ptr<kit::Button> cancleBtn_;
};
