/*
 * Fills the envelope once, in the constructor, from the shared device record and KLAUtil; setBody
 * then adds the rows to the same dictionary. The network kind is not refreshed afterwards, so
 * KLAReport makes a new message for each chunk it sends.
 */
#include "analytics/KLAMessage.h"

#include "analytics/KLADeviceInfo.h"
#include "analytics/KLAUtil.h"

KLAMessage::KLAMessage() : messageDict_(kit::Dictionary()) {
  auto& device = KLADeviceInfo::getDevice();
  messageDict_.set("fs", kit::Value(KLAUtil::getFirstUseTime()));
  messageDict_.set("sc", kit::Value(device.CHANNEL_NAME()));
  messageDict_.set("os", device.OS_VERSION());
  messageDict_.set("sr", device.RESOLUTION());
  messageDict_.set("d", device.DEVICE_TYPE());
  messageDict_.set("c", kit::Value(device.APP_VERSION()));
  messageDict_.set("k", device.SDK_VERSION());
  messageDict_.set("app_key", kit::Value(device.APP_KEY()));
  messageDict_.set("n", KLAUtil::getNetworkInfo());
  messageDict_.set("mo", device.CARRIER());
  messageDict_.set("u", device.UDID());
}

void KLAMessage::setBody(const kit::Value& rows) { messageDict_.set("bodys", rows); }
