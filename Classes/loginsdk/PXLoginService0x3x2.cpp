#include "loginsdk/PXLoginService0x3x2.h"

#include "foundation/Date.h"
#include "loginsdk/PXLoginKeychainHelper.h"
#include "loginsdk/PXLoginRefreshTGTProtocol.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginRefreshTGTProtocol;
using Base = PXLoginServiceBase;

// The new ticket restarts the clock: the request state, a2Info and the
// keychain's A2 items describe it; account, password and PIN items stay.
void storeRefreshedTicket(PXLoginClientService& client, const PXLoginResponseInfo& reply) {
  const kit::Date now = kit::Date::now();
  PXLoginTLVInfo& state = *client.tlvInfo();
  state.encryptKey.reset();
  state.tgtA2 = reply.tgtA2;
  PXLoginTGTInfo ticket;
  ticket.pin = state.pin;
  ticket.a2 = reply.tgtA2;
  ticket.a2CreateTime = now;
  ticket.a2ExpiredInterval = reply.expiredInterval;
  ticket.a2RefreshInterval = reply.refreshInterval;
  client.setA2Info(ticket);
  PXLoginSSKeychainHelper::saveAccount_password_pin_a2_a2CreateTime_a2ExpiredInterval_a2RefreshInterval(
      std::nullopt, std::nullopt, std::nullopt, reply.tgtA2, now, reply.expiredInterval, reply.refreshInterval);
  client.setKeychainHelper(std::make_shared<PXLoginKeychainHelper>());
}

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      storeRefreshedTicket(*client, reply);
      Base::notifySuccess<P>(client, P::OnRefreshTGTSuccess, &P::onRefreshTGTSuccess);
      return;
    }
    Base::notifyFailure<P>(client, P::OnRefreshTGTFailed_errorMessage, &P::onRefreshTGTFailed_errorMessage, reply);
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnRefreshTGTError, &P::onRefreshTGTError, error);
}

}  // namespace

void PXLoginService0x3x2::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x3x2::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x10);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0xa);
}
