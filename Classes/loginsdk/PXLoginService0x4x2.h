#pragma once
// Phone registration (registerWithPhoneNumber:messagePassword:); a success logs
// the phone account in. Service type 66, wire command (4,2); records 0x4, 0x8,
// 0x19, 0x1a. Reports to the client's registerPhoneDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x2 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
