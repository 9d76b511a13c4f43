#pragma once
// The QQ login with account binding (ktqqLoginWithOpenID:accessToken:); captcha
// and risk outcomes go to verificationDelegate. Service type 87, wire command
// (5,7); records 0x4, 0x8, 0x20. Reports to the client's ktqqLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x5x7 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
