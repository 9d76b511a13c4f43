#pragma once
// Regular expressions in ICU syntax, as the phone's predicates and
// expression objects read them. A compiled Regex is immutable and may be
// shared between threads; copies share the compiled pattern.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Strings.h"

namespace kit {

struct RegexMatch {
  Range range;       // UTF-16 units, like every range of kit's strings
  std::string text;  // the matched text
  bool operator==(const RegexMatch&) const = default;
};

class Regex {
 public:
  // nullopt for a pattern ICU rejects, with ICU's reason in *error.
  static std::optional<Regex> compile(std::string_view pattern, std::string* error = nullptr);

  // The whole text must match ("SELF MATCHES %@"): a match of a part is no match.
  bool matchesWhole(std::string_view text) const;
  std::optional<RegexMatch> firstMatch(std::string_view text) const;
  // Non-overlapping matches, left to right.
  std::vector<RegexMatch> allMatches(std::string_view text) const;

 private:
  struct Compiled;  // the ICU pattern, kept out of this header
  explicit Regex(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}
  std::shared_ptr<const Compiled> compiled_;
};

// One-shot whole-text match; a pattern that does not compile matches nothing.
bool matchesWhole(std::string_view text, std::string_view pattern);

}  // namespace kit
