#pragma once
// The exchange the WeChat and QQ logins share, with and without account
// binding: each login names its delegate's callbacks, this starts the
// exchange and reports its outcome through them.
//
// Outcomes: 0 stores the login (no client account) and the token in memory
// too, then the success callback; 34 and 36 store the token in the keychain
// only, then the failure callback; any other status the failure callback.
// A binding login first takes the risk statuses (0x80-0x8F) and captcha 100
// to verificationDelegate, and 35 and 37 to its jump-to-bind callback.
//
// Threads: the handlers run on the exchange's worker, under the client's
// lock; the callbacks are queued onto the main queue.
#include <cstdint>
#include <optional>
#include <string>

#include "loginsdk/PXLoginServiceBase.h"

class PXLoginThirdPartyLoginReply {
 public:
  using Base = PXLoginServiceBase;
  using ClientPtr = Base::ClientPtr;

  template <class P>
  struct Callbacks {
    // Queues the success callback of a status-0 reply, after its stores.
    void (*succeed)(const ClientPtr& client, const PXLoginResponseInfo& reply);
    unsigned failedOperation;
    void (P::*failed)(std::uint8_t, const std::optional<std::string>&);
    unsigned errorOperation;
    void (P::*error)(const PXLoginError&);
    // Only a login with account binding has these.
    unsigned jumpBindOperation = 0;
    void (P::*jumpBind)(const std::optional<std::string>&, const std::optional<std::string>&) = nullptr;
  };

  // Starts `command`'s exchange with `service` (after its
  // serviceWithService); `callbacks` is copied into the blocks.
  template <class P>
  static void start(Base& command, const ClientPtr& service, const Callbacks<P>& callbacks) {
    command.startWithBlocks(
        service, command.loginURL(),
        [callbacks](const ClientPtr& client, const PXLoginResponseInfo& reply) {
          Base::finish(*client, [&] { handle(client, reply, callbacks); });
        },
        [callbacks](const ClientPtr& client, const PXLoginError& error) {
          Base::finish(*client);
          Base::notifyError<P>(client, callbacks.errorOperation, callbacks.error, error);
        });
  }

 private:
  template <class P>
  static void handle(const ClientPtr& client, const PXLoginResponseInfo& reply, const Callbacks<P>& callbacks) {
    if (callbacks.jumpBind) {
      if (handleVerification(client, reply)) return;
      if (isJumpBind(reply.status)) {
        Base::notify<P>(client, callbacks.jumpBindOperation,
                        [jumpBind = callbacks.jumpBind, token = Base::textOfToken(reply.token),
                         url = reply.welcomeUrl](P& d) { (d.*jumpBind)(token, url); });
        return;
      }
    }
    if (storeOutcome(*client, reply)) {
      callbacks.succeed(client, reply);
      return;
    }
    Base::notifyFailure<P>(client, callbacks.failedOperation, callbacks.failed, reply);
  }

  // Risk and captcha replies of a binding login; true when `reply` was one.
  static bool handleVerification(const ClientPtr& client, const PXLoginResponseInfo& reply);
  static bool isJumpBind(std::uint8_t status) { return status == 35 || status == 37; }
  // The stores of the reply's status; true when the login succeeded.
  static bool storeOutcome(PXLoginClientService& client, const PXLoginResponseInfo& reply);
};
