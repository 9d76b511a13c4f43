#pragma once
// What the photo strips that upload slots (the image upload screen, the
// leave attachments) share: the token request and the sealed multipart
// upload to "common/upload", the uploads in flight per slot, and the
// joined addresses. Plain helpers; the strips keep the slots and decide
// what a reply does to them. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/PhotoLibrary.h"
#include "net/HttpRequest.h"
#include "shell/UploadingImageMode.h"

class KTLOBaseRequest;
namespace kit {
class HttpOperation;
class Image;
}  // namespace kit

class UploadingImageRequests {
 public:
  using Slot = std::shared_ptr<UploadingImageMode>;
  using Picture = std::shared_ptr<kit::Image>;

  // One upload started for a slot.
  struct Upload {
    Slot slot;
    std::shared_ptr<kit::HttpOperation> operation;
  };

  // The base of the addresses: user default "serverWai", else the built-in one.
  static std::string outerBase();
  // A one-time token request ("getRandomToken", POST, no parameters).
  static std::shared_ptr<KTLOBaseRequest> tokenRequest();
  // One token request per picture (the server spends a token once):
  // each answer goes to got with the reply's "randomToken" (its error code
  // unread), each failure to failed. The blocks are kept until called.
  static void fetchTokens(const std::vector<Picture>& pictures,
                          std::function<void(const Picture&, const std::string& token)> got,
                          std::function<void(const Picture&)> failed);
  // The full-size pictures of the picked photos, in order; films and
  // undecodable files are left out.
  static std::vector<Picture> photosOf(const std::vector<kit::PhotoAsset>& assets);
  // The POST of one photo: "fileType=02&token=<token>" sealed under the
  // per-login key as "encrypt" and "checksum", the photo's JPEG encoding at
  // the quality as the part "file" under the name and content type given,
  // the identity headers, the time-out.
  static kit::HttpRequest sealedUpload(const kit::Image& photo, const std::string& token, const std::string& key,
                                       const std::string& fileName, const std::string& contentType, double quality,
                                       double timeoutSeconds);
  // The first slot holding the picture.
  static std::optional<std::size_t> indexOf(const std::vector<Slot>& slots, const Picture& picture);
  // Uploads neither finished nor cancelled.
  static std::size_t running(const std::vector<Upload>& uploads);
  // Cancels and drops every upload of the slot: no reply of theirs arrives.
  static void cancelUploadsOf(std::vector<Upload>& uploads, const Slot& slot);
  static void cancelAll(std::vector<Upload>& uploads);
  // The slots' addresses joined with ",", "" without slots; nullopt when a
  // slot has no address.
  static std::optional<std::string> joinedURLs(const std::vector<Slot>& slots);
};
