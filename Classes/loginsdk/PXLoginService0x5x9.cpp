#include "loginsdk/PXLoginService0x5x9.h"

#include "loginsdk/PXLoginQQLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginQQLoginProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    switch (reply.status) {
      case 0: {
        const PXLoginTLVInfo& state = *client->tlvInfo();
        client->storeLoginLocked(reply, state.account, state.password, std::nullopt);
        client->storeTokenLocked(reply, true);
        Base::notify<P>(client, P::OnQQLoginSuccess_type,
                        [userInfo = reply.userInfo, unionType = reply.unionType](P& d) {
                          d.onQQLoginSuccess_type(userInfo, unionType);
                        });
        return;
      }
      case 34:
      case 36:
        client->storeTokenLocked(reply, false);
        break;
      default:
        break;
    }
    Base::notifyFailure<P>(client, P::OnQQLoginFailed_errorMessage, &P::onQQLoginFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnQQLoginError, &P::onQQLoginError, error);
}

}  // namespace

void PXLoginService0x5x9::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x5x9::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x20);
}
