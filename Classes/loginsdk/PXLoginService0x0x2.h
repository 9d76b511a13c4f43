#pragma once
// The online report of reportOnlineType:. Plain Base64 to onlineReportURL over
// HTTP; no blocks, no busy test, its reply unread. It carries, readable by
// anyone on the path, the GUID and device facts (0x4), the client facts (0x8),
// the PIN (0x10), the report type (0x14) and the account name (0x18). Service
// type 2, wire command (0,2); records 0x4, 0x8, 0x10, 0x14, 0x18. Reports to no
// delegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x0x2 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
