#pragma once
// What the packet header and every record offer: appending themselves to a
// packet and parsing themselves from a reply. Both return 0 on success;
// decoding returns 1 when the bytes at the position can't hold the part.
#include <cstdint>

class PXLoginByteBuffer;

class PXLoginTLVProtocol {
 public:
  virtual ~PXLoginTLVProtocol() = default;
  virtual int encodeWithBuffer(PXLoginByteBuffer& buffer) = 0;
  virtual int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) = 0;
};
