/*
 * Compresses a whole buffer into one gzip stream, growing the output in fixed chunks until zlib
 * reports the end of the stream.
 */
#include "analytics/KLACompressUtil.h"

#include <zlib.h>

namespace {
constexpr std::size_t kChunk = 2048;
}

std::optional<kit::Bytes> KLACompressUtil::compress(const kit::Bytes& data) {
  if (data.empty()) return data;
  z_stream stream{};
  // 31 is the largest window, 15 bits, plus 16, which makes zlib write a gzip header and trailer.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());

  kit::Bytes out(kChunk);
  int status = Z_OK;
  do {
    // Grow by one chunk whenever the output room is used up.
    if (stream.total_out >= out.size()) out.resize(out.size() + kChunk);
    // Set again on each pass because resize may move the buffer. For 5000 bytes of output the room
    // grows 2048, 4096, 6144 and is finally cut to 5000.
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    status = deflate(&stream, Z_FINISH);
  } while (status == Z_OK || (status == Z_BUF_ERROR && stream.avail_out == 0));
  const bool finished = status == Z_STREAM_END;
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (!finished) return std::nullopt;
  return out;
}
