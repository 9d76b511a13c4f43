#include "loginsdk/PXLoginTLV0x1d.h"

int PXLoginTLV0x1d::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) {
    accessTokenLen = r.int16();
    accessToken = r.text(accessTokenLen);
    expireTime = r.int32();
    refreshTokenLen = r.int16();
    refreshToken = r.text(refreshTokenLen);
    openIDLen = r.int16();
    openID = r.text(openIDLen);
    scopeLen = r.int16();
    scope = r.text(scopeLen);
    ntype = r.signedByte();
  });
}

std::uint32_t PXLoginTLV0x1d::getTLVLength() const {
  return countOf(accessTokenLen) + countOf(refreshTokenLen) + countOf(openIDLen) + countOf(scopeLen) + 13;
}
