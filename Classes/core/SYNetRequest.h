#pragma once
// A transfer helper: GET requests whose replies are read as JSON, and
// downloads to a file and multipart uploads on queues of their own, each
// running at most kQueueWidth transfers at once.
//
// Shared (make it with std::make_shared); it owns its three HTTP clients, so
// letting go of it cancels whatever it still runs and no block follows.
// Blocks arrive on the main run loop and hold what they capture until they
// have run. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "net/Downloader.h"
#include "net/HttpClient.h"
#include "net/HttpError.h"
#include "net/HttpOperation.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace kit {
class MultipartForm;
}

class SYNetRequest : public std::enable_shared_from_this<SYNetRequest> {
 public:
  static constexpr int kQueueWidth = 20;
  // The reply types read as JSON; any other is refused.
  static const std::vector<std::string>& acceptableContentTypes();

  // The parsed reply (nil for an empty body).
  using Success = std::function<void(const kit::Value& responseObject)>;
  // No reply, a status outside 200-299, a refused type or a body that is not JSON.
  using Failure = std::function<void(const kit::HttpError& error)>;
  // Bytes so far and expected (-1 when unknown).
  using Progress = std::function<void(std::int64_t done, std::int64_t expected)>;
  // The download is at the save path.
  using DownloadSuccess = std::function<void(const kit::HttpResponse& response)>;
  // Adds the file parts of an upload.
  using BodyBlock = std::function<void(kit::MultipartForm& form)>;

  // One entry of a queue: a transfer, or the placeholder, which does
  // nothing and leaves its queue on the next turn of the main loop.
  struct Operation {
    std::uint64_t identifier = 0;
    bool placeholder = false;
    std::string url;
    std::shared_ptr<kit::HttpOperation> transfer;  // uploads only
  };

  SYNetRequest();
  ~SYNetRequest();
  SYNetRequest(const SYNetRequest&) = delete;
  SYNetRequest& operator=(const SYNetRequest&) = delete;

  // GET on the manager. Missing parameters, or an empty path, send none.
  void getPath_parameters_success_failure(const std::string& path, const kit::Value& parameters, Success success,
                                          Failure failure);
  // Streams the reply to savePath on the download queue; the method is
  // "GET" when empty. Without an address or a save path nothing starts.
  void downLoad_url_savnPath_parameter_progress_success_fail(const std::string& method, const std::string& url,
                                                            const std::string& savePath, const kit::Value& parameters,
                                                            Progress progress, DownloadSuccess success, Failure fail);
  // A multipart request: every parameter as a text part, then what the block
  // adds. Nil for a method that has no body or is unknown.
  std::optional<kit::HttpRequest> gainMutableRequest_url_parameters_bodyWithBlock(const std::string& method,
                                                                                   const std::string& url,
                                                                                   const kit::Value& parameters,
                                                                                   const BodyBlock& body);
  // Queues the multipart request on the upload queue and records it under
  // key in requestDic(); on success it leaves operations(). Progress is
  // reported once, when the whole body has been sent and a reply came.
  void upLoad_url_parameter_BodyWithBlock_progress_success_fail_currUpLoadKey(
      const std::string& method, const std::string& url, const kit::Value& parameters, const BodyBlock& body,
      Progress progress, Success success, Failure fail, const std::string& key);

  // Cancel every transfer of a queue (no block follows).
  void cancelDownRequst();
  void cancelUploadeRequst();
  void addNullUploadOperation();
  void addNullDownOperation();
  // What each queue holds now, in the order queued.
  std::vector<Operation> getDownArr() const;
  std::vector<Operation> getUploadArr() const;
  // Pauses the upload recorded under key (it starts over on resume).
  void cancelCurrUploadRequest(const std::string& key);
  // Whether every upload of the last snapshot has succeeded.
  bool isAllUpload() const { return operations_.empty(); }

  const std::map<std::string, std::shared_ptr<kit::HttpOperation>>& requestDic() const { return requestDic_; }
  // The upload queue as it stood when the last upload was queued, less the
  // uploads that have succeeded since.
  const std::vector<std::uint64_t>& operations() const { return operations_; }

 private:
  static std::optional<kit::HttpMethod> methodNamed(const std::string& name);
  static bool readJSON(const kit::HttpResponse& response, kit::Value& out, kit::HttpError& error);
  void addPlaceholder(std::vector<Operation>& queue);
  void removeEntry(std::vector<Operation>& queue, std::uint64_t identifier);

  kit::HttpClient manager_;
  kit::HttpClient uploadQueue_{kQueueWidth};
  kit::HttpClient downloadQueue_{kQueueWidth};
  kit::Downloader downloader_{downloadQueue_};
  std::vector<Operation> uploads_;
  std::vector<Operation> downloads_;
  std::map<std::string, std::shared_ptr<kit::HttpOperation>> requestDic_;
  std::vector<std::uint64_t> operations_;
  std::uint64_t nextIdentifier_ = 1;
};
