#pragma once
// The login report sent after each exchange of a command with blocks: the
// reported command's main and sub command, its reply code (255 without a usable
// reply) and elapsed time. Plain Base64 to loginReportURL over HTTP; no blocks,
// its reply unread. It carries, readable by anyone on the path, the
// installation GUID and device facts (0x4), the client facts (0x8), the PIN
// (0x10) and the account name (0x18). Service type 1, wire command of the
// reported command; records 0x4, 0x8, 0x10, 0x13, 0x18. Reports to no delegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x0x1 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
