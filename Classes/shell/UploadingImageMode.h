#pragma once
// One picked photo of an upload strip and how far its upload got. The strip
// keeps its slots in picking order and changes the state as replies come
// back; its tiles read a slot when they are built or refreshed and keep no
// reference to it. Shared (std::shared_ptr): the strip's list and a request
// in flight may both hold a slot. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace kit {
class Image;
}

class UploadingImageMode : public kit::Object {
 public:
  static constexpr const char* kUploadFailed = "0";
  static constexpr const char* kUploadSucceeded = "1";

  // The photo as picked, full size; never replaced.
  explicit UploadingImageMode(std::shared_ptr<kit::Image> theImage);

  const std::shared_ptr<kit::Image>& theImage() const { return theImage_; }

  // Absent until an upload has ended; then "1" (accepted) or "0" (failed).
  const std::optional<std::string>& successRequestIndex() const { return successRequestIndex_; }
  void setSuccessRequestIndex(std::optional<std::string> value) { successRequestIndex_ = std::move(value); }
  // Absent until an upload request is started for the slot; "1" from then on.
  const std::optional<std::string>& isHaveOP() const { return isHaveOP_; }
  void setIsHaveOP(std::optional<std::string> value) { isHaveOP_ = std::move(value); }
  // The address the server gave the photo, once accepted.
  const std::optional<std::string>& URL() const { return URL_; }
  void setURL(std::optional<std::string> value) { URL_ = std::move(value); }

 private:
  std::shared_ptr<kit::Image> theImage_;
  std::optional<std::string> successRequestIndex_;
  std::optional<std::string> isHaveOP_;
  std::optional<std::string> URL_;
};
