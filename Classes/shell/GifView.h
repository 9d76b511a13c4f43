#pragma once
// Plays an animated GIF: its frames, decoded by the UI layer, replace each
// other every 0.12 seconds on a repeating main-loop timer (kit::Clock),
// looping for ever. The timer holds the view weakly; taking the view out of
// its superview (or destroying it) stops the timer. A file or data that
// holds no frames is logged and shows nothing. Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Value.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace kit {
class Timer;
}

class GifView : public kit::View {
 public:
  static constexpr double kFrameInterval = 0.12;

  // Both start the timer and fire it at once, so frame 1 shows first.
  static std::shared_ptr<GifView> initWithFrame_filePath(const kit::Rect& frame, const std::string& filePath);
  static std::shared_ptr<GifView> initWithFrame_data(const kit::Rect& frame, const kit::Bytes& data);

  explicit GifView(const kit::Rect& frame);
  ~GifView() override;

  // The next frame, modulo the frame count, becomes the contents.
  void play();

  // The frames decoded, in order.
  const std::vector<std::shared_ptr<kit::Image>>& gif() const { return gif_; }
  // What the decoder was asked for: loop for ever.
  const kit::Value& gifProperties() const { return gifProperties_; }
  std::size_t index() const { return index_; }
  std::size_t count() const { return count_; }
  const std::shared_ptr<kit::Timer>& timer() const { return timer_; }
  // The frame shown now; none before the first tick or without frames.
  const std::shared_ptr<kit::Image>& contents() const { return contents_; }

  // Removal from the superview invalidates and drops the timer.
  void willMoveToSuperview(kit::View* newSuperview) override;
  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

 private:
  static std::shared_ptr<GifView> start(const kit::Rect& frame, const kit::Bytes& data, const std::string& origin);
  void stopTimer();

  std::vector<std::shared_ptr<kit::Image>> gif_;
  kit::Value gifProperties_;
  std::size_t index_ = 0;
  std::size_t count_ = 0;
  std::shared_ptr<kit::Timer> timer_;
  std::shared_ptr<kit::Image> contents_;
};
