#pragma once
// The process-wide sender of KTLOBaseRequest objects: it turns each into an
// operation of its HTTP client (at most kMaxConcurrentOperations run at a
// time, the rest wait in order), keeps the running requests in a table
// keyed by their operation, and routes each result to the request's success
// (HTTP 200 to 299) or failure block on the main run loop.
//
// The table owns the requests it holds, and so their blocks, until the
// result is handled or the request is cancelled. Created on first use and
// kept for the process. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/HttpClient.h"
#include "net/HttpHeaders.h"

class KTLOBaseRequest;

class KTLONetworkAgent {
 public:
  static constexpr int kMaxConcurrentOperations = 4;
  using Record = std::vector<std::pair<std::string, std::shared_ptr<KTLOBaseRequest>>>;

  static KTLONetworkAgent& sharedInstance();
  KTLONetworkAgent(const KTLONetworkAgent&) = delete;
  KTLONetworkAgent& operator=(const KTLONetworkAgent&) = delete;

  // Sends the request (methods 0 to 4; any other is neither sent nor
  // answered) with the serializer of its type and its time-out, and records it.
  void addRequest(const std::shared_ptr<KTLOBaseRequest>& request);
  // Hides the shared loading ring, cancels the operation, forgets the
  // request and drops its blocks: nothing is called afterwards.
  void cancelRequest(const std::shared_ptr<KTLOBaseRequest>& request);
  // The first recorded request with the tag; with none, only the ring is hidden.
  void cancelRequestWithTag(std::int32_t tag);
  // Stops every recorded request.
  void cancelAllRequests();

  bool checkResult(const KTLOBaseRequest& request) const;
  // A finished operation's result: the request's block by status, then the
  // ring hidden, the record removed and the request's blocks dropped.
  void handleRequestResult(const std::shared_ptr<kit::HttpOperation>& operation);
  // The decimal text of the operation's identifier.
  static std::string requestHashKey(const kit::HttpOperation& operation);
  void addOperation(const std::shared_ptr<KTLOBaseRequest>& request);
  void removeOperation(const kit::HttpOperation& operation);

  // The running requests, oldest first.
  const Record& requestsRecord() const { return requestsRecord_; }
  kit::HttpClient& manager() { return manager_; }

 private:
  // What the phone's request serializer carries from one request to the
  // next: its kind and the header fields written when it was made.
  struct Serializer {
    std::int32_t type = 0;
    kit::HttpHeaders headers;
    double timeout = 0;
  };

  KTLONetworkAgent();
  static Serializer makeSerializer(std::int32_t type);
  std::shared_ptr<KTLOBaseRequest> recordedRequest(const std::string& key) const;

  kit::HttpClient manager_{kMaxConcurrentOperations};
  Serializer serializer_;
  bool serializerForgotten_ = false;  // by the test harness, between two tests
  Record requestsRecord_;
};
