/*
 * Pads data to whole blocks and strips it again, with the last byte telling unpad() how much to
 * remove.
 */
#include "crypto/Pkcs7.h"

namespace kit {

Bytes Pkcs7::pad(const Bytes& data, std::size_t blockSize) {
  // With 16-byte blocks, 20 bytes get 16 - 4 = 12 more.
  const std::size_t count = blockSize - data.size() % blockSize;
  Bytes out;
  out.reserve(data.size() + count);
  out.assign(data.begin(), data.end());
  out.insert(out.end(), count, static_cast<std::uint8_t>(count));
  return out;
}

std::optional<Bytes> Pkcs7::unpad(const Bytes& data, std::size_t blockSize) {
  if (data.empty() || data.size() % blockSize != 0) return std::nullopt;
  const std::size_t count = data.back();
  if (count == 0 || count > blockSize) return std::nullopt;
  // The data holds at least one block and count is at most a block, so this can't wrap below zero.
  for (std::size_t i = data.size() - count; i < data.size(); ++i) {
    if (data[i] != count) return std::nullopt;
  }
  return Bytes(data.begin(), data.end() - static_cast<std::ptrdiff_t>(count));
}

}  // namespace kit
