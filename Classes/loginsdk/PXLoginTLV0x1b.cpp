#include "loginsdk/PXLoginTLV0x1b.h"

int PXLoginTLV0x1b::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { messagePwdExpireTime = r.int32(); });
}
