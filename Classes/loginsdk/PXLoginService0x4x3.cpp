#include "loginsdk/PXLoginService0x4x3.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"
#include "loginsdk/PXLoginVerifyCodeAndPhoneProtocol.h"

namespace {

using P = PXLoginVerifyCodeAndPhoneProtocol;
using Base = PXLoginServiceBase;

// The request state's encryptKey stays: the caller passes the reply's key
// to its next verifyPhoneNumber:authCode:encryptKey:.
void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notifySuccess<P>(client, P::OnVerifyCodeAndPhoneSuccess, &P::onVerifyCodeAndPhoneSuccess);
      return;
    }
    Base::notify<P>(client, P::OnVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime,
                    [reply](P& d) {
                      d.onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime(
                          reply.status, reply.errorMessage, reply.encryptKey, reply.picData, reply.messagePwdExpireTime,
                          reply.limitTime);
                    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnVerifyCodeAndPhoneError, &P::onVerifyCodeAndPhoneError, error);
}

}  // namespace

void PXLoginService0x4x3::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x3::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
  const auto& key = encoder.tlvInfo()->encryptKey;
  if (key && !key->empty()) encoder.pushTLV(0x12);
}
