#include "loginsdk/PXLoginService0x2x6.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginVerificationProtocol.h"

namespace {

using P = PXLoginVerificationProtocol;
using Base = PXLoginServiceBase;

// The picture, then the locked-account callback; one main-queue step.
void deliverLocked(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::onMain(client, [reply](PXLoginClientService& c) {
    const auto& delegate = c.delegateFor<P>();
    if (!reply.picData.empty()) {
      if (auto d = delegate.answering(P::ShowVerificationPicData_encryptKey_errorCode)) {
        d->showVerificationPicData_encryptKey_errorCode(reply.picData, reply.encryptKey, reply.status);
      }
    }
    if (auto d = delegate.answering(P::VerificationAccountLockedFindbackPwd_errorMessage)) {
      d->verificationAccountLockedFindbackPwd_errorMessage(reply.welcomeUrl, reply.errorMessage);
    }
  });
}

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status >= 0x80 && reply.status <= 0x8F) {
      Base::deliverRisk(client, reply);
      return;
    }
    switch (reply.status) {
      case 0: {
        Base::storeAccountLogin(*client, reply);
        Base::notifySuccess<P>(client, P::OnVerificationSuccess, &P::onVerificationSuccess);
        return;
      }
      case 6:
      case 7:
      case 15:
      case 17:
      case 100:
        client->tlvInfo()->encryptKey = reply.encryptKey;
        Base::deliverCaptcha(client, reply);
        return;
      case 8:
        Base::notify<P>(client, P::VerificationLimitTime_errorMessage,
                        [limit = reply.limitTime, message = reply.errorMessage](P& d) {
                          d.verificationLimitTime_errorMessage(limit, message);
                        });
        return;
      case 18:
        Base::notify<P>(client, P::VerificaitonRequestAuthCodeTooFast,
                        [message = reply.errorMessage](P& d) { d.verificaitonRequestAuthCodeTooFast(message); });
        return;
      case 103:
        deliverLocked(client, reply);
        return;
      default:
        Base::notifyFailure<P>(client, P::OnVerificationFailed_errorMessage, &P::onVerificationFailed_errorMessage,
                               reply);
    }
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnVerificationError, &P::onVerificationError, error);
}

}  // namespace

void PXLoginService0x2x6::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x2x6::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x2);
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  const auto& key = encoder.tlvInfo()->encryptKey;
  if (key && !key->empty()) encoder.pushTLV(0x12);
}
