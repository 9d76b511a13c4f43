#pragma once
// A phone number tested with a captcha
// (verifyPhoneNumber:authCode:encryptKey:). Service type 67, wire command
// (4,3); records 0x4, 0x8, 0x19, then 0x12 while the encryptKey is non-empty.
// Reports to the client's verifyCodeAndPhoneDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x3 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
