#pragma once
// The inner server's message list as the news and message screens ask for
// it: a one-time token, then the sealed "getNewMbox" numbered request with
// the user and the device. A missing token or list shows its coded toast
// and a retry tip that asks again, always with a new token (the server
// takes a token once); a token refusal or a list refusal (one record with
// "errorCode" "1") shows the server's text. The screen hears of every list
// reply, accepted or not, and shows its own rows and tips, but no empty
// tip while the retry tip stands.
//
// One object per screen, kept by it, on the screen's request object (whose
// delegate stays the screen). Replies are heard only between
// startObserving and stop. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkRequest.h"
#include "core/Parameter.h"

namespace kit {
class View;
}  // namespace kit

class NewMboxExchange : public std::enable_shared_from_this<NewMboxExchange> {
 public:
  static constexpr int kRetryTag = 13600;
  static constexpr int kListPace = 160;
  // The records of an accepted list; null after a failure or a refusal,
  // whose messages are already shown.
  using ListArrived = std::function<void(const Parameter::Array* records)>;

  // place: the screen's view, which shows the toasts, the ring and the tip.
  static std::shared_ptr<NewMboxExchange> make(std::shared_ptr<NetworkRequest> request,
                                               const std::shared_ptr<kit::View>& place, ListArrived listArrived);
  NewMboxExchange(std::shared_ptr<NetworkRequest> request, const std::shared_ptr<kit::View>& place,
                  ListArrived listArrived);
  ~NewMboxExchange();
  NewMboxExchange(const NewMboxExchange&) = delete;
  NewMboxExchange& operator=(const NewMboxExchange&) = delete;

  void startObserving();
  // Hides the messages, stops hearing replies and cancels the running request.
  void stop();
  void tokenRequest(int pace);
  void newsRequest();
  // Hides the toasts and the loading ring.
  void hideMessages();
  // Whether the retry tip of a failure is on the screen's view.
  bool retryShown() const;

 private:
  void stopObserving();
  void tokenArrived();
  void listArrived(const std::optional<Parameter::Array>& records);
  void showRetry(const std::string& text, std::function<void()> retry);

  std::shared_ptr<NetworkRequest> request_;
  std::weak_ptr<kit::View> place_;
  ListArrived listArrived_;
  int pendingPace_ = 0;
  std::string token_;
  NetworkRequest::Results::Token tokenObserver_ = 0, listObserver_ = 0;
  bool observing_ = false;
};
