#include "loginsdk/PXLoginService0x4x1.h"

#include "loginsdk/PXLoginGetMessagePasswordProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginGetMessagePasswordProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 23) {
      Base::notify<P>(client, P::OnGetMessagePasswordLimitTime_errorMessage,
                      [limitTime = reply.limitTime, message = reply.errorMessage](P& d) {
                        d.onGetMessagePasswordLimitTime_errorMessage(limitTime, message);
                      });
      return;
    }
    if (reply.status == 0) {
      Base::notify<P>(
          client, P::OnGetMessagePasswordSuccessWithExpireTime,
          [expireTime = reply.messagePwdExpireTime](P& d) { d.onGetMessagePasswordSuccessWithExpireTime(expireTime); });
      return;
    }
    Base::notifyFailure<P>(client, P::OnGetMessagePasswordFailed_errorMessage,
                           &P::onGetMessagePasswordFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnGetMessagePasswordError, &P::onGetMessagePasswordError, error);
}

}  // namespace

void PXLoginService0x4x1::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x1::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
}
