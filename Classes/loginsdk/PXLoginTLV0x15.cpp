#include "loginsdk/PXLoginTLV0x15.h"

int PXLoginTLV0x15::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { limitTime = r.int32(); });
}
