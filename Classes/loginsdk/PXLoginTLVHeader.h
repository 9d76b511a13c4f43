#pragma once
// The 31-byte header of every login packet, big-endian:
//   0 len (2)  2 uid (8)  10 partion (4)  14 seq (4)  18 clientIP (4)
//   22 mainCmd (2)  24 subCmd (2)  26 appID (2)  28 version (2)  30 status (1)
// A request's len, mainCmd and subCmd are written over in place once its
// records are in (see PXLoginTLVEncoder).
#include <cstdint>

#include "loginsdk/PXLoginTLVProtocol.h"

class PXLoginTLVInfo;

class PXLoginTLVHeader : public PXLoginTLVProtocol {
 public:
  static constexpr std::uint32_t kLength = 31;
  static constexpr std::uint32_t kLenOffset = 0;
  static constexpr std::uint32_t kMainCmdOffset = 22;
  static constexpr std::uint32_t kSubCmdOffset = 24;
  // The largest packet whose length the signed 16-bit len field can hold.
  static constexpr std::uint32_t kMaxPacketLength = 0x7FFF;

  std::int16_t len = 0;
  std::int64_t uid = 0;
  std::int32_t partion = 0;
  std::int32_t seq = 0;
  std::int32_t clientIP = 0;
  std::int16_t mainCmd = 0;
  std::int16_t subCmd = 0;
  std::int16_t appID = 0;
  std::int16_t version = 0;
  std::uint8_t status = 0;

  // uid, partion, seq, clientIP, appID and version from the request state;
  // len, mainCmd, subCmd and status 0.
  void fillHeaderWithTLVInfo(const PXLoginTLVInfo& info);
  std::uint32_t getHeaderLength() const { return kLength; }

  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // 1, reading nothing, when fewer than 31 bytes lie at the position.
  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
};
