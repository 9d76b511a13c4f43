#pragma once
// The QQ login (qqLoginWithOpenID:accessToken:). Service type 89, wire command
// (5,9); records 0x4, 0x8, 0x20. Reports to the client's qqLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x5x9 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
