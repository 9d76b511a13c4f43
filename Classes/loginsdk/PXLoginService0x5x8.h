#pragma once
// The WeChat login (wxLoginWithCode:). Service type 88, wire command (5,8);
// records 0x4, 0x8, 0x1c. Reports to the client's wxLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x5x8 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
