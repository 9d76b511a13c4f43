#pragma once
// gzip compression of upload bodies (zlib deflate, default level, window
// bits 31, memory level 8). Stateless; callable from any thread.
#include <optional>

#include "foundation/Bytes.h"

class KLACompressUtil {
 public:
  // The gzip stream of the data; empty data comes back unchanged; nullopt
  // when the compressor cannot be set up or fails.
  static std::optional<kit::Bytes> compress(const kit::Bytes& data);
};
