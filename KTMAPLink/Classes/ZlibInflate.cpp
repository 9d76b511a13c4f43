/*
 * Inflates a whole zlib stream into a buffer that grows as zlib fills it and is cut to the true
 * length at the end.
 */
#include "ZlibInflate.h"

#include <zlib.h>

#include <algorithm>

std::optional<kit::Bytes> inflateZlibStream(const kit::Bytes& input) {
  if (input.empty()) return kit::Bytes{};
  const std::size_t step = std::max<std::size_t>(input.size() / 2, 1);
  kit::Bytes out(input.size() + step);
  z_stream stream{};
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  int status = Z_OK;
  while (status == Z_OK) {
    // An input of 100 bytes starts with room for 150 and gains 50 whenever that is full. Growing
    // may move the buffer, so next_out is set afresh from total_out.
    if (stream.total_out >= out.size()) out.resize(out.size() + step);
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    status = inflate(&stream, Z_SYNC_FLUSH);
    // Out of input before the end: the stream is truncated.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
  }
  const bool ended = status == Z_STREAM_END;
  out.resize(stream.total_out);
  inflateEnd(&stream);
  if (!ended) return std::nullopt;
  return out;
}
