#include "loginsdk/PXLoginService0x2x8.h"

#include "loginsdk/PXLoginAuthCodeRefreshReply.h"
#include "loginsdk/PXLoginRefreshRegisterAuthCodeProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

void PXLoginService0x2x8::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  PXLoginAuthCodeRefreshReply::start<PXLoginRefreshRegisterAuthCodeProtocol>(*this, service);
}

void PXLoginService0x2x8::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x12);
}
