#pragma once
// Base of every command of the login SDK. A command carries one
// account-service operation (main and sub command, service type), shares
// its client's request state, and performs one exchange: it builds the
// packet, posts it, reads and checks the reply and hands it (or an error)
// to the blocks of the concrete command, then reports the exchange to the
// monitor (a login report, service type 1).
//
// Endpoints come from build settings each time a command starts:
//   production   https://<PXLoginAccountHost>/applogin_v2,
//                http://<PXLoginMonitorHost>/login_report and /online_report
//   development  http://<PXLoginTestHost>/ with the same three paths
//
// An HTTPS exchange that gets no answer is NOT tried again over plain HTTP:
// that retry would resend the account, password and ticket where anyone on
// the path can read them (the body's key travels in front of it). Such an
// exchange fails like any other without an answer (-101 or -102).
//
// Threads and ownership: a command is made and started on the main thread
// (or, for a login report, on the worker of the exchange it reports). Its
// packet is built at once, under the client's lock, so it carries the
// request state as the operation just wrote it; the sending, the reply and
// the blocks run on a global default-priority queue, 15 s a try. The
// queued task keeps the command alive, and the blocks of startWithBlocks
// keep the client alive, until they have run. The response block runs
// under the client's lock; every delegate callback is queued onto the main
// queue.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Dispatch.h"
#include "loginsdk/PXLoginClientService.h"
#include "loginsdk/PXLoginError.h"
#include "loginsdk/PXLoginResponseInfo.h"
#include "net/HttpRequest.h"

class PXLoginTLVEncoder;
class PXLoginTLVInfo;

class PXLoginServiceBase : public std::enable_shared_from_this<PXLoginServiceBase> {
 public:
  using ResponseBlock = std::function<void(const PXLoginResponseInfo&)>;
  using ErrorBlock = std::function<void(const PXLoginError&)>;
  using ClientPtr = std::shared_ptr<PXLoginClientService>;
  using ReplyHandler = std::function<void(const ClientPtr&, const PXLoginResponseInfo&)>;
  using ErrorHandler = std::function<void(const ClientPtr&, const PXLoginError&)>;

  static constexpr const char* kAccountHostSetting = "PXLoginAccountHost";
  static constexpr const char* kMonitorHostSetting = "PXLoginMonitorHost";
  static constexpr const char* kTestHostSetting = "PXLoginTestHost";
  static constexpr const char* kLoginPath = "/applogin_v2";
  static constexpr const char* kLoginReportPath = "/login_report";
  static constexpr const char* kOnlineReportPath = "/online_report";
  static constexpr const char* kUserAgent = "iOS PXLoginSDK 1.3.4";
  static constexpr double kTimeoutSeconds = 15;
  // replyCode of an exchange without a usable reply.
  static constexpr std::uint8_t kNoReplyCode = 255;

  // initWithTLVInfo:cmd:subCmd:serviceType:. `tlvInfo` must not be null.
  PXLoginServiceBase(std::shared_ptr<PXLoginTLVInfo> tlvInfo, std::int16_t cmd, std::int16_t subCmd,
                     std::int32_t serviceType);
  virtual ~PXLoginServiceBase() = default;
  PXLoginServiceBase(const PXLoginServiceBase&) = delete;
  PXLoginServiceBase& operator=(const PXLoginServiceBase&) = delete;

  // With a client: the endpoints from its isDevelop and its lock. Without
  // one: nothing. Concrete commands call this first, then start.
  virtual void serviceWithService(const ClientPtr& service);
  // Builds the request now and sends it on a global queue; returns at once.
  // Either block may be empty. Without a response block no login report
  // follows.
  void handleRequestWithUrl_onResponseBlock_onErrorBlock(const std::string& url, ResponseBlock onResponse,
                                                         ErrorBlock onError);
  // Appends the command's records; nothing in the base.
  virtual void encodeTLVS(PXLoginTLVEncoder& encoder) {}
  // The packet, its length and command codes written in; nil when it is
  // too long for its 16-bit length field.
  std::optional<kit::Bytes> requestData();
  // nil for empty bytes or a packet the decoder refuses.
  static std::optional<PXLoginResponseInfo> responseInfoFromResponse(const kit::Bytes& bytes);
  // The POST of a packet; for every type but 1 and 2 draws a new cryptKey.
  // nil when the body can't be made.
  std::optional<kit::HttpRequest> getRequestFromRequestData_url_serviceType(const kit::Bytes& packet,
                                                                            const std::string& url,
                                                                            std::int32_t serviceType);

