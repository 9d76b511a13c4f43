#pragma once
// Reads one reply packet into a PXLoginResponseInfo: the 31-byte header's
// status and seq, then the records back to back until the packet ends.
//
// Bounded: a packet shorter than the header, a record whose head or value
// runs past the end, a negative length field, or an inner length that runs
// past its record refuses the whole reply, like a record type the reading
// table doesn't list; nothing is read outside the packet. The reader moves
// past each record by its length field (so a single-text record whose text
// isn't UTF-8 reads as nil and the reading goes on at the next record).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginResponseInfo.h"

class PXLoginTLVDecoder {
 public:
  // Over a copy of the reply's plain packet, at position 0.
  explicit PXLoginTLVDecoder(kit::Bytes data) : buffer_(std::move(data)) {}

  // nil when the packet is refused (above).
  std::optional<PXLoginResponseInfo> getResponseInfo();

  // A whole reply body as it comes over HTTP: its bytes as UTF-8 text,
  // Base64-decoded (service types 1 and 2, the two reports) or decrypted
  // with the request's key (every other type), decoded, and accepted only
  // when its seq is `expectedSeq`. nil when the reply is refused: bytes
  // that aren't UTF-8, a body that doesn't decode or decrypt, an empty
  // packet, a packet getResponseInfo refuses, or another seq (the
  // transport's error -102).
  static std::optional<PXLoginResponseInfo> readReply(const kit::Bytes& body, std::int32_t serviceType,
                                                      std::string_view cryptKey, std::int32_t expectedSeq);

  const PXLoginByteBuffer& buffer() const { return buffer_; }
  std::uint32_t atLoc() const { return atLoc_; }

 private:
  bool readRecord(PXLoginResponseInfo& info);

  PXLoginByteBuffer buffer_;
  std::uint32_t atLoc_ = 0;
};
