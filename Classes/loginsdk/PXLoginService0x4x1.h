#pragma once
// An SMS password (getMessagePasswordWithPhoneNumber:). Service type 65, wire
// command (4,1); records 0x4, 0x8, 0x19. Reports to the client's
// getMessagePasswordDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x1 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
