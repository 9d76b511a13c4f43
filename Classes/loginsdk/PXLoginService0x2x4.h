#pragma once
// The quick login with the stored state (quickLogin). Service type 36, wire
// command (2,6); records 0x2, 0x4, 0x8, then 0x12 while the encryptKey is non-
// empty. Reports to the client's quickLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x2x4 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
