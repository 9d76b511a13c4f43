#pragma once
// A small busy ring drawn by hand: an arc with a 27° gap that turns by
// 0.07π every 0.03 s, with "LO" in its centre when asked.
//
// The ring's repeating timer runs on the main run loop from creation until
// the ring is released (taking the ring out of its superview does not stop
// it); the timer refers to the ring weakly, so it never keeps the ring alive.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/View.h"

namespace kit {
class Timer;
}  // namespace kit

class KTLOLoadingView : public kit::View {
 public:
  static constexpr double kTurnInterval = 0.03;
  static constexpr double kAngleStep = 0.21991148575128555;  // 0.07π
  static constexpr double kGap = 0.47123889803846897;        // 0.15π
  static constexpr double kLineWidth = 2;
  static constexpr const char* kCentreText = "LO";

  // A square frame (the width becomes the height when they differ by more
  // than 0.1), ring white at 0.9, radius height / 2 - 15, the background,
  // clipped to a disc; "LO" drawn when showWord.
  static std::shared_ptr<KTLOLoadingView> initWithFrame_backGroundColor_andShowLoadingWord(
      const kit::Rect& frame, const std::optional<kit::Color>& background, bool showWord);
  // Squared the same way; ring white 0.8, radius height / 2 - 10, clear
  // background, "LO" drawn.
  static std::shared_ptr<KTLOLoadingView> initWithFrame(const kit::Rect& frame);

  explicit KTLOLoadingView(const kit::Rect& frame);
  ~KTLOLoadingView() override;

  // The timer's step: one turn of 0.07π, back to 0 at a full turn.
  void changeAngle();

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;
  // Draws the text centred on the view's centre.
  void setCenterProgressText_withAttributes(kit::GraphicsContext& context, const std::string& text,
                                            const kit::TextAttributes& attributes);

  double angleInterval() const { return _angleInterval; }
  bool showsWord() const { return _show; }
  const kit::Color& drawColor() const { return _drawColor; }
  double radius() const { return _radius; }
  const std::shared_ptr<kit::Timer>& timer() const { return _timer; }

  // Kept for callers; the ring itself reads neither.
  double progress = 0;
  std::shared_ptr<kit::View> supView;

 private:
  static kit::Rect squared(const kit::Rect& frame);
  void startTimer();

  double _angleInterval = 0;
  std::shared_ptr<kit::Timer> _timer;
  bool _show = false;
  kit::Color _drawColor = kit::Color::whiteColor();
  double _radius = 0;
};
