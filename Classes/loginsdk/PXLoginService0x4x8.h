#pragma once
// Whether a captcha is needed (needAuthCode). Service type 72, wire command
// (4,8); records 0x4, 0x8. Reports to the client's needAuthCodeDeleage.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x8 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
