/*
 * Fills a request's address or body from parameters, with the method deciding which. Form
 * parameters end in setParameterText, so the method must be set before any parameters are;
 * changing it later does not move them.
 */
#include "net/HttpRequest.h"

#include "net/FormEncoding.h"
#include "net/MultipartForm.h"

namespace kit {

const char* HttpRequest::methodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
  }
  return "GET";
}

bool HttpRequest::sendsParametersInURL() const {
  return method == HttpMethod::Get || method == HttpMethod::Head || method == HttpMethod::Delete;
}

void HttpRequest::setParameterText(std::string_view text) {
  if (sendsParametersInURL()) {
    if (text.empty()) return;
    // "/a" with "x=1" becomes "/a?x=1", and a further "y=2" makes it "/a?x=1&y=2". An empty text
    // returned above, so no bare "?" is left behind.
    url += url.find('?') == std::string::npos ? "?" : "&";
    url += text;
    return;
  }
  if (!headers.contains("Content-Type")) headers.set("Content-Type", "application/x-www-form-urlencoded");
  body = bytesOf(text);
}

void HttpRequest::setFormParameters(const Dictionary& parameters) { setParameterText(FormEncoding::encode(parameters)); }

void HttpRequest::setJSONParameters(const Value& parameters) {
  if (sendsParametersInURL()) {
    setFormParameters(parameters.asDictionary());
    return;
  }
  // Replaces a type set earlier, unlike setParameterText, which keeps it.
  headers.set("Content-Type", "application/json");
  body = bytesOf(parameters.toJSON());
}

void HttpRequest::setBody(Bytes bytes, std::optional<std::string> contentType) {
  body = std::move(bytes);
  if (contentType) headers.set("Content-Type", std::move(*contentType));
}

void HttpRequest::setMultipartForm(const MultipartForm& form) {
  headers.set("Content-Type", form.contentType());
  body = form.body();
}

}  // namespace kit
