#include "loginsdk/PXLoginService0x4x5.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginVerifyMessageCodeProtocol.h"

namespace {

using P = PXLoginVerifyMessageCodeProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notifySuccess<P>(client, P::OnVerifyMessageCodeSuccess, &P::onVerifyMessageCodeSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnVerifyMessageCodeFailed_errorMessage,
                           &P::onVerifyMessageCodeFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnVerifyMessageCodeError, &P::onVerifyMessageCodeError, error);
}

}  // namespace

void PXLoginService0x4x5::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x5::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
  encoder.pushTLV(0x1a);
}
