#pragma once
// The cancel of a QR-code login (confirmQRCodeloginCanceled:). Service type 99,
// wire command (7,6); records 0x4, 0x8, 0x24. Reports to the client's
// qrCodeCancelLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x7x6 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
