#include "loginsdk/PXLoginService0x2xc.h"

#include "loginsdk/PXLoginH5BackToAppProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginH5BackToAppProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::storeAccountLogin(*client, reply);
      Base::notifySuccess<P>(client, P::OnH5BackToAppSuccess, &P::onH5BackToAppSuccess);
      return;
    }
    if (!reply.errorMessage || reply.errorMessage->empty()) return;
    Base::notifyFailure<P>(client, P::OnH5BackToAppFailed_errorMessage, &P::onH5BackToAppFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnH5BackToAppError, &P::onH5BackToAppError, error);
}

}  // namespace

void PXLoginService0x2xc::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x2xc::encodeTLVS(PXLoginTLVEncoder& encoder) { encoder.pushTLV(0x11); }
