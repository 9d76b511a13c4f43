#pragma once
// The A2 ticket refresh (refreshTGTWithA2:pin: and checkLogin). Service type
// 50, wire command (3,2); records 0x10, 0x8, 0xa. Reports to the client's
// refreshTGTDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x3x2 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
