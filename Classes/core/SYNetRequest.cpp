#include "core/SYNetRequest.h"

#include <algorithm>
#include <filesystem>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "net/MultipartForm.h"

namespace {

constexpr const char* kLog = "SYNetRequest";

kit::HttpError errorOf(kit::HttpError::Kind kind, std::string text) { return kit::HttpError{kind, std::move(text)}; }

// Moves the finished download into place, across file systems too.
bool moveInto(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason) {
  return kit::FileSystem::shared().move(from, to, &reason);
}

}  // namespace

const std::vector<std::string>& SYNetRequest::acceptableContentTypes() {
  static const std::vector<std::string> types = {"application/json", "text/json", "text/javascript", "text/html"};
  return types;
}

SYNetRequest::SYNetRequest() = default;
SYNetRequest::~SYNetRequest() = default;

std::optional<kit::HttpMethod> SYNetRequest::methodNamed(const std::string& name) {
  const std::string upper = kit::uppercase(name);
  if (upper == "GET") return kit::HttpMethod::Get;
  if (upper == "POST") return kit::HttpMethod::Post;
  if (upper == "PUT") return kit::HttpMethod::Put;
  if (upper == "DELETE") return kit::HttpMethod::Delete;
  if (upper == "HEAD") return kit::HttpMethod::Head;
  return std::nullopt;
}

bool SYNetRequest::readJSON(const kit::HttpResponse& response, kit::Value& out, kit::HttpError& error) {
  if (response.error) {
    error = *response.error;
    return false;
  }
  if (!response.succeeded()) {
    error = errorOf(kit::HttpError::Kind::BadStatus, "status " + std::to_string(response.statusCode));
    return false;
  }
  const std::string type =
      kit::lowercase(kit::trim(kit::split(response.header("Content-Type").value_or(""), ";").front()));
  const auto& accepted = acceptableContentTypes();
  const bool acceptable = std::find(accepted.begin(), accepted.end(), type) != accepted.end();
  if (!acceptable && !(type.empty() && response.body.empty())) {
    error = errorOf(kit::HttpError::Kind::Network, "unacceptable content type \"" + type + "\"");
    return false;
  }
  if (response.body.empty()) {
    out = kit::Value();
    return true;
  }
  std::string reason;
  out = kit::Value::fromJSONData(response.body, &reason);
  if (out.isNil()) {
    error = errorOf(kit::HttpError::Kind::Network, "the reply is not JSON: " + reason);
    return false;
  }
  return true;
}

void SYNetRequest::getPath_parameters_success_failure(const std::string& path, const kit::Value& parameters,
                                                      Success success, Failure failure) {
  kit::HttpRequest request(kit::HttpMethod::Get, path);
  const bool none = parameters.isNil() || path.empty();
  request.setFormParameters(none ? kit::Dictionary() : parameters.asDictionary());
  manager_.start(std::move(request), [success = std::move(success), failure = std::move(failure)](
                                         const kit::HttpResponse& response) {
    kit::Value object;
    kit::HttpError error;
    if (readJSON(response, object, error)) {
      if (success) success(object);
    } else if (failure) {
      failure(error);
    }
  });
}

void SYNetRequest::downLoad_url_savnPath_parameter_progress_success_fail(const std::string& method,
                                                                         const std::string& url,
                                                                         const std::string& savePath,
                                                                         const kit::Value& parameters,
                                                                         Progress progress, DownloadSuccess success,
                                                                         Failure fail) {
  if (url.empty() || savePath.empty()) {
    kit::Log::warning(kLog, "a download needs an address and a file path");
    return;
  }
  const auto verb = methodNamed(method.empty() ? "GET" : method);
  if (!verb) {
    if (fail) fail(errorOf(kit::HttpError::Kind::BadURL, "unknown method " + method));
    return;
  }
  kit::HttpRequest request(*verb, url);
  request.setFormParameters(parameters.asDictionary());

  const std::uint64_t identifier = nextIdentifier_++;
  std::weak_ptr<SYNetRequest> weak = weak_from_this();
  kit::Downloader::Callbacks callbacks;
  callbacks.progress = std::move(progress);
  callbacks.finished = [weak, identifier, savePath, success, fail](const std::filesystem::path& file,
                                                                    const kit::HttpResponse& response) {
    if (auto self = weak.lock()) self->removeEntry(self->downloads_, identifier);
    if (!response.succeeded()) {
      if (fail) fail(errorOf(kit::HttpError::Kind::BadStatus, "status " + std::to_string(response.statusCode)));
      return;
    }
    std::string reason;
    if (!moveInto(file, savePath, reason)) {
      if (fail) fail(errorOf(kit::HttpError::Kind::Network, "cannot keep the download: " + reason));
      return;
    }
    if (success) success(response);
  };
  callbacks.failed = [weak, identifier, fail](const kit::HttpError& error) {
    if (auto self = weak.lock()) self->removeEntry(self->downloads_, identifier);
    if (fail) fail(error);
  };
  downloads_.push_back(Operation{identifier, false, url, nullptr});
  downloader_.start(std::to_string(identifier), std::move(request), std::move(callbacks));
}

