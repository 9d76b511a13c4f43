#pragma once
// A new captcha picture for registration
// (refreshRegisterAuthCodeWithEncryptKey:). Service type 40, wire command
// (2,7); records 0x8, 0x12. Reports to the client's
// refreshRegisterAuthCodeDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x2x8 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
