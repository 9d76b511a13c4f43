#include "loginsdk/PXLoginService0x4x6.h"

#include "loginsdk/PXLoginSetPasswordProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginSetPasswordProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      const PXLoginTLVInfo& state = *client->tlvInfo();
      client->storeLoginLocked(reply, state.phoneNumber, state.messagePwd, state.phoneNumber);
      Base::notifySuccess<P>(client, P::OnSetPasswordSuccess, &P::onSetPasswordSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnSetPasswordFailed_errorMessage, &P::onSetPasswordFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnSetPasswordError, &P::onSetPasswordError, error);
}

}  // namespace

void PXLoginService0x4x6::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x6::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
  encoder.pushTLV(0x1a);
}
