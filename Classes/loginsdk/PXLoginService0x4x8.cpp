#include "loginsdk/PXLoginService0x4x8.h"

#include "loginsdk/PXLoginNeedAuthCodeProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginNeedAuthCodeProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    switch (reply.status) {
      case 0:
        Base::notifySuccess<P>(client, P::OnNoNeedAuthCode, &P::onNoNeedAuthCode);
        return;
      case 3:
        client->tlvInfo()->encryptKey = reply.encryptKey;
        if (reply.picData.empty()) return;
        Base::notify<P>(client, P::OnNeedAuthCodeSuccessWithEncryptKey_picData,
                        [key = reply.encryptKey, picture = reply.picData](P& d) {
                          d.onNeedAuthCodeSuccessWithEncryptKey_picData(key, picture);
                        });
        return;
      default:
        Base::notifyFailure<P>(client, P::OnNeedAuthCodeFailed_errorMessage, &P::onNeedAuthCodeFailed_errorMessage,
                               reply);
    }
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnNeedAuthCodeError, &P::onNeedAuthCodeError, error);
}

}  // namespace

void PXLoginService0x4x8::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x8::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
}
