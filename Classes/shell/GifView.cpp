/*
 * Decodes a GIF into a list of images and plays them in a loop at a fixed interval. Both factories
 * end in start, which fills the frames and schedules a repeating timer; each tick runs play, which
 * picks the next image and asks for a redraw, and drawRect paints it. The timer stops when the
 * view leaves its superview or is destroyed.
 */
#include "shell/GifView.h"

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/Timer.h"
#include "ui/GraphicsContext.h"

namespace {
constexpr const char* kLogCategory = "GifView";
}

GifView::GifView(const kit::Rect& frame)
    : kit::View(frame), gifProperties_(kit::Value::dictionary({{"{GIF}", kit::Value::dictionary({{"LoopCount", 0}})}})) {}

GifView::~GifView() { stopTimer(); }

// An unreadable file is logged and passed on as empty data, so the caller still gets a view, not
// null.
std::shared_ptr<GifView> GifView::initWithFrame_filePath(const kit::Rect& frame, const std::string& filePath) {
  kit::Bytes data;
  if (auto bytes = kit::FileSystem::shared().read(filePath)) data.assign(bytes->begin(), bytes->end());
  else kit::Log::warning(kLogCategory, "cannot read the GIF file " + filePath);
  return start(frame, data, filePath);
}

std::shared_ptr<GifView> GifView::initWithFrame_data(const kit::Rect& frame, const kit::Bytes& data) {
  return start(frame, data, "data");
}

std::shared_ptr<GifView> GifView::start(const kit::Rect& frame, const kit::Bytes& data, const std::string& origin) {
  auto view = std::make_shared<GifView>(frame);
  std::string error;
  for (auto& decoded : kit::Image::gifFramesWithData(data, &error)) view->gif_.push_back(std::move(decoded.image));
  view->count_ = view->gif_.size();
  if (view->count_ == 0) {
    // Nothing to play: no timer, so play() never runs modulo zero.
    kit::Log::warning(kLogCategory, "no GIF frames in " + origin + ": " + error);
    return view;
  }
  // The timer holds the view weakly, so a running animation does not keep it alive.
  std::weak_ptr<GifView> weak = view;
  view->timer_ = kit::Timer::scheduled(kFrameInterval, true, [weak](kit::Timer&) {
    if (auto self = weak.lock()) self->play();
  });
  // Shows a picture at once instead of after the first interval.
  view->timer_->fire();
  return view;
}

void GifView::play() {
  if (count_ == 0) return;
  // Wraps at the end: with 3 frames, index 2 is followed by (2 + 1) % 3 = 0.
  index_ = (index_ + 1) % count_;
  contents_ = gif_[index_];
  setNeedsDisplay();
}

void GifView::willMoveToSuperview(kit::View* newSuperview) {
  // A null superview means removal. The timer is made only in start, so a view added again later
  // stays on its last frame.
  if (!newSuperview) stopTimer();
  kit::View::willMoveToSuperview(newSuperview);
}

void GifView::stopTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

void GifView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  // Scales the frame to fill the bounds, whatever its own proportions.
  if (contents_) context.drawImage_inRect(contents_, bounds());
}
