#pragma once
// The return to the app from the risk-check page (H5BackToAppWithToken:).
// Service type 98, wire command (2,12); records 0x11. Reports to the client's
// h5BackToAppDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x2xc : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
