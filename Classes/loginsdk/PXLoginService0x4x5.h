#pragma once
// The test of an SMS code (verifyMessageCode:phoneNumber:). Service type 69,
// wire command (4,5); records 0x4, 0x8, 0x19, 0x1a. Reports to the client's
// verifyMessageCodeDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x5 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
