#include "loginsdk/PXLoginService0x7x3.h"

#include "loginsdk/PXLoginQRCodeKeyProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginQRCodeKeyProtocol;
using Base = PXLoginServiceBase;

constexpr std::uint8_t kNoTipsType = 3;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notify<P>(client, P::OnQRCodeKeyScannedSuccess_buttionTips_type,
                      [tips = reply.tips, buttionTips = reply.buttionTips, type = reply.type](P& d) {
                        d.onQRCodeKeyScannedSuccess_buttionTips_type(tips, buttionTips, type);
                      });
      return;
    }
    // The reply's tips count only for statuses 54, 55 and 1 whose error
    // code is 54 or 55.
    const bool known = reply.status == 54 || reply.status == 55 || reply.status == 1;
    const bool withTips = known && (reply.errorCode == 54 || reply.errorCode == 55);
    std::optional<std::string> tips = withTips ? reply.tips : std::nullopt;
    const std::uint8_t type = withTips ? reply.type : kNoTipsType;
    Base::notify<P>(client, P::OnQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type,
                    [status = reply.status, message = reply.errorMessage, tips, type](P& d) {
                      d.onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type(status, message, tips, type);
                    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnQRCodeKeyError, &P::onQRCodeKeyError, error);
}

}  // namespace

void PXLoginService0x7x3::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x7x3::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0x24);
}
