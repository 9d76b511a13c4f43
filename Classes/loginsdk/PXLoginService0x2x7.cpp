#include "loginsdk/PXLoginService0x2x7.h"

#include "loginsdk/PXLoginAuthCodeRefreshReply.h"
#include "loginsdk/PXLoginRefreshAuthCodeProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

void PXLoginService0x2x7::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  PXLoginAuthCodeRefreshReply::start<PXLoginRefreshAuthCodeProtocol>(*this, service);
}

void PXLoginService0x2x7::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x12);
}
