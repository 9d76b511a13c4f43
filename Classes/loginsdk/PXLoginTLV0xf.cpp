#include "loginsdk/PXLoginTLV0xf.h"

int PXLoginTLV0xf::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) {
    encryptKeyLen = r.int16();
    encryptKey = r.text(encryptKeyLen);
    picDataLen = r.int16();
    picData = r.data(picDataLen);
  });
}

std::uint32_t PXLoginTLV0xf::getTLVLength() const { return countOf(encryptKeyLen) + countOf(picDataLen) + 4; }
