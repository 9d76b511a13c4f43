#include "loginsdk/PXLoginService0xbx1.h"

#include "loginsdk/PXLoginRequestMessagePwdProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginRequestMessagePwdProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notifySuccess<P>(client, P::OnRequestMessagePwdSuccess, &P::onRequestMessagePwdSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnRequestMessagePwdFailed_errorMessage,
                           &P::onRequestMessagePwdFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnRequestMessagePwdError, &P::onRequestMessagePwdError, error);
}

}  // namespace

void PXLoginService0xbx1::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0xbx1::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
}
