#pragma once
// A new captcha picture (refreshAuthCodeWithEncryptKey:). Service type 39, wire
// command (2,7); records 0x8, 0x12. Reports to the client's
// refreshAuthCodeDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x2x7 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
