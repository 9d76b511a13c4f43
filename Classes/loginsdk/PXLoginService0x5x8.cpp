#include "loginsdk/PXLoginService0x5x8.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"
#include "loginsdk/PXLoginWXLoginProtocol.h"

namespace {

using P = PXLoginWXLoginProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    switch (reply.status) {
      case 0: {
        const PXLoginTLVInfo& state = *client->tlvInfo();
        client->storeLoginLocked(reply, state.account, state.password, std::nullopt);
        client->storeTokenLocked(reply, true);
        Base::notify<P>(client, P::OnWXLoginSuccess_type,
                        [userInfo = reply.userInfo, unionType = reply.unionType](P& d) {
                          d.onWXLoginSuccess_type(userInfo, unionType);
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
    Base::notifyFailure<P>(client, P::OnWXLoginFailed_errorMessage, &P::onWXLoginFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnWXLoginError, &P::onWXLoginError, error);
}

}  // namespace

void PXLoginService0x5x8::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x5x8::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x1c);
}
