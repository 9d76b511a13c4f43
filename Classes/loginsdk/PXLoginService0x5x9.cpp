#include "loginsdk/PXLoginService0x5x9.h"

#include "loginsdk/PXLoginQQLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginThirdPartyLoginReply.h"

namespace {

using P = PXLoginQQLoginProtocol;
using Reply = PXLoginThirdPartyLoginReply;

constexpr Reply::Callbacks<P> kCallbacks{
    [](const Reply::ClientPtr& client, const PXLoginResponseInfo& reply) {
      Reply::Base::notify<P>(client, P::OnQQLoginSuccess_type,
                             [userInfo = reply.userInfo, unionType = reply.unionType](P& d) {
                               d.onQQLoginSuccess_type(userInfo, unionType);
                             });
    },
    P::OnQQLoginFailed_errorMessage,
    &P::onQQLoginFailed_errorMessage,
    P::OnQQLoginError,
    &P::onQQLoginError,
};

}  // namespace

void PXLoginService0x5x9::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  Reply::start(*this, service, kCallbacks);
}

void PXLoginService0x5x9::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x20);
}
