#include "loginsdk/PXLoginService0x5x4.h"

#include "loginsdk/PXLoginBackToAppProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginBackToAppProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      const PXLoginTLVInfo& state = *client->tlvInfo();
      client->storeLoginLocked(reply, state.account, state.password, std::nullopt);
      client->storeTokenLocked(reply, false);
      Base::notifySuccess<P>(client, P::OnBackToAppSuccess, &P::onBackToAppSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnBackToAppFailed_errorMessage, &P::onBackToAppFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnBackToAppError, &P::onBackToAppError, error);
}

}  // namespace

void PXLoginService0x5x4::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x5x4::encodeTLVS(PXLoginTLVEncoder& encoder) { encoder.pushTLV(0x11); }
