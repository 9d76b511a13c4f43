#include "loginsdk/PXLoginService0xbx2.h"

#include "loginsdk/PXLoginMessagePwdLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginMessagePwdLoginProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::storeAccountLogin(*client, reply);
      Base::notifySuccess<P>(client, P::OnMessagePwdLoginSuccess, &P::onMessagePwdLoginSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnMessagePwdLoginFailed_errorMessage, &P::onMessagePwdLoginFailed_errorMessage,
                           reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnMessagePwdLoginError, &P::onMessagePwdLoginError, error);
}

}  // namespace

void PXLoginService0xbx2::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0xbx2::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
  encoder.pushTLV(0x1a);
}
