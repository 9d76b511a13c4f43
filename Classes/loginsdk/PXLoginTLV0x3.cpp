#include "loginsdk/PXLoginTLV0x3.h"

int PXLoginTLV0x3::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) {
    errorVersion = r.int16();
    errorCode = r.int16();
    internalErrorLen = r.int16();
    internalError = r.text(internalErrorLen);
    userErrorLen = r.int16();
    userError = r.text(userErrorLen);
  });
}

std::uint32_t PXLoginTLV0x3::getTLVLength() const { return countOf(internalErrorLen) + countOf(userErrorLen) + 8; }
