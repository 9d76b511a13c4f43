#include "loginsdk/PXLoginService0x5x1.h"

#include "loginsdk/PXLoginKTWXLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginThirdPartyLoginReply.h"

namespace {

using P = PXLoginKTWXLoginProtocol;
using Reply = PXLoginThirdPartyLoginReply;

constexpr Reply::Callbacks<P> kCallbacks{
    [](const Reply::ClientPtr& client, const PXLoginResponseInfo&) {
      Reply::Base::notifySuccess<P>(client, P::OnKTWXLoginSuccess, &P::onKTWXLoginSuccess);
    },
    P::OnKTWXLoginFailed_errorMessage,
    &P::onKTWXLoginFailed_errorMessage,
    P::OnKTWXLoginError,
    &P::onKTWXLoginError,
    P::OnKTWXJumpBind_url,
    &P::onKTWXJumpBind_url,
};

}  // namespace

void PXLoginService0x5x1::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  Reply::start(*this, service, kCallbacks);
}

void PXLoginService0x5x1::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x1c);
}
