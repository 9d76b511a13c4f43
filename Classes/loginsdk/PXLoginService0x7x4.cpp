#include "loginsdk/PXLoginService0x7x4.h"

#include "loginsdk/PXLoginQRCodeConfirmLoginProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginQRCodeConfirmLoginProtocol;
using Base = PXLoginServiceBase;

constexpr std::uint8_t kNoTipsType = 3;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notifySuccess<P>(client, P::OnQRCodeConfirmLoginSuccess, &P::onQRCodeConfirmLoginSuccess);
      return;
    }
    const bool withTips = reply.status == 54 || reply.status == 55;
    std::optional<std::string> tips = withTips ? reply.tips : std::nullopt;
    const std::uint8_t type = withTips ? reply.type : kNoTipsType;
    // Queued in any case; the delegate is asked when it runs.
    Base::onMain(client, [status = reply.status, message = reply.errorMessage, tips, type](PXLoginClientService& c) {
      if (auto d = c.delegateFor<P>().answering(P::OnQRCodeConfirmLoginFailed_errorMessage_tips_type)) {
        d->onQRCodeConfirmLoginFailed_errorMessage_tips_type(status, message, tips, type);
      }
    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnQRCodeConfirmLoginError, &P::onQRCodeConfirmLoginError, error);
}

}  // namespace

void PXLoginService0x7x4::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x7x4::encodeTLVS(PXLoginTLVEncoder& encoder) {
  for (const std::int16_t type : {0x4, 0x8, 0xa, 0x10, 0x24}) encoder.pushTLV(type);
}