  std::int16_t mainCmd() const { return mainCmd_; }
  std::int16_t subCmd() const { return subCmd_; }
  const std::shared_ptr<PXLoginTLVInfo>& tlvInfo() const { return tlvInfo_; }
  std::int32_t serviceType() const { return serviceType_; }
  const std::string& loginURL() const { return loginURL_; }
  const std::string& loginReportURL() const { return loginReportURL_; }
  const std::string& onlineReportURL() const { return onlineReportURL_; }
  // The key of the last body made (a secret: never log it).
  const std::string& cryptKey() const { return cryptKey_; }

  // Exchanges started and not yet ended (their blocks run and released),
  // in the whole process; for an orderly exit and for tests.
  static int exchangesUnderWay();

  // ---- steps the commands share (they run on the exchange's worker) ----

  // Starts the exchange with blocks that hold the client and this command
  // and hand both to the handlers. A command with blocks needs its client:
  // without one nothing is sent.
  void startWithBlocks(const ClientPtr& client, const std::string& url, ReplyHandler onReply, ErrorHandler onError);
  // Runs `stores` and clears the busy flag in one hold of the client's
  // lock, so the stores are complete before the flag is seen clear.
  static void finish(PXLoginClientService& client, const std::function<void()>& stores = {});
  // When P's delegate implements `operation`, queues call(delegate) on the
  // main queue (the delegate is looked up again, weakly, when it runs).
  template <class P, class Call>
  static void notify(const ClientPtr& client, unsigned operation, Call call) {
    std::weak_ptr<P> delegate = client->delegateFor<P>().answering(operation);
    if (delegate.expired()) return;
    kit::DispatchQueue::main().async([client, delegate, call = std::move(call)] {
      if (auto d = delegate.lock()) call(*d);
    });
  }
  // The three common shapes of notify: a callback without arguments, the
  // failure callback with the reply's status and message, and the error
  // callback with the error.
  template <class P>
  static void notifySuccess(const ClientPtr& client, unsigned operation, void (P::*callback)()) {
    notify<P>(client, operation, [callback](P& d) { (d.*callback)(); });
  }
  template <class P>
  static void notifyFailure(const ClientPtr& client, unsigned operation,
                            void (P::*callback)(std::uint8_t, const std::optional<std::string>&),
                            const PXLoginResponseInfo& reply) {
    notify<P>(client, operation, [callback, status = reply.status, message = reply.errorMessage](P& d) {
      (d.*callback)(status, message);
    });
  }
  template <class P>
  static void notifyError(const ClientPtr& client, unsigned operation, void (P::*callback)(const PXLoginError&),
                          const PXLoginError& error) {
    notify<P>(client, operation, [callback, error](P& d) { (d.*callback)(error); });
  }
  // Queues `task` on the main queue whatever the delegates; the task asks
  // them there.
  static void onMain(const ClientPtr& client, std::function<void(PXLoginClientService&)> task);
  // Captcha delivery to verificationDelegate: the picture, then the
  // failure with a non-empty message; one main-queue step.
  static void deliverCaptcha(const ClientPtr& client, const PXLoginResponseInfo& reply);
  // Risk delivery: the picture, then the risk callback when the reply has
  // a non-empty token and a welcome address; one main-queue step.
  static void deliverRisk(const ClientPtr& client, const PXLoginResponseInfo& reply);
  // Under the lock: a login by account and password that the client keeps
  // as its account (the account, password and reply stored).
  static void storeAccountLogin(PXLoginClientService& client, const PXLoginResponseInfo& reply);
  // The token's bytes as UTF-8 text; nil when they aren't UTF-8.
  static std::optional<std::string> textOfToken(const kit::Bytes& token);

 private:
  // The login report's address and lock are its reported command's.
  void reportFor(const PXLoginServiceBase& reported);
  void exchange(const std::optional<kit::HttpRequest>& request, const ResponseBlock& onResponse,
                const ErrorBlock& onError);
  // Under the lock: the reply code, then a login report of this exchange.
  void sendLoginReport(std::uint8_t replyCode);

  std::int16_t mainCmd_;
  std::int16_t subCmd_;
  std::shared_ptr<PXLoginTLVInfo> tlvInfo_;
  std::int32_t serviceType_;
  std::string loginURL_;
  std::string loginReportURL_;
  std::string onlineReportURL_;
  std::string cryptKey_;
  // The client's lock once started with a client; a private one until then.
  std::shared_ptr<std::recursive_mutex> lock_;
};
