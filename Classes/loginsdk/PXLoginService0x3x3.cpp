#include "loginsdk/PXLoginService0x3x3.h"

#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using Base = PXLoginServiceBase;

void dropTicket(PXLoginClientService& client) {
  Base::finish(client, [&] {
    client.tlvInfo()->tgtA2.clear();
    client.tlvInfo()->pin.reset();
  });
}

}  // namespace

void PXLoginService0x3x3::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(
      service, loginURL(), [](const ClientPtr& client, const PXLoginResponseInfo&) { dropTicket(*client); },
      [](const ClientPtr& client, const PXLoginError&) { dropTicket(*client); });
}

void PXLoginService0x3x3::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x10);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0xa);
}
