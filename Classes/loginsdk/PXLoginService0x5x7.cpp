#include "loginsdk/PXLoginService0x5x7.h"

#include "loginsdk/PXLoginKTQQLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginKTQQLoginProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status >= 0x80 && reply.status <= 0x8F) {
      Base::deliverRisk(client, reply);
      return;
    }
    switch (reply.status) {
      case 0: {
        const PXLoginTLVInfo& state = *client->tlvInfo();
        client->storeLoginLocked(reply, state.account, state.password, std::nullopt);
        client->storeTokenLocked(reply, true);
        Base::notifySuccess<P>(client, P::OnKTQQLoginSuccess, &P::onKTQQLoginSuccess);
        return;
      }
      case 35:
      case 37:
        Base::notify<P>(client, P::OnKTQQJumpBind_url,
                        [token = Base::textOfToken(reply.token), url = reply.welcomeUrl](P& d) {
                          d.onKTQQJumpBind_url(token, url);
                        });
        return;
      case 100:
        client->tlvInfo()->encryptKey = reply.encryptKey;
        Base::deliverCaptcha(client, reply);
        return;
      case 34:
      case 36:
        client->storeTokenLocked(reply, false);
        break;
      default:
        break;
    }
    Base::notifyFailure<P>(client, P::OnKTQQLoginFailed_errorMessage, &P::onKTQQLoginFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnKTQQLoginError, &P::onKTQQLoginError, error);
}

}  // namespace

void PXLoginService0x5x7::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x5x7::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x20);
}
