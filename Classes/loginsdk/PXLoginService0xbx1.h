#pragma once
// An SMS login code (requestMessagePwd:). Service type 177, wire command
// (11,1); records 0x4, 0x8, 0x19. Reports to the client's
// requestMessagePwdDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0xbx1 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
