#include "loginsdk/PXLoginService0x4x9.h"

#include "foundation/Dispatch.h"
#include "loginsdk/PXLoginNeedMRegisterProtocol.h"
#include "loginsdk/PXLoginTLVEncoder.h"

namespace {

using P = PXLoginNeedMRegisterProtocol;
using Base = PXLoginServiceBase;

void onReply(const Base::ClientPtr& client, const PXLoginResponseInfo& reply) {
  Base::finish(*client, [&] {
    if (reply.status == 0) {
      Base::notify<P>(client, P::OnNeedMRegisterSuccessWithJumpurl,
                      [url = reply.welcomeUrl](P& d) { d.onNeedMRegisterSuccessWithJumpurl(url); });
      return;
    }
    Base::notifySuccess<P>(client, P::OnNeedMRegisterfail, &P::onNeedMRegisterfail);
  });
}

// Delivered synchronously: this worker waits for the main queue, holding
// no lock, so the main thread can't be waiting for it.
void onError(const Base::ClientPtr& client, const PXLoginError& error) {
  Base::finish(*client);
  auto delegate = client->delegateFor<P>().answering(P::OnNeedMRegisterError);
  if (!delegate) return;
  kit::DispatchQueue::main().sync([&] { delegate->onNeedMRegisterError(error); });
}

}  // namespace

void PXLoginService0x4x9::serviceWithService(const ClientPtr& service) {
  PXLoginServiceBase::serviceWithService(service);
  startWithBlocks(service, loginURL(), onReply, onError);
}

void PXLoginService0x4x9::encodeTLVS(PXLoginTLVEncoder& encoder) {
  encoder.pushTLV(0x4);
  encoder.pushTLV(0x8);
}
