#pragma once
// The QR scanner a trusted web page opens through the bridge. It shows the
// camera under a frame with a moving line and a torch button; the first
// code found plays the found sound, is handed to the screen below with
// setScannerStr (first nothing, then the text) and the scanner pops back.
// Refused camera permission shows the permission alert and no capture runs.
#include <memory>
#include <optional>
#include <string>

#include "device/CaptureMetadataOutput.h"
#include "ui/ViewController.h"

namespace kit {
class AudioPlayer;
class Button;
class CaptureDevice;
class CaptureDeviceInput;
class CaptureSession;
class CaptureVideoPreviewLayer;
class ImageView;
class Timer;
}  // namespace kit

class OpenScanViewController : public kit::ViewController, public kit::CaptureMetadataOutputObjectsDelegate {
 public:
  static constexpr const char* kTitle = "扫一扫";
  static constexpr const char* kHint = "将二维码图像置于矩形方框内，即可自动识别。";
  static constexpr const char* kAlbumTitle = "从相册";
  static constexpr const char* kTorchOff = "newbarcode_light_off.png";
  static constexpr const char* kTorchOn = "newbarcode_light_on.png";
  static constexpr const char* kSoundName = "scan_found";
  static constexpr const char* kSoundType = "wav";
  static constexpr double kLineStep = 0.02;

  static void registerClass();
  OpenScanViewController();
  ~OpenScanViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void captureOutput_didOutputMetadataObjects(kit::CaptureMetadataOutput& output,
                                              const std::vector<kit::MetadataObject>& objects) override;
  void turnTorch(kit::Button* sender);
  void backAction(kit::Button* sender);
  // The found sound, as the lookup scanner plays it too.
  static std::shared_ptr<kit::AudioPlayer> palyBroundSoundWhenClickDakaBtn_type(const std::string& name,
                                                                               const std::string& type);

  const std::shared_ptr<kit::CaptureDevice>& device() const { return device_; }
  const std::shared_ptr<kit::CaptureSession>& session() const { return session_; }
  const std::shared_ptr<kit::CaptureVideoPreviewLayer>& preview() const { return preview_; }
  const std::shared_ptr<kit::ImageView>& line() const { return line_; }
  const std::shared_ptr<kit::Button>& torchButton() const { return torchButton_; }
  const std::shared_ptr<kit::Timer>& timer() const { return timer_; }
  int num() const { return num_; }
  bool upOrdown() const { return upOrdown_; }

 private:
  void setUpCapture();
  void moveLine();
  void stopTimer();

  std::shared_ptr<kit::CaptureDevice> device_;
  std::shared_ptr<kit::CaptureDeviceInput> input_;
  std::shared_ptr<kit::CaptureMetadataOutput> output_;
  std::shared_ptr<kit::CaptureSession> session_;
  std::shared_ptr<kit::CaptureVideoPreviewLayer> preview_;
  std::shared_ptr<kit::ImageView> line_;
  std::shared_ptr<kit::Button> torchButton_;
  std::shared_ptr<kit::Timer> timer_;
  std::shared_ptr<kit::AudioPlayer> player_;
  int num_ = 0;
  bool upOrdown_ = false;
  bool handedOver_ = false;
};
