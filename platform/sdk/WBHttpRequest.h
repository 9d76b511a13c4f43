#pragma once
// An open-API request of the Weibo SDK: a real HTTP exchange with the Weibo
// API host (the loopback server in tests). The parameters are form-encoded
// into the address for GET, into the body otherwise. Any reply that came
// is handed over as data, whatever its status; only a transport failure
// (no reply) is an error.
//
// The request keeps itself alive until its reply; the delegate is held
// weakly and is called on the main run loop.
#include <memory>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Value.h"
#include "net/HttpError.h"

namespace kit {

class WBHttpRequest;

class WBHttpRequestDelegate {
 public:
  virtual ~WBHttpRequestDelegate() = default;
  virtual void request_didFailWithError(WBHttpRequest& request, const HttpError& error) {}
  virtual void request_didFinishLoadingWithDataResult(WBHttpRequest& request, const Bytes& data) {}
};

class WBHttpRequest : public std::enable_shared_from_this<WBHttpRequest> {
 public:
  // Starts at once. Parameters are a dictionary of texts.
  static std::shared_ptr<WBHttpRequest> requestWithURL_httpMethod_params_delegate_withTag(
      const std::string& url, const std::string& httpMethod, const Value& params,
      std::weak_ptr<WBHttpRequestDelegate> delegate, const std::string& tag);

  const std::string& url() const { return url_; }
  const std::string& httpMethod() const { return method_; }
  const Value& params() const { return params_; }
  const std::string& tag() const { return tag_; }

  WBHttpRequest(std::string url, std::string method, Value params, std::weak_ptr<WBHttpRequestDelegate> delegate,
                std::string tag);

 private:
  void start();
  std::string url_;
  std::string method_;
  Value params_;
  std::weak_ptr<WBHttpRequestDelegate> delegate_;
  std::string tag_;
};

}  // namespace kit
