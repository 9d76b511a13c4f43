#pragma once
// The account-and-password login with captcha
// (loginWithAccount:password:authCode:encryptKey:), with its captcha and risk
// outcomes. Service type 38, wire command (2,6); records 0x2, 0x4, 0x8, then
// 0x12 while the encryptKey is non-empty. Reports to the client's
// verificationDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x2x6 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
