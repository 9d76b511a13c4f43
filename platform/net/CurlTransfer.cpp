/*
 * Runs one HTTP exchange on a libcurl easy handle. The constructor sets the handle up, libcurl
 * then feeds header lines to onHeader and decoded body pieces to onBody, and finish() turns the
 * result code into the response. The sink gets the head once, before the first body piece, or from
 * finish() when no body came. The handle holds raw pointers to this object, its header list and
 * the request body, so these must stay in place until the transfer is over.
 */
#include "net/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "foundation/BuildSettings.h"
#include "net/TransferSink.h"

namespace kit {

namespace {

// Addresses come from server replies too: only the two web schemes may be
// fetched, so a reply can never make us read a local file.
constexpr const char* kSchemes = "http,https";

// Codes without a case of their own count as Network. That includes the write error libcurl
// reports when onBody refuses a piece.
HttpError::Kind kindOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Kind::Timeout;
    case CURLE_COULDNT_CONNECT: return HttpError::Kind::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::Kind::HostNotFound;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED: return HttpError::Kind::Tls;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::Kind::BadURL;
    case CURLE_ABORTED_BY_CALLBACK: return HttpError::Kind::Cancelled;
    default: return HttpError::Kind::Network;
  }
}

// The largest decoded reply body kept, when the setting is missing or unreadable.
constexpr std::uint64_t kDefaultReplyBodyMaxBytes = 64ull << 20;

// Falls back to the default of 67108864 bytes (64 MiB) when the setting is absent, is zero, does
// not start with a number or overflows; stoull throws in the last two cases.
std::uint64_t replyBodyMaxBytes() {
  const auto text = BuildSettings::find("ReplyBodyMaxBytes");
  if (!text) return kDefaultReplyBodyMaxBytes;
  try {
    const unsigned long long v = std::stoull(*text);
    return v > 0 ? v : kDefaultReplyBodyMaxBytes;
  } catch (const std::exception&) {
    return kDefaultReplyBodyMaxBytes;
  }
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

}  // namespace

void CurlTransfer::globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A failed curl_easy_init leaves easy_ null and skips configure(); perform() then answers with
// CURLE_FAILED_INIT instead of touching the handle.
CurlTransfer::CurlTransfer(const HttpRequest& request, const TlsTrust& trust, TransferSink& sink, CURL* reuse)
    : request_(request), sink_(sink), bodyLimit_(replyBodyMaxBytes()) {
  globalInit();
  easy_ = reuse ? reuse : curl_easy_init();
  if (easy_) configure(trust);
}

CURL* CurlTransfer::release() {
  CURL* easy = easy_;
  // Ownership passes to the caller: with easy_ null the destructor does not clean the handle up.
  // The header list stays behind and is freed there.
  easy_ = nullptr;
  // Drops the options that point into this transfer (header list, buffers, callbacks).
  if (easy) curl_easy_reset(easy);
  return easy;
}

CurlTransfer::~CurlTransfer() {
  // The handle goes first because it still refers to the header list.
  if (easy_) curl_easy_cleanup(easy_);
  if (headerList_) curl_slist_free_all(headerList_);
}

void CurlTransfer::configure(const TlsTrust& trust) {
  CURL* h = easy_;
  curl_easy_setopt(h, CURLOPT_URL, request_.url.c_str());
  // Without this libcurl may use signals to time out name lookups, which does not mix with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, kSchemes);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  // Loopback servers must be reached directly even when a proxy is configured.
  curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
  const double timeout = request_.timeoutSeconds > 0 ? request_.timeoutSeconds : 60.0;
  // Rounded to whole milliseconds and kept at 1 or more, because libcurl reads 0 as its default
  // limit, not as a very short one. So 2.5 s gives 2500, 0.0002 s rounds to 0 and becomes 1, and a
  // zero or negative setting has already become 60 s, or 60000.
  const long timeoutMs = std::max(1L, static_cast<long>(std::lround(timeout * 1000.0)));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // libcurl writes up to CURL_ERROR_SIZE (256) bytes here, so the array must not shrink.
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  // Lets code that holds only the easy handle, as with the multi interface, find this object again
  // through CURLINFO_PRIVATE.
  curl_easy_setopt(h, CURLOPT_PRIVATE, this);

  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the host being contacted.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (trust.source == TlsTrust::Source::CAFile) {
    curl_easy_setopt(h, CURLOPT_CAINFO, trust.value.c_str());
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
  } else if (trust.source == TlsTrust::Source::PEM) {
    // CURL_BLOB_COPY makes libcurl take its own copy, so neither this local struct nor the trust
    // value has to outlive configure().
    curl_blob blob{const_cast<char*>(trust.value.data()), trust.value.size(), CURL_BLOB_COPY};
    curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
    // Clears the default certificate file and folder, so that they are not used beside the given
    // PEM.
    curl_easy_setopt(h, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
  }

  const bool sendsBody = !request_.sendsParametersInURL() || !request_.body.empty();
  switch (request_.method) {
    case HttpMethod::Get: curl_easy_setopt(h, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Head: curl_easy_setopt(h, CURLOPT_NOBODY, 1L); break;
    case HttpMethod::Post: curl_easy_setopt(h, CURLOPT_POST, 1L); break;
    case HttpMethod::Put:
    case HttpMethod::Delete:
      // Only the method's name is replaced. Setting the post fields below makes libcurl prepare a
      // POST, and this name is still the one sent.
      curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, HttpRequest::methodName(request_.method));
      break;
  }
  // Get and Head are left out because setting post fields would turn the request into a POST.
  if (sendsBody && request_.method != HttpMethod::Get && request_.method != HttpMethod::Head) {
    // The explicit size lets the body contain zero bytes; otherwise libcurl would measure it with
    // strlen. The bytes themselves are not copied.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    // A null pointer would make libcurl ask a read callback for the body, so an empty body still
    // passes a real pointer.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request_.body.empty() ? "" : reinterpret_cast<const char*>(request_.body.data()));
  }

  bool expectSet = false;
  for (const auto& [name, value] : request_.headers) {
    // The length always comes from the body itself.
    if (HttpHeaders::sameName(name, "Content-Length")) continue;
    if (HttpHeaders::sameName(name, "Expect")) expectSet = true;
    // "Name;" is libcurl's way to send a field with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    headerList_ = curl_slist_append(headerList_, line.c_str());
  }
  // No "100-continue" round trip before large bodies.
  if (!expectSet) headerList_ = curl_slist_append(headerList_, "Expect:");
  // libcurl keeps only the pointer, hence the list is a member freed in the destructor.
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList_);
}

