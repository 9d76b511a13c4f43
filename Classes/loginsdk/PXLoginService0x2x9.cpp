#include "loginsdk/PXLoginService0x2x9.h"

#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginJumpTokenProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using P = PXLoginJumpTokenProtocol;
using Base = PXLoginServiceBase;

// Base64 (URL-safe, unpadded, one line) of: the PIN's byte count and
// bytes, the app id, the token's byte count and bytes, big-endian.
std::string jumpToken(const PXLoginTLVInfo& state, const kit::Bytes& token) {
  PXLoginByteBuffer buffer;
  const std::string pin = state.pin.value_or("");
  buffer.pushInt16(static_cast<std::int16_t>(pin.size()));
  buffer.pushString(pin);
  buffer.pushInt16(state.appID);
  buffer.pushInt16(static_cast<std::int16_t>(token.size()));
  buffer.pushData(token);
  return PXLoginBase64::base64StringFromData_flags(buffer.getBuffer(), kPXLoginBase64UrlText);
}

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status != 0) {
      Base::notifyFailure<P>(client, P::OnJumpTokenFailed_errorMessage, &P::onJumpTokenFailed_errorMessage, reply);
      return;
    }
    if (reply.token.empty() || !client->delegateFor<P>().answering(P::OnJumpTokenSuccess_url)) return;
    Base::notify<P>(client, P::OnJumpTokenSuccess_url,
                    [text = jumpToken(*client->tlvInfo(), reply.token), url = reply.appToH5Url](P& d) {
                      d.onJumpTokenSuccess_url(text, url);
                    });
  });
}

void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  Base::notifyError<P>(client, P::OnJumpTokenError, &P::onJumpTokenError, error);
}

// The account service takes jump-token requests over plain HTTP only.
std::string plainHttp(const std::string& url) {
  if (url.compare(0, 5, "https") == 0) return "http" + url.substr(5);
  return url;
}

}  // namespace

void PXLoginService0x2x9::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, plainHttp(loginURL()), onReply, onError);
}

void PXLoginService0x2x9::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x10);
  encoder.pushTLV(0x8);
  encoder.pushTLV(0xa);
  encoder.pushTLV(0x17);
}
