#include "loginsdk/PXLoginService0x4x7.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginUnbindPhoneProtocol.h"

namespace {

using P = PXLoginUnbindPhoneProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notify<P>(client, P::OnUnbindPhoneSuccessWithExpireTime, [expireTime = reply.messagePwdExpireTime](P& d) {
        d.onUnbindPhoneSuccessWithExpireTime(expireTime);
      });
      return;
    }
    Base::notify<P>(client, P::OnUnbindPhoneFailed_errorMessage_expireTime_limitTime,
                    [status = reply.status, message = reply.errorMessage, expireTime = reply.messagePwdExpireTime,
                     limitTime = reply.limitTime](P& d) {
                      d.onUnbindPhoneFailed_errorMessage_expireTime_limitTime(status, message, expireTime, limitTime);
                    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnUnbindPhoneError, &P::onUnbindPhoneError, error);
}

}  // namespace

void PXLoginService0x4x7::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x7::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
}
