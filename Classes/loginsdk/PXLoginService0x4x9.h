#pragma once
// Whether a mobile registration is needed (needMRegister). Its error callback
// is delivered synchronously: the worker waits until the main queue has run it.
// Service type 73, wire command (4,9); records 0x4, 0x8. Reports to the
// client's needMRegisterDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x4x9 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
