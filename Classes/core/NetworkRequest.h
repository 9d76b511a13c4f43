#pragma once
// The older request style: a screen owns one NetworkRequest, makes itself
// its delegate, observes the result lists it needs and sends requests by
// number ("pace"). The pace picks the address (outer or inner base), and,
// when the reply is complete, the AnalyticalData parser and the result list
// that receives its records. Every assignment of a result list notifies its
// observers, an equal or nil value included; a list keeps its value until
// the next reply of its pace.
//
// Each send keeps its own pace and reply buffer with its own connection, so
// a reply is always parsed under the pace it was sent with, also when
// several are in flight; connectionPost().cancel() cancels every connection
// of the object still in flight and no callback of theirs follows.
//
// Shared: make it with std::make_shared. A connection keeps the object
// alive until its reply, failure or cancel (as the phone's connection keeps
// its delegate), so a reply still reaches a screen's observers after the
// screen let go of the object. The delegate is held weakly.
//
// Main thread only: connections run on the sending thread's run loop and
// call back there; observers are notified synchronously on it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalyticalData.h"
#include "core/NetworkDelegate.h"
#include "core/Parameter.h"
#include "foundation/Bytes.h"
#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "net/URLConnection.h"
#include "ui/AlertView.h"

namespace kit {
struct HttpRequest;
class View;
}  // namespace kit

class NetworkRequest : public kit::Object, public kit::URLConnectionDelegate, public kit::AlertViewDelegate {
 public:
  // A result list: nil until a reply of its pace came, then the parser's
  // answer (nil for a reply that is not a non-empty JSON object).
  using Results = kit::Observable<std::optional<Parameter::Array>>;

  static constexpr int kTokenPace = 88;
  static constexpr int kHeadImagePace = 131;      // upload of the head image
  static constexpr int kOtherImagePace = 1311;    // upload of another type: no parser
  static constexpr double kPostTimeout = 5;       // seconds
  static constexpr double kUploadTimeout = 8;     // seconds, revizojavaUpdateImage_type
  static constexpr const char* kBoundary = "AaB03x";
  static constexpr const char* kNoNetworkText = "当前无网络";
  static constexpr const char* kNotInnerText = "请确认当前网络为公司内网哦";

  // connectionPost as screens hold it: the connections of this object.
  class Connection {
   public:
    // Cancels every connection of the object still in flight (numbered
    // requests and uploads): no observer or delegate hears of them.
    void cancel();
    // How many are in flight.
    std::size_t runningCount() const;

   private:
    friend class NetworkRequest;
    explicit Connection(NetworkRequest& owner) : owner_(owner) {}
    NetworkRequest& owner_;
  };

  // init: the parser object is made with it.
  NetworkRequest();
  ~NetworkRequest() override;
  NetworkRequest(const NetworkRequest&) = delete;
  NetworkRequest& operator=(const NetworkRequest&) = delete;

  // ---- sending. place: the view that shows the messages, or any other
  // object (or null), in which case the key window shows them. str nil:
  // an empty body; otherwise, except for paces 99 and 100,
  // "&userName=%@&equipNo=%@" (user defaults "userName", "openUDIDStr";
  // "(null)" when missing) is appended. The POST is UTF-8, times out after
  // 5 s and carries the identity headers.

  // Paces of the outer table (all on "serverWai" but 121, on "serverNei");
  // 131 starts revizojavaUpdateImage() instead. Any network kind but none.
  void sendMyNetWorkRequest_str_pace(int pace, const std::optional<std::string>& str,
                                     const std::shared_ptr<kit::Object>& place);
  // Paces of the inner table (on "serverNei" but 130, on "serverWai");
  // refuses cellular code 1 as well.
  void sendMyNetWorkRequest_str_pace1(int pace, const std::optional<std::string>& str,
                                      const std::shared_ptr<kit::Object>& place);
  // Only pace 88, the token of the inner server; any other pace sends
  // nothing and no callback follows. Refuses cellular code 1 as well.
  void sendMyNetWorkRequestDaKa_str_pace(int pace, const std::optional<std::string>& str,
                                         const std::shared_ptr<kit::Object>& place);

