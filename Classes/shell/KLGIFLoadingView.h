#pragma once
// A full-screen white page that plays an animated GIF of the application's
// resources in a 114 x 114 web view above the centre. Main thread only; the
// page owns its web view.
#include <memory>
#include <string>

#include "ui/View.h"

namespace kit {
class WebView;
}  // namespace kit

class KLGIFLoadingView : public kit::View {
 public:
  static constexpr double kGifSide = 114;

  // name: the resource's name without the "gif" extension. A missing
  // resource is logged and leaves the web view empty.
  static std::shared_ptr<KLGIFLoadingView> initWithGifName(const std::string& name);

  KLGIFLoadingView();

  const std::shared_ptr<kit::WebView>& webView() const { return webView_; }

 private:
  std::shared_ptr<kit::WebView> webView_;
};
