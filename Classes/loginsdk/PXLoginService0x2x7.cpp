#include "loginsdk/PXLoginService0x2x7.h"

#include "loginsdk/PXLoginRefreshAuthCodeProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginRefreshAuthCodeProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 17 || reply.status == 18) {
      Base::notify<P>(client, P::RefreshRequestAuthCodeTooFast,
                      [message = reply.errorMessage](P& d) { d.refreshRequestAuthCodeTooFast(message); });
      return;
    }
    if (reply.status != 0) {
      Base::notifyFailure<P>(client, P::OnRefreshAuthCodeFailed_errorMessage, &P::onRefreshAuthCodeFailed_errorMessage,
                             reply);
      return;
    }
    client->tlvInfo()->encryptKey = reply.encryptKey;
    if (reply.picData.empty()) return;
    Base::notify<P>(client, P::OnRefreshAuthCodeSuccessWithEncryptKey_picData,
                    [key = reply.encryptKey, picture = reply.picData](P& d) {
                      d.onRefreshAuthCodeSuccessWithEncryptKey_picData(key, picture);
                    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnRefreshAuthCodeError, &P::onRefreshAuthCodeError, error);
}

}  // namespace

void PXLoginService0x2x7::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x2x7::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x12);
}
