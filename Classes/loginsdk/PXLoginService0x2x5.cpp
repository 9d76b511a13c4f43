#include "loginsdk/PXLoginService0x2x5.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginVerifyProtocol.h"

namespace {

using P = PXLoginVerifyProtocol;
using Base = PXLoginServiceBase;

// The picture, then the failure with a non-empty message; one main-queue step.
void deliverCaptcha(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::onMain(client, [reply](PXLoginClientService& c) {
    const auto& delegate = c.delegateFor<P>();
    if (!reply.picData.empty()) {
      if (auto d = delegate.answering(P::ShowVerifyPicData_encryptKey_errorCode)) {
        d->showVerifyPicData_encryptKey_errorCode(reply.picData, reply.encryptKey, reply.status);
      }
    }
    if (!reply.errorMessage || reply.errorMessage->empty()) return;
    if (auto d = delegate.answering(P::OnVerifyFailed_errorMessage)) {
      d->onVerifyFailed_errorMessage(reply.status, reply.errorMessage);
    }
  });
}

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    switch (reply.status) {
      case 0: {
        Base::storeAccountLogin(*client, reply);
        Base::notifySuccess<P>(client, P::OnVerifySuccess, &P::onVerifySuccess);
        return;
      }
      case 6:
      case 7:
      case 15:
      case 17:
        client->tlvInfo()->encryptKey = reply.encryptKey;
        deliverCaptcha(client, reply);
        return;
      case 8:
        Base::notify<P>(client, P::VerifyLimitTime_errorMessage,
                        [limit = reply.limitTime, message = reply.errorMessage](P& d) {
                          d.verifyLimitTime_errorMessage(limit, message);
                        });
        return;
      case 18:
        Base::notify<P>(client, P::VerifyRequestAuthCodeTooFast,
                        [message = reply.errorMessage](P& d) { d.verifyRequestAuthCodeTooFast(message); });
        return;
      default:
        Base::notifyFailure<P>(client, P::OnVerifyFailed_errorMessage, &P::onVerifyFailed_errorMessage, reply);
    }
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnVerifyError, &P::onVerifyError, error);
}

}  // namespace

void PXLoginService0x2x5::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x2x5::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x2);
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  const auto& key = encoder.tlvInfo()->encryptKey;
  if (key && !key->empty()) encoder.pushTLV(0x12);
}
