#pragma once
// What the camera sees, as a view: the session's latest frame, black until
// one arrives. The phone's preview is a layer; the view tree has no layer
// tree, so it is a view that screens insert beneath their others.
#include <memory>
#include <string>

#include "ui/ImageView.h"

namespace kit {

class CaptureSession;

class CaptureVideoPreviewLayer : public ImageView {
 public:
  static constexpr const char* kVideoGravityResizeAspectFill = "AVLayerVideoGravityResizeAspectFill";
  static constexpr const char* kVideoGravityResizeAspect = "AVLayerVideoGravityResizeAspect";

  static std::shared_ptr<CaptureVideoPreviewLayer> layerWithSession(const std::shared_ptr<CaptureSession>& session);

  void setVideoGravity(const std::string& gravity);
  const std::string& videoGravity() const { return gravity_; }
  std::shared_ptr<CaptureSession> session() const { return session_.lock(); }

  explicit CaptureVideoPreviewLayer(const Rect& frame) : ImageView(frame) {}

 private:
  std::weak_ptr<CaptureSession> session_;
  std::string gravity_ = kVideoGravityResizeAspect;
};

}  // namespace kit
