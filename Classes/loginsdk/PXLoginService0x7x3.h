#pragma once
// The report that a QR code was scanned (confirmQRCodeScanned:). Service type
// 96, wire command (7,3); records 0x4, 0x8, 0x24. Reports to the client's
// qrCodeKeyDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x7x3 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
