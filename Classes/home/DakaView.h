#pragma once
// The clock-in dial of the home header: the outer ring picture, the
// progress ring, the last clock-in time, the on-job text and the "打卡"
// mark under them. It only shows what the page gives it; a tap anywhere on
// it runs the action with the tap recogniser as sender. A dial made with a
// zero width or height has only its tap recogniser. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "home/HalfRingView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace kit {
class Control;
class GestureRecognizer;
}  // namespace kit

// Who tapped a header control: its tap recogniser, or its button.
struct HeaderSender {
  kit::GestureRecognizer* tap = nullptr;
  kit::Control* button = nullptr;
};
using HeaderAction = std::function<void(const HeaderSender& sender)>;

class DakaView : public kit::View {
 public:
  static constexpr const char* kRingPicture = "时间轴-外圈@3x.png";
  static constexpr const char* kButtonPicture = "button-打卡.png";

  DakaView(const kit::Rect& frame, const std::optional<std::string>& lastDaKaTime,
           const std::optional<std::string>& onJobTime, HeaderAction action);
  static std::shared_ptr<DakaView> initWithFrame_lastDaKaTime_onJobTime_andAction(
      const kit::Rect& frame, const std::optional<std::string>& lastDaKaTime,
      const std::optional<std::string>& onJobTime, HeaderAction action);

  // A missing text changes nothing.
  void setLastDaKaTime(const std::optional<std::string>& text);
  // Fewer than 8 characters: one line; 8 and more: the first 3, a line
  // break, the rest, with the time label 5 points higher.
  void setOnJobTime(const std::optional<std::string>& text);

  const std::shared_ptr<HalfRingView>& thinRingView() const { return thinRingView_; }
  const std::shared_ptr<kit::ImageView>& thickRingView() const { return thickRingView_; }
  const std::shared_ptr<kit::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<kit::Label>& onJobTimeLabel() const { return onJobTimeLabel_; }
  const std::shared_ptr<kit::GestureRecognizer>& tapRecognizer() const { return tap_; }
  const kit::Rect& timeLabelFrame() const { return timeLabelFrame_; }
  const kit::Rect& workTimeFrame() const { return workTimeFrame_; }

 private:
  void build(const std::optional<std::string>& lastDaKaTime, const std::optional<std::string>& onJobTime);

  std::shared_ptr<kit::Label> timeLabel_;
  std::shared_ptr<kit::Label> onJobTimeLabel_;
  kit::Rect timeLabelFrame_;
  kit::Rect workTimeFrame_;
  std::shared_ptr<HalfRingView> thinRingView_;
  std::shared_ptr<kit::ImageView> thickRingView_;
  std::shared_ptr<kit::GestureRecognizer> tap_;
  HeaderAction daka_;
};
