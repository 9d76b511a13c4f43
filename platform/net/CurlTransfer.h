#pragma once
// One libcurl easy handle set up from an HttpRequest: method, address,
// header fields, body, time-out, redirects and certificate checks; a reply
// body that decodes to more than the ReplyBodyMaxBytes setting ends the
// transfer with a network error. Used by
// the client's worker (multi interface) and by synchronous sends. Internal
// to platform/net; the request and the sink must outlive the transfer.
#include <cstdint>
#include <memory>
#include <string>

#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/TlsTrust.h"

typedef void CURL;
struct curl_slist;

namespace kit {

class TransferSink;

class CurlTransfer {
 public:
  // Initialises libcurl once for the process; safe from any thread.
  static void globalInit();

  // With `reuse`, a handle given back by release() earlier is set up anew
  // in place of a new one (it keeps its buffers and TLS session cache).
  CurlTransfer(const HttpRequest& request, const TlsTrust& trust, TransferSink& sink, CURL* reuse = nullptr);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Null when libcurl could not make a handle.
  CURL* easy() const { return easy_; }
  // Runs the transfer on the calling thread (synchronous sends).
  HttpResponse perform();
  // The reply for libcurl's result code (a CURLcode); the body stays with the sink.
  HttpResponse finish(int curlCode);
  // Once the transfer is over and out of any multi handle: its handle, with
  // every option back at its default, for a later transfer; null when there
  // is none. The transfer is left without a handle.
  CURL* release();

 private:
  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  void configure(const TlsTrust& trust);
  void addHeaderLine(std::string_view line);
  HttpResponse currentHead() const;
  // Status and address only.
  HttpResponse headWithoutFields() const;
  void sendHeadOnce();

  const HttpRequest& request_;
  TransferSink& sink_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  HttpHeaders replyHeaders_;
  bool headSent_ = false;
  // Decoded body bytes so far, against the ReplyBodyMaxBytes setting.
  std::uint64_t bodyLimit_;
  std::uint64_t bodyBytes_ = 0;
  bool bodyTooLarge_ = false;
  char errorText_[256] = {0};
};

}  // namespace kit
