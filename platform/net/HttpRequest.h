#pragma once
// One HTTP request as the client sends it: method, address, header fields,
// body bytes, time-out and cache policy. The set... helpers fill the address
// or the body the way the request serializers do; a plain value record.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"
#include "foundation/Value.h"
#include "net/HttpHeaders.h"

namespace kit {

class MultipartForm;

enum class HttpMethod { Get, Post, Head, Put, Delete };

// Accepted for the callers that name one; there is no response cache, so
// every policy loads from the network.
enum class CachePolicy { UseProtocolCachePolicy, ReloadIgnoringLocalCacheData, ReloadIgnoringLocalAndRemoteCacheData };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Sent as given, except "Content-Length", which always comes from the body.
  HttpHeaders headers;
  Bytes body;
  // The whole exchange, connecting included, must end within this; 0 or
  // less reads as 60.
  double timeoutSeconds = 60.0;
  CachePolicy cachePolicy = CachePolicy::UseProtocolCachePolicy;
  // Off: a 3xx reply is the final reply.
  bool followRedirects = false;

  HttpRequest() = default;
  HttpRequest(HttpMethod m, std::string address) : method(m), url(std::move(address)) {}

  static const char* methodName(HttpMethod method);
  // GET, HEAD and DELETE carry their parameters in the address.
  bool sendsParametersInURL() const;

  // Prebuilt parameter text, sent unchanged: for GET, HEAD and DELETE a
  // non-empty text is appended to the address after "&" when it already has
  // a "?", else after "?"; for POST and PUT it is the body, with Content-Type
  // "application/x-www-form-urlencoded" unless one is set.
  void setParameterText(std::string_view text);
  // The form encoding of the dictionary, placed as setParameterText does.
  void setFormParameters(const Dictionary& parameters);
  // POST and PUT: the value's JSON text as the body, typed
  // "application/json"; GET, HEAD and DELETE: a dictionary's form encoding
  // in the address.
  void setJSONParameters(const Value& parameters);
  // Raw bytes (a gzip stream, a prebuilt text); contentType when given.
  void setBody(Bytes bytes, std::optional<std::string> contentType = std::nullopt);
  // The form's body and its "multipart/form-data; boundary=..." type.
  void setMultipartForm(const MultipartForm& form);
};

}  // namespace kit
