#include "loginsdk/PXLoginService0x5x8.h"

#include "loginsdk/PXLoginWXLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginThirdPartyLoginReply.h"

namespace {

using P = PXLoginWXLoginProtocol;
using Reply = PXLoginThirdPartyLoginReply;

constexpr Reply::Callbacks<P> kCallbacks{
    [](const Reply::ClientPtr& client, const PXLoginResponseInfo& reply) {
      Reply::Base::notify<P>(client, P::OnWXLoginSuccess_type,
                             [userInfo = reply.userInfo, unionType = reply.unionType](P& d) {
                               d.onWXLoginSuccess_type(userInfo, unionType);
                             });
    },
    P::OnWXLoginFailed_errorMessage,
    &P::onWXLoginFailed_errorMessage,
    P::OnWXLoginError,
    &P::onWXLoginError,
};

}  // namespace

void PXLoginService0x5x8::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  Reply::start(*this, service, kCallbacks);
}

void PXLoginService0x5x8::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x1c);
}
