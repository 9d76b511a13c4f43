#pragma once
// Setting the login password (setLoginPassword:phoneNumber:); a success logs
// the phone account in. Service type 70, wire command (4,6); records 0x4, 0x8,
// 0x19, 0x1a. Reports to the client's setPasswordDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x6 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
