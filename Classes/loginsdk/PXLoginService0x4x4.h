#pragma once
// An SMS verification code (getMessageCodeWithPhoneNumber:). Service type 68,
// wire command (4,4); records 0x4, 0x8, 0x19. Reports to the client's
// getMessageCodeDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x4 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
