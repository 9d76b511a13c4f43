#include "loginsdk/PXLoginService0x4x4.h"

#include "loginsdk/PXLoginGetMessageCodeProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginGetMessageCodeProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notify<P>(
          client, P::OnGetMessageCodeSuccessWithExpireTime,
          [expireTime = reply.messagePwdExpireTime](P& d) { d.onGetMessageCodeSuccessWithExpireTime(expireTime); });
      return;
    }
    Base::notify<P>(client, P::OnGetMessageCodeFailed_errorMessage_expireTime_limitTime,
                    [status = reply.status, message = reply.errorMessage, expireTime = reply.messagePwdExpireTime,
                     limitTime = reply.limitTime](P& d) {
                      d.onGetMessageCodeFailed_errorMessage_expireTime_limitTime(status, message, expireTime,
                                                                                 limitTime);
                    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnGetMessageCodeError, &P::onGetMessageCodeError, error);
}

}  // namespace

void PXLoginService0x4x4::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x4::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x19);
}
