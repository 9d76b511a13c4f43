#include "loginsdk/PXLoginThirdPartyLoginReply.h"

#include "loginsdk/PXLoginTLVInfo.h"

bool PXLoginThirdPartyLoginReply::handleVerification(const ClientPtr& client, const PXLoginResponseInfo& reply) {
  if (reply.status >= 0x80 && reply.status <= 0x8F) {
    Base::deliverRisk(client, reply);
    return true;
  }
  if (reply.status == 100) {
    client->tlvInfo()->encryptKey = reply.encryptKey;
    Base::deliverCaptcha(client, reply);
    return true;
  }
  return false;
}

bool PXLoginThirdPartyLoginReply::storeOutcome(PXLoginClientService& client, const PXLoginResponseInfo& reply) {
  switch (reply.status) {
    case 0: {
      const PXLoginTLVInfo& state = *client.tlvInfo();
      client.storeLoginLocked(reply, state.account, state.password, std::nullopt);
      client.storeTokenLocked(reply, true);
      return true;
    }
    case 34:
    case 36:
      client.storeTokenLocked(reply, false);
      return false;
    default:
      return false;
  }
}
