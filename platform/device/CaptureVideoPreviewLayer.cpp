/*
 * Builds a black, clipped image view, hands it to the capture session as a preview and keeps only
 * a weak reference back; a gravity string later chooses how pictures fill it.
 */
#include "device/CaptureVideoPreviewLayer.h"

#include "device/CaptureSession.h"

namespace kit {

std::shared_ptr<CaptureVideoPreviewLayer> CaptureVideoPreviewLayer::layerWithSession(
    const std::shared_ptr<CaptureSession>& session) {
  auto layer = std::make_shared<CaptureVideoPreviewLayer>(Rect(0, 0, 0, 0));
  layer->session_ = session;
  layer->setBackgroundColor(Color::black());
  layer->setContentMode(ContentMode::ScaleAspectFit);
  layer->setClipsToBounds(true);
  if (session) session->addPreview(layer);
  return layer;
}

void CaptureVideoPreviewLayer::setVideoGravity(const std::string& gravity) {
  gravity_ = gravity;
  // Anything but the fill gravity, unknown strings included, fits the whole picture, while
  // videoGravity() still answers the string given.
  setContentMode(gravity == kVideoGravityResizeAspectFill ? ContentMode::ScaleAspectFill : ContentMode::ScaleAspectFit);
}

}  // namespace kit
