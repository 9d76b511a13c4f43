#pragma once
// A capture session's output of machine-readable codes. The codes a frame
// holds are reported to the delegate on the main run loop (the app names
// the main queue), as metadata objects of the types the app asked for; the
// types can be asked for only once the output is in a session. Main thread
// only; the delegate is weak.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit {

class CaptureMetadataOutput;

inline constexpr const char* kMetadataObjectTypeQRCode = "org.iso.QRCode";

struct MetadataObject {
  std::string type;
  std::optional<std::string> stringValue;
};

class CaptureMetadataOutputObjectsDelegate {
 public:
  virtual ~CaptureMetadataOutputObjectsDelegate() = default;
  virtual void captureOutput_didOutputMetadataObjects(CaptureMetadataOutput& output,
                                                      const std::vector<MetadataObject>& objects) {}
};

class CaptureMetadataOutput : public std::enable_shared_from_this<CaptureMetadataOutput> {
 public:
  static std::shared_ptr<CaptureMetadataOutput> make() { return std::make_shared<CaptureMetadataOutput>(); }

  void setMetadataObjectsDelegate(std::weak_ptr<CaptureMetadataOutputObjectsDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // QR codes once the output is in a session; nothing before.
  std::vector<std::string> availableMetadataObjectTypes() const;
  // Types outside the available ones are refused (false, nothing changes).
  bool setMetadataObjectTypes(std::vector<std::string> types);
  const std::vector<std::string>& metadataObjectTypes() const { return types_; }

  // The session's side: the texts of the QR codes in a frame. Reported on
  // the main run loop's next turn when QR codes are asked for.
  void deliverQRTexts(const std::vector<std::string>& texts);
  void setInSession(bool in) { inSession_ = in; }

 private:
  std::weak_ptr<CaptureMetadataOutputObjectsDelegate> delegate_;
  std::vector<std::string> types_;
  bool inSession_ = false;
};

}  // namespace kit
