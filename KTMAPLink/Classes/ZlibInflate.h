#pragma once
// Inflates a zlib stream (header and checksum, default window), as the
// game's compressed columns and files hold. Empty input gives empty output;
// a stream that is damaged, truncated or not zlib gives nothing.
#include <optional>

#include "foundation/Bytes.h"

std::optional<kit::Bytes> inflateZlibStream(const kit::Bytes& input);
