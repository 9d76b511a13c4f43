// libFuzzer target for the login SDK's reply path: arbitrary bytes as a
// reply packet, as the records behind a fixed header, as an HTTP body, and
// through the Base64 and TEA layers. Besides the sanitizers' checks it traps
// when a round trip doesn't give back what went in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginRequestCryptor.h"
#include "loginsdk/PXLoginTEA.h"
#include "loginsdk/PXLoginTLVDecoder.h"
#include "loginsdk/PXLoginTLVHeader.h"

namespace {

constexpr std::int32_t kSeq = 0x11223344;
constexpr std::string_view kKey = "k0k1k2k3k4k5k6k7";

void check(bool holds) {
  if (!holds) std::abort();
}

kit::Bytes withHeader(const kit::Bytes& records) {
  PXLoginByteBuffer packet;
  packet.pushInt16(0);
  packet.pushInt64(0);
  packet.pushInt32(0);
  packet.pushInt32(kSeq);
  packet.pushInt32(0);
  packet.pushInt16(2);
  packet.pushInt16(6);
  packet.pushInt16(196);
  packet.pushInt16(0x0111);
  packet.pushByte(0);
  packet.pushData(records);
  return packet.getBuffer();
}

// A packet decodes alike whether read directly or out of an encrypted body.
void decodePacket(const kit::Bytes& packet) {
  const auto direct = PXLoginTLVDecoder(packet).getResponseInfo();
  if (direct) check(packet.size() >= PXLoginTLVHeader::kLength);

  const auto body = PXLoginRequestCryptor::encryptData_key(packet, kKey);
  check(body.has_value());
  const auto seq = PXLoginByteBuffer(packet).popInt32AtLoc(14);
  const auto read = PXLoginTLVDecoder::readReply(kit::bytesOf(*body), 38, kKey, seq);
  check(read.has_value() == direct.has_value());
  if (read) check(read->status == direct->status && read->pin == direct->pin && read->tgtA2 == direct->tgtA2);
}

void base64AndCipher(const kit::Bytes& bytes, int flags) {
  const std::string text = PXLoginBase64::base64StringFromData_flags(bytes, flags);
  check(PXLoginBase64::dataFromBase64String_flags(text, flags) == bytes);

  const kit::Bytes key = PXLoginRequestCryptor::keyBytes(kKey);
  kit::Bytes cipher(teaEncryptedLength(bytes.size()));
  std::size_t cipherLength = 0;
  teaEncrypt(bytes.data(), bytes.size(), key.data(), cipher.data(), &cipherLength);
  kit::Bytes plain(cipherLength);
  std::size_t plainLength = plain.size();
  check(teaDecrypt(cipher.data(), cipherLength, key.data(), plain.data(), &plainLength) == 1);
  plain.resize(plainLength);
  check(plain == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const kit::Bytes rest(data + 1, data + size);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  switch (mode % 4) {
    case 0:  // a whole reply packet
      decodePacket(rest);
      break;
    case 1:  // records behind a good header
      decodePacket(withHeader(rest));
      break;
    case 2: {  // an HTTP body of either kind
      PXLoginTLVDecoder::readReply(rest, 38, kKey, kSeq);
      PXLoginTLVDecoder::readReply(rest, 1, kKey, kSeq);
      if (const auto plain = PXLoginRequestCryptor::decryptMsg_key(text, kKey)) check(plain->size() <= rest.size());
      break;
    }
    case 3:  // the Base64 and TEA layers
      PXLoginBase64::dataFromBase64String_flags(text, mode >> 4);
      base64AndCipher(rest, mode >> 4);
      break;
  }
  return 0;
}
