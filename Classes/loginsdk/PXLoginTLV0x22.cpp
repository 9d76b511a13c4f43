#include "loginsdk/PXLoginTLV0x22.h"

int PXLoginTLV0x22::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) {
    typeOfUsingQrCode = r.byte();
    size = r.int32();
  });
}
