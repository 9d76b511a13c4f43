#pragma once
// Unbinding a phone number (unbindPhoneNumber:). Service type 71, wire command
// (4,7); records 0x4, 0x8, 0x19. Reports to the client's unbindPhoneDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x7 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