// libcurl passes one complete header line per call, not null-terminated, and aborts the transfer
// when the returned count differs from the one given.
std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<CurlTransfer*>(self);
  t->addHeaderLine(std::string_view(data, size * count));
  return size * count;
}

void CurlTransfer::addHeaderLine(std::string_view line) {
  if (line.rfind("HTTP/", 0) == 0) {
    // A new reply begins (after 1xx or a followed redirect): only the last counts.
    replyHeaders_.clear();
    return;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return;  // the blank line, or a folded line we do not keep
  auto name = trimmed(line.substr(0, colon));
  if (name.empty()) return;
  replyHeaders_.add(std::string(name), std::string(trimmed(line.substr(colon + 1))));
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<CurlTransfer*>(self);
  t->sendHeadOnce();
  // Counted after decoding: a small compressed reply may inflate without end.
  t->bodyBytes_ += size * count;
  // A body of exactly the limit passes. The piece that crosses it never reaches the sink, and
  // returning 0 makes libcurl stop with a write error, which finish() rewords with the help of
  // bodyTooLarge_.
  if (t->bodyBytes_ > t->bodyLimit_) {
    t->bodyTooLarge_ = true;
    return 0;
  }
  if (!t->sink_.data(reinterpret_cast<const std::uint8_t*>(data), size * count)) return 0;
  return size * count;
}

HttpResponse CurlTransfer::currentHead() const {
  HttpResponse head = headWithoutFields();
  head.headers = replyHeaders_;
  return head;
}

HttpResponse CurlTransfer::headWithoutFields() const {
  HttpResponse head;
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  head.statusCode = static_cast<int>(status);
  char* url = nullptr;
  curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
  // The string belongs to libcurl and is copied here; the requested address stands in when there
  // is none.
  head.url = url ? url : request_.url;
  return head;
}

void CurlTransfer::sendHeadOnce() {
  if (headSent_) return;
  headSent_ = true;
  sink_.head(currentHead());
}

HttpResponse CurlTransfer::perform() {
  if (!easy_) return finish(CURLE_FAILED_INIT);
  return finish(curl_easy_perform(easy_));
}

// Call it once per transfer, as it moves the collected header fields out.
HttpResponse CurlTransfer::finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  HttpResponse response;
  if (easy_) {
    response = headWithoutFields();
    // A reply without a body never reached onBody, so its head goes out now. This must come before
    // the move below, because the head copies the same fields. A status of 0 means no reply
    // arrived, and the sink gets no head.
    if (response.statusCode > 0) sendHeadOnce();
    // The transfer is over: its header fields move into the reply.
    response.headers = std::move(replyHeaders_);
  } else {
    response.url = request_.url;
  }
  if (code != CURLE_OK) {
    HttpError error;
    error.kind = kindOf(code);
    error.text = errorText_[0] ? std::string(errorText_) : std::string(curl_easy_strerror(code));
    // Replaces libcurl's own text, which would only speak of a failed write.
    if (bodyTooLarge_) {
      error.kind = HttpError::Kind::Network;
      error.text = "reply body larger than " + std::to_string(bodyLimit_) + " bytes";
    }
    response.error = std::move(error);
  }
  return response;
}

}  // namespace kit
