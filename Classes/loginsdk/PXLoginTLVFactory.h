#pragma once
// Maps a record type to a new, empty record object of its class, for the 28
// types the login packets know (0x2, 0x3, 0x4, 0x8, 0xa, 0xe to 0x1e, 0x20
// to 0x22, 0x24, 0x26 and 0x32); nullptr for any other type.
#include <cstdint>
#include <memory>

#include "loginsdk/PXLoginTLVBase.h"
#include "loginsdk/PXLoginTLVHeader.h"

class PXLoginTLVFactory {
 public:
  static std::unique_ptr<PXLoginTLVHeader> tlvHeader();
  static std::unique_ptr<PXLoginTLVBase> tlvWithType(std::int16_t type);
};
