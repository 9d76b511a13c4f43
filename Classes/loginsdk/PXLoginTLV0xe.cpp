#include "loginsdk/PXLoginTLV0xe.h"

int PXLoginTLV0xe::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) {
    refreshInterval = r.int32();
    expiredInterval = r.int32();
  });
}
