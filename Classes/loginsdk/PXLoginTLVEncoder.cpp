#include "loginsdk/PXLoginTLVEncoder.h"

#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginRequestCryptor.h"
#include "loginsdk/PXLoginTLVBase.h"
#include "loginsdk/PXLoginTLVFactory.h"
#include "loginsdk/PXLoginTLVHeader.h"
#include "loginsdk/PXLoginTLVInfo.h"

PXLoginTLVEncoder::PXLoginTLVEncoder(std::shared_ptr<PXLoginTLVInfo> tlvInfo) : tlvInfo_(std::move(tlvInfo)) {}

void PXLoginTLVEncoder::pushHeader() {
  const auto header = PXLoginTLVFactory::tlvHeader();
  header->fillHeaderWithTLVInfo(*tlvInfo_);
  header->encodeWithBuffer(buffer_);
}

void PXLoginTLVEncoder::pushTLV(std::int16_t type) {
  const auto record = PXLoginTLVFactory::tlvWithType(type);
  if (!record) return;
  record->fillTLVWithTLVInfo(*tlvInfo_);
  record->encodeWithBuffer(buffer_);
}

bool PXLoginTLVEncoder::fitsLengthField() const { return getLength() <= PXLoginTLVHeader::kMaxPacketLength; }

std::optional<std::string> PXLoginTLVEncoder::bodyTextOfPacket(const kit::Bytes& packet, std::int32_t serviceType,
                                                               std::string& cryptKey) {
  if (isPlainServiceType(serviceType)) return PXLoginBase64::base64StringFromData_flags(packet, kPXLoginBase64Packet);
  cryptKey = PXLoginRequestCryptor::getRandomKey();
  return PXLoginRequestCryptor::encryptMsg_key(packet, cryptKey);
}
