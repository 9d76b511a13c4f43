#pragma once
// The confirmation of a QR-code login with the phone's own ticket
// (confirmQRCodeLogined). Service type 97, wire command (7,4); records 0x4,
// 0x8, 0xa, 0x10, 0x24. Reports to the client's qrCodeConfirmLoginDelegate.
#include "loginsdk/PXLoginServiceBase.h"

class PXLoginService0x7x4 : public PXLoginServiceBase {
 public:
  using PXLoginServiceBase::PXLoginServiceBase;

  void serviceWithService(const ClientPtr& service) override;
  void encodeTLVS(PXLoginTLVEncoder& encoder) override;
};
