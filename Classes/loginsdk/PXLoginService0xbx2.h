#pragma once
// The SMS code login (loginWithPhoneNumber:MessagePwd:). Service type 178, wire
// command (11,2); records 0x4, 0x8, 0x19, 0x1a. Reports to the client's
// messagePwdLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0xbx2 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
