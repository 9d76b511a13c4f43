#include "loginsdk/PXLoginService0x0x1.h"

#include "loginsdk/PXLoginTLVEncoder.h"

void PXLoginService0x0x1::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  handleRequestWithUrl_onResponseBlock_onErrorBlock(loginReportURL(), nullptr, nullptr);
}

void PXLoginService0x0x1::encodeTLVS(PXLoginTLVEncoder& encoder) {
  for (const std::int16_t type : {0x4, 0x8, 0x10, 0x13, 0x18}) encoder.pushTLV(type);
}
