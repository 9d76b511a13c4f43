#pragma once
// The token-sealed exchange of the account screens (my accounts, the name
// binding, the wallet check and binding): a new one-time token, then the
// screen's parameters sealed with it and posted to its business path. The
// loading ring shows during each step; every reply and failure first hides
// the toasts and the ring, then shows the screen's coded message, the
// server's refusal, or hands the reply to the screen. The screens show no
// placeholder.
//
// One object per screen, kept by the screen. The blocks of a running
// exchange hold the screen (and so this object) until they have run; they
// run on the main loop. Main thread only. The parameters may hold a
// password: they are sealed and never logged.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "carpool/KTLOSealedFormExchange.h"
#include "foundation/Value.h"

namespace kit {
class ViewController;
}  // namespace kit

class BenefitAccountExchange : public std::enable_shared_from_this<BenefitAccountExchange> {
 public:
  struct Call {
    std::string path;
    std::string failedCode;    // the business exchange failed
    std::string unusableCode;  // the reply is no JSON, or its "errorCode" is neither "0" nor "1"
    // The code for a JSON reply whose "errorCode" is neither "0" nor "1",
    // where it differs from unusableCode.
    std::optional<std::string> otherErrorCode = std::nullopt;
    int refusalStyle = 1;             // the toast of "errorCode" "1"
    bool tokenRefusalShown = false;   // a token reply with "errorCode" "1" shows its "errorMsg" (style 1)
  };
  // The parameter string, built when the business step starts.
  using Parameters = std::function<std::string()>;
  // The reply envelope of a business reply with "errorCode" "0".
  using Succeeded = std::function<void(const kit::Value& reply)>;

  static std::shared_ptr<BenefitAccountExchange> make() { return std::make_shared<BenefitAccountExchange>(); }

  // The token step (`tokenRequest` of the screens); the business step
  // follows on its own when a token arrives.
  void start(const std::shared_ptr<kit::ViewController>& screen, Call call, Parameters parameters,
             Succeeded succeeded);
  // Cancels both kept exchanges: their blocks never run.
  void cancel();
  // The token of the current exchange until the business step spends it.
  const std::optional<std::string>& token() const { return token_; }

 private:
  struct Run {
    std::shared_ptr<kit::ViewController> screen;
    Call call;
    Parameters parameters;
    Succeeded succeeded;
  };
  void tokenArrived(const Run& run, const KTLOSealedFormExchange::Answer& answer);
  void send(const Run& run);
  void replied(const Run& run, const KTLOSealedFormExchange::Answer& answer);

  std::optional<std::string> token_;
  std::shared_ptr<KTLOSealedFormExchange::Slot> tokenSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::shared_ptr<KTLOSealedFormExchange::Slot> businessSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
};
