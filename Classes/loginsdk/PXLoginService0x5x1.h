#pragma once
// The WeChat code login with account binding (ktwxLoginWithCode:); captcha and
// risk outcomes go to verificationDelegate. Service type 81, wire command
// (5,1); records 0x4, 0x8, 0x1c. Reports to the client's ktwxLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x5x1 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
