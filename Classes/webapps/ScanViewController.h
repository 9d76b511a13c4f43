#pragma once
// The app's own QR scanner (opened from the me page). A code whose text up
// to the first "#" is the mobile-office service's host is looked up on the
// server with "scan" and answered by an alert or a page; any other code
// opens at once in ScanDetailViewController. A lookup that fails (no
// readable reply, no content, a failed request) leaves the scanner
// scanning again.
#include <memory>
#include <optional>
#include <string>

#include "device/CaptureMetadataOutput.h"
#include "ui/AlertView.h"
#include "ui/ViewController.h"

namespace kit {
class AudioPlayer;
class CaptureDevice;
class CaptureDeviceInput;
class CaptureSession;
class CaptureVideoPreviewLayer;
class ImageView;
class Label;
}  // namespace kit

class ScanViewController : public kit::ViewController,
                           public kit::CaptureMetadataOutputObjectsDelegate,
                           public kit::AlertViewDelegate {
 public:
  static constexpr const char* kMessageName = "scan";
  static constexpr const char* kHint = "将二维码放在取景框内，即可自动扫描";
  static constexpr const char* kNoNetwork = "当前无网络";
  static constexpr const char* kNoReply = "服务器数据异常（1111）";
  static constexpr const char* kNoContent = "服务器数据异常（1112）";
  // A lookup that failed (token or business step, transport or status).
  static constexpr const char* kLookupFailedCode = "1113";
  static constexpr const char* kOk = "确定";
  static constexpr double kLineSeconds = 1.3;

  static void registerClass();
  ScanViewController();
  ~ScanViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void captureOutput_didOutputMetadataObjects(kit::CaptureMetadataOutput& output,
                                              const std::vector<kit::MetadataObject>& objects) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  // Offered as on the bridge scanner; nothing on this screen calls them.
  void palyBroundSoundWhenClickDakaBtn_type(const std::string& name, const std::string& type);
  void turnTorchOn(bool on);
  void backAction();

  // The service's host name: the host (and port) of the outer server setting.
  static std::string serviceHost();

  const std::shared_ptr<kit::CaptureSession>& session() const { return session_; }
  const std::shared_ptr<kit::CaptureDevice>& device() const { return device_; }
  const std::shared_ptr<kit::CaptureVideoPreviewLayer>& preview() const { return preview_; }
  const std::shared_ptr<kit::ImageView>& imageView() const { return imageView_; }
  const std::optional<std::string>& urlStr() const { return urlStr_; }

 private:
  void setUpCapture(double x);
  void lookUp();
  void lookUpReplied(const kit::Value& reply);
  void scanAgain();
  void openDetail(const std::optional<std::string>& text);
  void alert(const std::optional<std::string>& message);

  std::shared_ptr<kit::CaptureDevice> device_;
  std::shared_ptr<kit::CaptureDeviceInput> input_;
  std::shared_ptr<kit::CaptureMetadataOutput> output_;
  std::shared_ptr<kit::CaptureSession> session_;
  std::shared_ptr<kit::CaptureVideoPreviewLayer> preview_;
  std::shared_ptr<kit::ImageView> imageView_;
  std::optional<std::string> urlStr_;
  std::shared_ptr<kit::AudioPlayer> player_;
  std::shared_ptr<kit::Label> testLabel_;
  std::shared_ptr<kit::AlertView> alert_;
  bool found_ = false;
};
