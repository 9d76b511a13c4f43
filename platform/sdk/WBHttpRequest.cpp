/*
 * Sends one HTTP request built from a url, a method and string parameters, and reports the outcome
 * to a weakly held delegate. The factory creates the object and starts it, and the completion
 * closure owns the object while the exchange runs.
 */
#include "sdk/WBHttpRequest.h"

#include "net/HttpClient.h"
#include "net/HttpRequest.h"

namespace kit {

WBHttpRequest::WBHttpRequest(std::string url, std::string method, Value params,
                             std::weak_ptr<WBHttpRequestDelegate> delegate, std::string tag)
    : url_(std::move(url)), method_(std::move(method)), params_(std::move(params)), delegate_(std::move(delegate)),
      tag_(std::move(tag)) {}

std::shared_ptr<WBHttpRequest> WBHttpRequest::requestWithURL_httpMethod_params_delegate_withTag(
    const std::string& url, const std::string& httpMethod, const Value& params,
    std::weak_ptr<WBHttpRequestDelegate> delegate, const std::string& tag) {
  auto request = std::make_shared<WBHttpRequest>(url, httpMethod, params, std::move(delegate), tag);
  // Kept out of the constructor because shared_from_this() works only once a shared_ptr owns the
  // object.
  request->start();
  return request;
}

void WBHttpRequest::start() {
  // The match is exact: "post" in lowercase goes out as a GET.
  HttpRequest http(method_ == "POST" ? HttpMethod::Post : HttpMethod::Get, url_);
  Dictionary form;
  for (const auto& [key, value] : params_.asDictionary())
    if (value.isString()) form.set(key, value);
  http.setFormParameters(form);
  HttpClient::shared().start(std::move(http), [self = shared_from_this()](const HttpResponse& reply) {
    auto delegate = self->delegate_.lock();
    if (!delegate) return;
    // A 404 with a body goes to the success method below; status 0 without an error is reported as
    // a network failure.
    if (reply.error || reply.statusCode == 0) {
      delegate->request_didFailWithError(*self, reply.error.value_or(HttpError{HttpError::Kind::Network, "no reply"}));
      return;
    }
    delegate->request_didFinishLoadingWithDataResult(*self, reply.body);
  });
}

}  // namespace kit
