#pragma once
// A capture session from the camera to a code output and preview layers.
// The camera's frames are picture files (PNG or JPEG) that tests and the
// simulator hand over with handFrameFile: each running session shows the
// frame in its previews and gives the QR codes zbar reads in it to its
// outputs. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class CaptureDeviceInput;
class CaptureMetadataOutput;
class Image;
class ImageView;

class CaptureSession : public std::enable_shared_from_this<CaptureSession> {
 public:
  static constexpr const char* kSessionPresetHigh = "AVCaptureSessionPresetHigh";

  static std::shared_ptr<CaptureSession> make() { return std::make_shared<CaptureSession>(); }

  void setSessionPreset(std::string preset) { preset_ = std::move(preset); }
  const std::string& sessionPreset() const { return preset_; }
  // One camera input and one code output.
  bool canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const;
  void addInput(std::shared_ptr<CaptureDeviceInput> input);
  bool canAddOutput(const std::shared_ptr<CaptureMetadataOutput>& output) const;
  void addOutput(std::shared_ptr<CaptureMetadataOutput> output);
  const std::shared_ptr<CaptureDeviceInput>& input() const { return input_; }

  void beginConfiguration() { ++configuring_; }
  void commitConfiguration() {
    if (configuring_ > 0) --configuring_;
  }
  bool isConfiguring() const { return configuring_ > 0; }

  // Runs only with an input.
  void startRunning();
  void stopRunning();
  bool isRunning() const { return running_; }

  // The preview layers' side.
  void addPreview(const std::shared_ptr<ImageView>& preview);

  struct Frame {
    bool picture = false;            // the file was a picture
    int sessions = 0;                // running sessions that saw it
    std::vector<std::string> texts;  // the QR codes read in it
    std::string failure;             // why no code could be read (the QR reader did not load)
  };
  // System side: the camera sees the picture.
  static Frame handFrameFile(const std::filesystem::path& path);
  static std::vector<std::shared_ptr<CaptureSession>> runningSessions();

 private:
  void see(const std::shared_ptr<Image>& frame, const std::vector<std::string>& texts);

  std::string preset_;
  std::shared_ptr<CaptureDeviceInput> input_;
  std::shared_ptr<CaptureMetadataOutput> output_;
  std::vector<std::weak_ptr<ImageView>> previews_;
  int configuring_ = 0;
  bool running_ = false;
};

}  // namespace kit