std::optional<kit::HttpRequest> SYNetRequest::gainMutableRequest_url_parameters_bodyWithBlock(
    const std::string& method, const std::string& url, const kit::Value& parameters, const BodyBlock& body) {
  const auto verb = methodNamed(method.empty() ? "POST" : method);
  if (!verb || *verb == kit::HttpMethod::Get || *verb == kit::HttpMethod::Head) return std::nullopt;
  kit::MultipartForm form("");
  for (const auto& [key, value] : parameters.asDictionary()) form.addText(key, kit::describe(value));
  if (body) body(form);
  kit::HttpRequest request(*verb, url);
  request.setMultipartForm(form);
  return request;
}

void SYNetRequest::upLoad_url_parameter_BodyWithBlock_progress_success_fail_currUpLoadKey(
    const std::string& method, const std::string& url, const kit::Value& parameters, const BodyBlock& body,
    Progress progress, Success success, Failure fail, const std::string& key) {
  auto request = gainMutableRequest_url_parameters_bodyWithBlock(method, url, parameters, body);
  if (!request) {
    if (fail) fail(errorOf(kit::HttpError::Kind::BadURL, "no multipart request for method " + method));
    return;
  }
  const std::uint64_t identifier = nextIdentifier_++;
  const auto bodySize = static_cast<std::int64_t>(request->body.size());
  std::weak_ptr<SYNetRequest> weak = weak_from_this();
  auto transfer = uploadQueue_.start(std::move(*request), [weak, identifier, bodySize, progress, success,
                                                           fail](const kit::HttpResponse& response) {
    auto self = weak.lock();
    if (self) self->removeEntry(self->uploads_, identifier);
    if (response.statusCode != 0 && progress) progress(bodySize, bodySize);
    kit::Value object;
    kit::HttpError error;
    if (!readJSON(response, object, error)) {
      if (fail) fail(error);
      return;
    }
    if (self) std::erase(self->operations_, identifier);
    if (success) success(object);
  });
  uploads_.push_back(Operation{identifier, false, url, transfer});
  requestDic_[key] = transfer;
  operations_.clear();
  for (const auto& entry : uploads_) operations_.push_back(entry.identifier);
}

void SYNetRequest::cancelDownRequst() {
  for (const auto& entry : downloads_)
    if (!entry.placeholder) downloader_.cancel(std::to_string(entry.identifier));
  downloads_.clear();
}

void SYNetRequest::cancelUploadeRequst() {
  uploadQueue_.cancelAllOperations();
  uploads_.clear();
}

void SYNetRequest::addNullUploadOperation() { addPlaceholder(uploads_); }
void SYNetRequest::addNullDownOperation() { addPlaceholder(downloads_); }

void SYNetRequest::addPlaceholder(std::vector<Operation>& queue) {
  const std::uint64_t identifier = nextIdentifier_++;
  queue.push_back(Operation{identifier, true, "", nullptr});
  std::weak_ptr<SYNetRequest> weak = weak_from_this();
  const bool upload = &queue == &uploads_;
  kit::RunLoop::main().post([weak, identifier, upload] {
    if (auto self = weak.lock()) self->removeEntry(upload ? self->uploads_ : self->downloads_, identifier);
  });
}

void SYNetRequest::removeEntry(std::vector<Operation>& queue, std::uint64_t identifier) {
  std::erase_if(queue, [identifier](const Operation& entry) { return entry.identifier == identifier; });
}

std::vector<SYNetRequest::Operation> SYNetRequest::getDownArr() const { return downloads_; }
std::vector<SYNetRequest::Operation> SYNetRequest::getUploadArr() const { return uploads_; }

void SYNetRequest::cancelCurrUploadRequest(const std::string& key) {
  if (auto it = requestDic_.find(key); it != requestDic_.end() && it->second) it->second->pause();
}
