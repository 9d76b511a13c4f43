#pragma once
// The exchange the two captcha refreshes share (for a login and for a
// registration). Their delegate protocols are distinct types with the same
// operations, so one template serves both.
//
// Outcomes: 17 and 18 go to refreshRequestAuthCodeTooFast; any other
// non-zero status to the failure callback; 0 keeps the reply's encryptKey
// for the next request and, when the reply has a picture, reports key and
// picture.
//
// Threads: the handlers run on the exchange's worker, under the client's
// lock; the callbacks are queued onto the main queue.
#include "loginsdk/PXLoginServiceBase.h"
#include "loginsdk/PXLoginTLVInfo.h"

class PXLoginAuthCodeRefreshReply {
 public:
  using Base = PXLoginServiceBase;
  using ClientPtr = Base::ClientPtr;

  // Starts `command`'s exchange with `service` (after its
  // serviceWithService), reporting to the client's delegate of protocol P.
  template <class P>
  static void start(Base& command, const ClientPtr& service) {
    command.startWithBlocks(service, command.loginURL(), onReply<P>, onError<P>);
  }

 private:
  template <class P>
  static void onReply(const ClientPtr& client, const PXLoginResponseInfo& reply) {
    Base::finish(*client, [&] {
      if (reply.status == 17 || reply.status == 18) {
        Base::notify<P>(client, P::RefreshRequestAuthCodeTooFast,
                        [message = reply.errorMessage](P& d) { d.refreshRequestAuthCodeTooFast(message); });
        return;
      }
      if (reply.status != 0) {
        Base::notifyFailure<P>(client, P::OnRefreshAuthCodeFailed_errorMessage,
                               &P::onRefreshAuthCodeFailed_errorMessage, reply);
        return;
      }
      client->tlvInfo()->encryptKey = reply.encryptKey;
      if (reply.picData.empty()) return;
      Base::notify<P>(client, P::OnRefreshAuthCodeSuccessWithEncryptKey_picData,
                      [key = reply.encryptKey, picture = reply.picData](P& d) {
                        d.onRefreshAuthCodeSuccessWithEncryptKey_picData(key, picture);
                      });
    });
  }

  template <class P>
  static void onError(const ClientPtr& client, const PXLoginError& error) {
    Base::finish(*client);
    Base::notifyError<P>(client, P::OnRefreshAuthCodeError, &P::onRefreshAuthCodeError, error);
  }
};