  // ---- head-image uploads (multipart, boundary "AaB03x", to
  // "<serverWai>/servlet/userImageUpload?"); replies are parsed as above.
  // Type "0": pace 131, fills upUserIconeArray; any other type: pace 1311,
  // with the part "headImage" = "1", reply dropped. Reloads ignoring the
  // cache, 8 s, identity headers. No network check.
  void revizojavaUpdateImage_type(const kit::Bytes& image, const std::string& type);
  // The stored "pic.png" of the documents folder, PNG-encoded again (an
  // empty file part when missing), under the current pace; 5 s, no
  // identity headers.
  void revizojavaUpdateImage();

  // ---- URL-connection callbacks (on the sending thread's run loop)
  void connection_didReceiveResponse(const std::shared_ptr<kit::URLConnection>& connection,
                                     const kit::HttpResponse& response) override;
  void connection_didReceiveData(const std::shared_ptr<kit::URLConnection>& connection,
                                 const kit::Bytes& data) override;
  void connectionDidFinishLoading(const std::shared_ptr<kit::URLConnection>& connection) override;
  void connection_didFailWithError(const std::shared_ptr<kit::URLConnection>& connection,
                                   const kit::HttpError& error) override;

  // Button 0 asks the application delegate for the login screen; the
  // object shows no alert of its own.
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  // ---- accessors
  Connection& connectionPost() { return connectionPost_; }
  std::shared_ptr<NetworkDelegate> delegate() const { return delegate_.lock(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    setDelegate(std::weak_ptr<T>(delegate));
  }
  template <class T>
  void setDelegate(const std::weak_ptr<T>& delegate) {
    assignDelegate(std::weak_ptr<NetworkDelegate>(delegate), NetworkDelegate::implementedBy<T>());
  }
  void setDelegate(std::nullptr_t) { assignDelegate({}, 0); }
  bool delegateImplements(NetworkDelegate::Operation op) const { return (delegateOps_ & op) != 0; }

  // The result lists, one per parser; addressDetailArray is never assigned.
  Results dakaTimeArray;
  Results TokenArray;
  Results KeyArray;
  Results loginInArray;
  Results theNewLoginInArray;
  Results gerNumberArray;
  Results theNewLoginAgenInArray;
  Results homeArray;
  Results currentDateArray;
  Results serverdataArray;
  Results DaKaRecordArray;
  Results FeedbackArray;
  Results upUserIconeArray;
  Results reviewUpdateArray;
  Results checkBindingFuLiJuanArray;
  Results getFuLiJuanArray;
  Results balanceFuLiJuanArray;
  Results BindingFuLiJuanArray;
  Results addressListArray;
  Results addressDetailArray;
  Results informationArray;
  Results NewsArray;

 private:
  enum class Sender { Outer, Inner, DaKa };
  // One connection in flight and what belongs to it alone.
  struct InFlight {
    std::shared_ptr<kit::URLConnection> connection;
    int pace = 0;
    kit::Bytes receivedData;
  };

  void send(Sender sender, int pace, const std::optional<std::string>& str,
            const std::shared_ptr<kit::Object>& place);
  // False when the network kind refuses the sender; the messages are shown.
  bool networkAllows(Sender sender, const std::shared_ptr<kit::Object>& place);
  std::string bodyFor(int pace, const std::optional<std::string>& str) const;
  // POSTs the body to urlStr_ under select_.
  void connectionPost(const std::string& body);
  void start(kit::HttpRequest request, int pace);
  void uploadImage(const kit::Bytes& image, const std::vector<std::pair<std::string, std::string>>& fields,
                   double timeout, bool sealedHeaders);
  void reportFailureLater(int pace);
  void deliver(int pace, const kit::Bytes& body);
  InFlight* find(const std::shared_ptr<kit::URLConnection>& connection);
  std::optional<InFlight> take(const std::shared_ptr<kit::URLConnection>& connection);
  void cancelAll();
  void assignDelegate(std::weak_ptr<NetworkDelegate> delegate, unsigned ops);

  AnalyticalData an_;
  int select_ = 0;       // the pace of the last send
  std::string urlStr_;   // the address of the last send
  std::vector<InFlight> inFlight_;
  Connection connectionPost_{*this};
  std::weak_ptr<NetworkDelegate> delegate_;
  unsigned delegateOps_ = 0;
};
