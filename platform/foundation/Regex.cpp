/*
 * Each call converts its UTF-8 input to UTF-16, runs ICU on that, and reports ranges in UTF-16
 * units with the matched text turned back into UTF-8. compile() is where a pattern enters; the
 * queries then share that compiled pattern but make a matcher of their own per call, so no search
 * position is kept between calls.
 */
#include "foundation/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

namespace kit {

struct Regex::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// Ill-formed bytes become U+FFFD here, so match positions agree with the ranges the string
// functions give for the same text.
icu::UnicodeString toICU(std::string_view text) {
  const std::u16string units = toUTF16(text);
  return icu::UnicodeString(units.data(), static_cast<int32_t>(units.size()));
}

// Runs f(matcher) over text; false when ICU could not make a matcher.
template <class F>
bool withMatcher(const icu::RegexPattern& pattern, const icu::UnicodeString& input, F&& f) {
  // The matcher refers to input without copying it, so input must outlive f; callers keep it in a
  // named local for that reason.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(pattern.matcher(input, status));
  if (U_FAILURE(status) || !m) return false;
  f(*m);
  return true;
}

// Call only after a successful find. For "b" in "😀b", start is 2 and end is 3, giving Range{2, 1}
// and the text "b".
RegexMatch currentMatch(icu::RegexMatcher& m, const icu::UnicodeString& input) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t start = m.start(status);
  const int32_t end = m.end(status);
  if (U_FAILURE(status)) return {};
  const std::u16string_view units(input.getBuffer() + start, static_cast<std::size_t>(end - start));
  return RegexMatch{Range{static_cast<std::size_t>(start), units.size()}, fromUTF16(units)};
}

}  // namespace

std::optional<Regex> Regex::compile(std::string_view pattern, std::string* error) {
  UParseError where{};
  UErrorCode status = U_ZERO_ERROR;
  // With no flags set, matching is case-sensitive unless the pattern itself says otherwise, as
  // "(?i)" does.
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(toICU(pattern), 0, where, status));
  if (U_FAILURE(status) || !compiled) {
    if (error) *error = std::string(u_errorName(status)) + " at offset " + std::to_string(where.offset);
    return std::nullopt;
  }
  auto holder = std::make_shared<Compiled>();
  holder->pattern = std::move(compiled);
  return Regex(std::move(holder));
}

bool Regex::matchesWhole(std::string_view text) const {
  const icu::UnicodeString input = toICU(text);
  bool whole = false;
  withMatcher(*compiled_->pattern, input, [&](icu::RegexMatcher& m) {
    UErrorCode status = U_ZERO_ERROR;
    // An ICU error during matching counts as no match.
    whole = m.matches(status) && U_SUCCESS(status);
  });
  return whole;
}

std::optional<RegexMatch> Regex::firstMatch(std::string_view text) const {
  const icu::UnicodeString input = toICU(text);
  std::optional<RegexMatch> found;
  withMatcher(*compiled_->pattern, input, [&](icu::RegexMatcher& m) {
    if (m.find()) found = currentMatch(m, input);
  });
  return found;
}

std::vector<RegexMatch> Regex::allMatches(std::string_view text) const {
  const icu::UnicodeString input = toICU(text);
  std::vector<RegexMatch> found;
  withMatcher(*compiled_->pattern, input, [&](icu::RegexMatcher& m) {
    while (m.find()) found.push_back(currentMatch(m, input));
  });
  return found;
}

// Compiles the pattern on each call; a caller testing many texts should keep a Regex instead.
bool matchesWhole(std::string_view text, std::string_view pattern) {
  const auto regex = Regex::compile(pattern);
  return regex && regex->matchesWhole(text);
}

}  // namespace kit
