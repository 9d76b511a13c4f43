/*
 * Builds the token and upload requests for photo strips and keeps their lists of running uploads
 * in order. It holds no state: slots and uploads belong to the caller and are passed in. A strip
 * calls fetchTokens first, puts each token into sealedUpload, and lists the started operation as
 * an Upload, which the counting and cancelling functions then work on.
 */
#include "profile/UploadingImageRequests.h"

#include <algorithm>

#include "core/DesEncryption.h"
#include "core/KTLOBaseRequest.h"
#include "core/MD5Encryption.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/TextForms.h"
#include "net/HttpOperation.h"
#include "net/MultipartForm.h"
#include "profile/ProfileRequestSupport.h"
#include "ui/Image.h"

std::string UploadingImageRequests::outerBase() { return ProfileRequestSupport::outerBase(); }

std::shared_ptr<KTLOBaseRequest> UploadingImageRequests::tokenRequest() {
  return KTLOBaseRequest::initWithRequestParaDictionary(kit::Value::dictionary(
      {{"messageName", "getRandomToken"}, {"baseUrl", outerBase()}, {"requestMethod", "post"}}));
}

void UploadingImageRequests::fetchTokens(const std::vector<Picture>& pictures,
                                         std::function<void(const Picture&, const std::string& token)> got,
                                         std::function<void(const Picture&)> failed) {
  // The requests are started one after another without waiting, so answers may come in any order;
  // each block carries its picture to tell them apart.
  for (const auto& picture : pictures)
    tokenRequest()->startWithCompletionBlockWithSuccess_failure(
        [got, picture](const std::shared_ptr<KTLOBaseRequest>& done) {
          got(picture, done->responseDataDict()["content"]["randomToken"].asString());
        },
        [failed, picture](const std::shared_ptr<KTLOBaseRequest>&) { failed(picture); });
}

std::vector<UploadingImageRequests::Picture> UploadingImageRequests::photosOf(const std::vector<kit::PhotoAsset>& assets) {
  std::vector<Picture> photos;
  for (const auto& asset : assets)
    if (asset.mediaType == kit::AssetMediaType::Photo)
      if (auto picture = asset.fullResolutionImage()) photos.push_back(picture);
  return photos;
}

kit::HttpRequest UploadingImageRequests::sealedUpload(const kit::Image& photo, const std::string& token,
                                                      const std::string& key, const std::string& fileName,
                                                      const std::string& contentType, double quality,
                                                      double timeoutSeconds) {
  // Checksum and encrypted part are both made from this one string, so they always agree. For
  // token "abc" it reads "fileType=02&token=abc".
  const std::string plain = kit::format("fileType=%@", {"02"}) + kit::format("&token=%@", {token});
  const auto encrypt = DesEncryption::encryptUseDES_key(plain, key);
  // The digest is taken from the plain text, not from the encrypted form.
  const std::string checksum = UTF8Transcoding::urlEncodeUsingEncoding(MD5Encryption::strWithMD5(plain).value_or(""));
  kit::MultipartForm form("Boundary+KTLOUpload");
  form.addText("checksum", checksum);
  form.addText("encrypt", encrypt.value_or(""));
  form.addFile("file", fileName, contentType, photo.jpegData(quality));
  kit::HttpRequest request(kit::HttpMethod::Post, outerBase() + "/kloMobile/common/upload?");
  request.timeoutSeconds = timeoutSeconds;
  PublicMethods::writeToHeader(request);
  request.setMultipartForm(form);
  return request;
}

// Compares pointers, not pixels: two separately decoded copies of one photo are different
// pictures.
std::optional<std::size_t> UploadingImageRequests::indexOf(const std::vector<Slot>& slots, const Picture& picture) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i]->theImage() == picture) return i;
  return std::nullopt;
}

std::size_t UploadingImageRequests::running(const std::vector<Upload>& uploads) {
  // Answered uploads stay in the list until their slot is deleted, so the list's size says nothing
  // about what is running. An entry without an operation is not counted.
  return static_cast<std::size_t>(std::count_if(uploads.begin(), uploads.end(), [](const Upload& u) {
    return u.operation && !u.operation->isFinished() && !u.operation->isCancelled();
  }));
}

void UploadingImageRequests::cancelUploadsOf(std::vector<Upload>& uploads, const Slot& slot) {
  // A photo that was sent again has several entries, so the loop goes on after a match. erase
  // returns the next entry; stepping on as well would skip it.
  for (auto it = uploads.begin(); it != uploads.end();) {
    if (it->slot == slot) {
      if (it->operation) it->operation->cancel();
      it = uploads.erase(it);
    } else {
      ++it;
    }
  }
}

void UploadingImageRequests::cancelAll(std::vector<Upload>& uploads) {
  for (auto& upload : uploads)
    if (upload.operation) upload.operation->cancel();
  uploads.clear();
}

// All or nothing: "a" and "b" give "a,b", but if either is missing or empty the result is nullopt,
// not a shorter list that would hide the gap.
std::optional<std::string> UploadingImageRequests::joinedURLs(const std::vector<Slot>& slots) {
  std::string joined;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto& url = slots[i]->URL();
    if (!url || url->empty()) return std::nullopt;
    joined += (i == 0 ? "" : ",") + *url;
  }
  return joined;
}
