#include "loginsdk/PXLoginService0x2x4.h"

#include "loginsdk/PXLoginQuickLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginQuickLoginProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::storeAccountLogin(*client, reply);
      Base::notifySuccess<P>(client, P::OnQuickLoginSuccess, &P::onQuickLoginSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnQuickLoginFailed_errorMessage, &P::onQuickLoginFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnQuickLoginError, &P::onQuickLoginError, error);
}

}  // namespace

void PXLoginService0x2x4::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x2x4::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x2);
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  const auto& key = encoder.tlvInfo()->encryptKey;
  if (key && !key->empty()) encoder.pushTLV(0x12);
}
