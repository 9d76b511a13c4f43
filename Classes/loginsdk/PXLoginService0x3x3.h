#pragma once
// The logout; whatever its outcome, the request state's PIN and A2 are dropped
// once it ends. Service type 51, wire command (3,3); records 0x10, 0x8, 0xa.
// Reports to no delegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x3x3 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
