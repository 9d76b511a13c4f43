#pragma once
// The placeholder over an empty list or a failed page: the "net-error.png"
// picture (tag 101) above a tip (tag 102), with an optional retry action
// run when the placeholder is tapped.
//
// The placeholder owns its tap recogniser and the copied retry block; the
// recogniser's action refers to the placeholder weakly. The block gets the
// placeholder itself. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace kit {
class GestureRecognizer;
class TapGestureRecognizer;
}  // namespace kit

class KTLODefaultView : public kit::View {
 public:
  using TapBlock = std::function<void(const std::shared_ptr<kit::View>& view)>;

  static constexpr int kImageTag = 101;
  static constexpr int kTipTag = 102;
  static constexpr const char* kImageName = "net-error.png";
  static constexpr const char* kNoNetTip = "您的网络好像不太给力，请稍后重试";
  static constexpr const char* kNoDataTip = "亲，暂无信息记录";

  // White, in frame; the tip in grey "#999999", bold 13 pt. A nil block
  // leaves the placeholder deaf to taps.
  static std::shared_ptr<KTLODefaultView> initWithTips_tapAction_frame(const std::optional<std::string>& tips,
                                                                       TapBlock tapAction, const kit::Rect& frame);
  // Full screen on "#eeeeee" with the no-network tip in "#b2b2b2", bold 16 pt.
  static std::shared_ptr<KTLODefaultView> initWithNoNetCaseViewWithTapAction(TapBlock tapAction);
  // As the no-network view with the tip (or "亲，暂无信息记录" for nil); no taps.
  static std::shared_ptr<KTLODefaultView> initWithNoDataCaseViewWithTip(const std::optional<std::string>& tips);

  explicit KTLODefaultView(const kit::Rect& frame);

  // Runs the retry block with the recogniser's view (the placeholder).
  void tapGestureRecognizerOnView(kit::GestureRecognizer& recognizer);

  const TapBlock& tapView() const { return tapView_; }
  const std::shared_ptr<kit::TapGestureRecognizer>& tapG() const { return tapG_; }

 private:
  struct Look {
    double panelTopOffset;  // above the screen's middle, besides the panel's height
    kit::Color background;
    kit::Color tipColor;
    double tipSize;
  };
  void build(const std::optional<std::string>& tips, const Look& look);
  void listenForTaps(TapBlock tapAction);

  TapBlock tapView_;
  std::shared_ptr<kit::TapGestureRecognizer> tapG_;
};
