#include "loginsdk/PXLoginService0x5x7.h"

#include "loginsdk/PXLoginKTQQLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginThirdPartyLoginReply.h"

namespace {

using P = PXLoginKTQQLoginProtocol;
using Reply = PXLoginThirdPartyLoginReply;

constexpr Reply::Callbacks<P> kCallbacks{
    [](const Reply::ClientPtr& client, const PXLoginResponseInfo&) {
      Reply::Base::notifySuccess<P>(client, P::OnKTQQLoginSuccess, &P::onKTQQLoginSuccess);
    },
    P::OnKTQQLoginFailed_errorMessage,
    &P::onKTQQLoginFailed_errorMessage,
    P::OnKTQQLoginError,
    &P::onKTQQLoginError,
    P::OnKTQQJumpBind_url,
    &P::onKTQQJumpBind_url,
};

}  // namespace

void PXLoginService0x5x7::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  Reply::start(*this, service, kCallbacks);
}

void PXLoginService0x5x7::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x20);
}
