#pragma once
// The login SDK's own Base64 codec (RFC 4648), steered by a bit set of flags.
// Packet bodies use kPXLoginBase64Packet (standard alphabet, padded, one
// line); tickets and jump tokens use kPXLoginBase64UrlText (URL-safe,
// unpadded, one line), which is also the default of the one-argument forms.
//
// Decoding never fails: every character outside the chosen alphabet ("=",
// blanks, line breaks, the other alphabet's two characters, anything else) is
// skipped, so padding is optional; a text with any non-ASCII character gives
// empty bytes. Stateless, safe from any thread.
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

enum : int {
  kPXLoginBase64NoPadding = 1,  // no "=" at the end
  kPXLoginBase64OneLine = 2,    // no line breaks
  kPXLoginBase64CrLf = 4,       // line breaks are CR LF, else LF (only without kPXLoginBase64OneLine)
  kPXLoginBase64UrlSafe = 8,    // "-" and "_" in place of "+" and "/"

  kPXLoginBase64Packet = kPXLoginBase64OneLine,
  kPXLoginBase64UrlText = kPXLoginBase64NoPadding | kPXLoginBase64OneLine | kPXLoginBase64UrlSafe,
};

class PXLoginBase64 {
 public:
  // Without kPXLoginBase64OneLine a line break follows every 76 characters
  // (57 input bytes) that have more text after them.
  static std::string base64StringFromData_flags(const kit::Bytes& data, int flags);
  static kit::Bytes dataFromBase64String_flags(std::string_view text, int flags);

  // The same with kPXLoginBase64UrlText.
  static std::string base64StringFromData(const kit::Bytes& data);
  static kit::Bytes dataFromBase64String(std::string_view text);
};
