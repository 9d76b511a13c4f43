#pragma once
// The booking toast: a veil of black at 80 % over the main screen with a
// box ("#fafafa", corners 8) showing an animated GIF in a web view and a
// short text. It calls its block with itself on every tap and once more 2
// seconds after its creation; it never removes itself (the block does).
//
// The caller adds it to a window. The 2-second call holds the toast until
// it has run. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Bytes.h"
#include "ui/View.h"
#include "ui/WebView.h"

namespace kit {
class Label;
}  // namespace kit

class KLMRCustomToastView : public kit::View, public kit::WebViewDelegate {
 public:
  static constexpr double kDisappearAfter = 2;
  using DisappearBlock = std::function<void(KLMRCustomToastView& toast)>;

  KLMRCustomToastView();
  static std::shared_ptr<KLMRCustomToastView> initGIFImageWithFrame_gifImageName_tips_disappear(
      const kit::Rect& frame, const std::string& gifImageName, const std::string& tips, DisappearBlock disappear);

  void removeSelf();
  void webViewDidFinishLoad(kit::WebView& webView) override {}

  const kit::Bytes& gifData() const { return gifData_; }
  const std::shared_ptr<kit::View>& box() const { return box_; }
  const std::shared_ptr<kit::WebView>& webView() const { return webView_; }
  const std::shared_ptr<kit::Label>& tipsLabel() const { return tipsLabel_; }

 private:
  kit::Bytes gifData_;
  DisappearBlock disappear_;
  std::shared_ptr<kit::View> box_;
  std::shared_ptr<kit::WebView> webView_;
  std::shared_ptr<kit::Label> tipsLabel_;
};
