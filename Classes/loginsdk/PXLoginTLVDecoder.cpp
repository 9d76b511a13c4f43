#include "loginsdk/PXLoginTLVDecoder.h"

#include "foundation/Strings.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginRequestCryptor.h"
#include "loginsdk/PXLoginTLV0x10.h"
#include "loginsdk/PXLoginTLV0x11.h"
#include "loginsdk/PXLoginTLV0x15.h"
#include "loginsdk/PXLoginTLV0x17.h"
#include "loginsdk/PXLoginTLV0x1b.h"
#include "loginsdk/PXLoginTLV0x1d.h"
#include "loginsdk/PXLoginTLV0x1e.h"
#include "loginsdk/PXLoginTLV0x21.h"
#include "loginsdk/PXLoginTLV0x22.h"
#include "loginsdk/PXLoginTLV0x26.h"
#include "loginsdk/PXLoginTLV0x3.h"
#include "loginsdk/PXLoginTLV0x32.h"
#include "loginsdk/PXLoginTLV0xa.h"
#include "loginsdk/PXLoginTLV0xe.h"
#include "loginsdk/PXLoginTLV0xf.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVFactory.h"
#include "loginsdk/PXLoginTLVHeader.h"

namespace {

constexpr std::uint32_t kRecordHead = 4;

// The record types a reply may hold.
bool isReplyType(std::int16_t type) {
  switch (type) {
    case 0x3:
    case 0xa:
    case 0xe:
    case 0xf:
    case 0x10:
    case 0x11:
    case 0x15:
    case 0x17:
    case 0x1b:
    case 0x1d:
    case 0x1e:
    case 0x21:
    case 0x22:
    case 0x26:
    case 0x32:
      return true;
    default:
      return false;
  }
}

template <typename Record>
const Record& as(const PXLoginTLVBase& record) {
  return static_cast<const Record&>(record);
}

void copyInto(PXLoginResponseInfo& info, const PXLoginTLVBase& record) {
  switch (record.type) {
    case 0x3: {
      const auto& r = as<PXLoginTLV0x3>(record);
      info.errorVersion = r.errorVersion;
      info.errorCode = r.errorCode;
      info.errorMessage = r.userError;
      break;
    }
    case 0xa:
      info.tgtA2 = as<PXLoginTLV0xa>(record).tgtA2;
      break;
    case 0xe: {
      const auto& r = as<PXLoginTLV0xe>(record);
      info.refreshInterval = r.refreshInterval;
      info.expiredInterval = r.expiredInterval;
      break;
    }
    case 0xf: {
      const auto& r = as<PXLoginTLV0xf>(record);
      info.encryptKey = r.encryptKey;
      info.picData = r.picData;
      break;
    }
    case 0x10:
      info.pin = as<PXLoginTLV0x10>(record).pin;
      break;
    case 0x11:
      info.token = as<PXLoginTLV0x11>(record).token;
      break;
    case 0x15:
      info.limitTime = as<PXLoginTLV0x15>(record).limitTime;
      break;
    case 0x17:
      info.appToH5Url = as<PXLoginTLV0x17>(record).url;
      break;
    case 0x1b:
      info.messagePwdExpireTime = as<PXLoginTLV0x1b>(record).messagePwdExpireTime;
      break;
    case 0x1d: {
      const auto& r = as<PXLoginTLV0x1d>(record);
      info.accessToken = r.accessToken;
      info.expireTime = r.expireTime;
      info.refreshToken = r.refreshToken;
      info.openID = r.openID;
      info.scope = r.scope;
      info.unionType = r.ntype;
      break;
    }
    case 0x1e:
      info.welcomeUrl = as<PXLoginTLV0x1e>(record).url;
      break;
    case 0x21: {
      const auto& r = as<PXLoginTLV0x21>(record);
      info.userInfo = r.nvalue;
      info.unionType = r.ntype;
      break;
    }
    case 0x22:
      info.type = as<PXLoginTLV0x22>(record).typeOfUsingQrCode;
      break;
    case 0x26:
      info.tips = as<PXLoginTLV0x26>(record).tips;
      break;
    case 0x32:
      info.buttionTips = as<PXLoginTLV0x32>(record).buttionTips;
      break;
  }
}

std::optional<kit::Bytes> plainPacketOf(const kit::Bytes& body, std::int32_t serviceType, std::string_view cryptKey) {
  const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  if (!kit::isValidUTF8(text)) return std::nullopt;
  if (PXLoginTLVEncoder::isPlainServiceType(serviceType)) {
    return PXLoginBase64::dataFromBase64String_flags(text, kPXLoginBase64Packet);
  }
  return PXLoginRequestCryptor::decryptMsg_key(text, cryptKey);
}

}  // namespace

std::optional<PXLoginResponseInfo> PXLoginTLVDecoder::getResponseInfo() {
  PXLoginResponseInfo info;
  const auto header = PXLoginTLVFactory::tlvHeader();
  atLoc_ = 0;
  if (header->decodeFromBuffer_atLoc(buffer_, atLoc_) != 0) return std::nullopt;
  info.status = header->status;
  info.seq = header->seq;

  atLoc_ = header->getHeaderLength();
  while (atLoc_ < buffer_.getLength()) {
    if (!readRecord(info)) return std::nullopt;
  }
  return info;
}

bool PXLoginTLVDecoder::readRecord(PXLoginResponseInfo& info) {
  if (!buffer_.containsRange_length(atLoc_, kRecordHead)) return false;
  const std::int16_t type = buffer_.popInt16AtLoc(atLoc_);
  if (!isReplyType(type)) return false;
  const auto record = PXLoginTLVFactory::tlvWithType(type);
  if (!record || record->decodeFromBuffer_atLoc(buffer_, atLoc_) != 0) return false;
  copyInto(info, *record);
  // decodeFromBuffer_atLoc has checked that the value lies within the packet.
  atLoc_ += kRecordHead + static_cast<std::uint16_t>(buffer_.popInt16AtLoc(atLoc_ + 2));
  return true;
}

std::optional<PXLoginResponseInfo> PXLoginTLVDecoder::readReply(const kit::Bytes& body, std::int32_t serviceType,
                                                                std::string_view cryptKey, std::int32_t expectedSeq) {
  std::optional<PXLoginResponseInfo> info;
  if (auto packet = plainPacketOf(body, serviceType, cryptKey); packet && !packet->empty()) {
    info = PXLoginTLVDecoder(std::move(*packet)).getResponseInfo();
  }
  if (info && info->seq == expectedSeq) return info;
  return std::nullopt;
}
