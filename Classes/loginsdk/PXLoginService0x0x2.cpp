#include "loginsdk/PXLoginService0x0x2.h"

#include "loginsdk/PXLoginTLVEncoder.h"

void PXLoginService0x0x2::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  handleRequestWithUrl_onResponseBlock_onErrorBlock(onlineReportURL(), nullptr, nullptr);
}

void PXLoginService0x0x2::encodeTLVS(PXLoginTLVEncoder& encoder) {
  for (const std::int16_t type : {0x4, 0x8, 0x10, 0x14, 0x18}) encoder.pushTLV(type);
}
