#pragma once
// The return to the app with a token after an outside verification
// (backToAppWithToken:). Service type 84, wire command (5,4); records 0x11.
// Reports to the client's backToAppDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x5x4 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
