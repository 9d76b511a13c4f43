#pragma once
// The jump token with which a web page opens logged in (requestJumpToken:). As
// the account service expects, it goes to the "http" form of loginURL, so the
// PIN and A2 ticket it presents travel over plain HTTP (under a body key sent
// in front of them). Service type 41, wire command (2,9); records 0x10, 0x8,
// 0xa, 0x17. Reports to the client's jumpTokenDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x2x9 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
