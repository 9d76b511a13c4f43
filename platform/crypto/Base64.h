#pragma once
// Base64 text of bytes (RFC 4648): the standard alphabet ("+", "/") or the
// URL-safe one ("-", "_"), with or without "=" padding, on one line or broken
// into lines the way the phone's encoder options do (64 or 76 characters).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class Base64 {
 public:
  enum class Alphabet { Standard, UrlSafe };
  enum class LineEnding { CrLf, Lf, Cr };

  struct Options {
    Alphabet alphabet = Alphabet::Standard;
    bool padding = true;
    // 0 keeps one line; otherwise a line ending follows every `lineLength`
    // characters that have more text after them (never one at the end).
    std::size_t lineLength = 0;
    LineEnding lineEnding = LineEnding::CrLf;
  };

  // One line, standard alphabet, padded.
  static std::string encode(const Bytes& bytes);
  static std::string encode(const Bytes& bytes, const Options& options);

  // encode(bytes) as a form or query value carries it: "+", "/" and "=" as
  // "%2B", "%2F" and "%3D", in one pass.
  static std::string encodePercentEncoded(const Bytes& bytes);

  // Strict: skips spaces, tabs, CR and LF anywhere; "=" padding is optional
  // but, when present, only at the end and making whole groups of four. Fails
  // on any other character, a character of the other alphabet, or a lone
  // character left over at the end.
  static std::optional<Bytes> decode(std::string_view text, Alphabet alphabet = Alphabet::Standard);

  // Lenient: skips every character outside the chosen alphabet ("=", white
  // space, anything else) and never fails; a lone left-over character gives
  // nothing. A damaged text thus gives shorter or different bytes, for the
  // layer above to refuse.
  static Bytes decodeLenient(std::string_view text, Alphabet alphabet = Alphabet::Standard);
};

}  // namespace kit
