#include "loginsdk/PXLoginTLV0x21.h"

int PXLoginTLV0x21::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) {
    valueLen = r.int16();
    nvalue = r.text(valueLen);
    ntype = r.signedByte();
  });
}
