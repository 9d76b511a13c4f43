/*
 * Pins down the text helpers: UTF-16 lengths and ranges, trimming, case mapping, splitting and
 * replacing, percent encoding and regular expressions. Texts are UTF-8 strings, but positions and
 * lengths are counted in UTF-16 units, so one emoji can take two positions. Most tests walk a
 * table of cases and print the text of the case that fails. Input that cannot be handled shows up
 * as an empty optional, a false result or a replacement character.
 */
#include "foundation/Strings.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "foundation/PercentEncoding.h"
#include "foundation/Regex.h"

using kit::CharacterSet;
using kit::Range;

TEST(Strings, LengthsCountUtf16UnitsAndComposedCharacters) {
  // Units are UTF-16 code units, composed is what a reader sees as one character. The family emoji
  // is three people of two units each plus two joiners of one unit, so 8 units and 1 character.
  struct Case {
    const char* text;
    std::size_t units;
    std::size_t composed;
  } cases[] = {
      {"", 0, 0},
      {"a", 1, 1},
      {"二", 1, 1},
      {"ab中文", 4, 4},
      {"😀", 2, 1},
      {"e\xCC\x81", 2, 1},              // e + combining acute
      {"a\xCC\x88\xCC\xA3", 3, 1},      // a + two combining marks
      {"👍🏽", 4, 1},                   // skin-tone modifier
      {"🇨🇳", 4, 1},                    // flag pair
      {"👨‍👩‍👧", 8, 1},                  // ZWJ family
      {"\r\n", 2, 1},
      {"a😀二", 4, 3},
      {"\xFF", 1, 1},                   // ill-formed byte reads as U+FFFD
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::utf16Length(c.text), c.units) << c.text;
    // Counting and converting must agree, or ranges computed from the length would miss the
    // converted text.
    EXPECT_EQ(kit::toUTF16(c.text).size(), c.units) << c.text;
    EXPECT_EQ(kit::composedCharacterCount(c.text), c.composed) << c.text;
  }
  EXPECT_EQ(kit::composedCharacters("ae\xCC\x81🇨🇳b"),
            (std::vector<std::string>{"a", "e\xCC\x81", "🇨🇳", "b"}));
}

TEST(Strings, Utf16RoundTripAndValidity) {
  for (const char* text : {"", "abc", "二三", "😀x", "e\xCC\x81"}) {
    EXPECT_EQ(kit::fromUTF16(kit::toUTF16(text)), text);
    EXPECT_TRUE(kit::isValidUTF8(text)) << text;
  }
  // The literals are split before the b because it is a hex digit and would otherwise be read as
  // part of the escape.
  EXPECT_EQ(kit::fromUTF16(u"a\xD83D" "b"), "a\xEF\xBF\xBD" "b");  // lone surrogate
  // In order: a byte that UTF-8 does not use, a three-byte sequence cut short, an overlong form,
  // an encoded surrogate and a stray continuation byte.
  for (const char* bad : {"\xFF", "\xE4\xBA", "\xC0\xAF", "\xED\xA0\x80", "a\x80"})
    EXPECT_FALSE(kit::isValidUTF8(bad)) << bad;
}

TEST(Strings, SubstringsAndIndexesByUtf16Position) {
  const std::string text = "abc二😀d";  // units: a b c 二 [D83D DE00] d
  struct Case {
    Range range;
    const char* expected;
  } cases[] = {
      {{0, 3}, "abc"},
      {{3, 1}, "二"},
      {{4, 2}, "😀"},
      {{6, 1}, "d"},
      {{4, 1}, "\xEF\xBF\xBD"},  // half a pair
      {{2, 100}, "c二😀d"},
      {{7, 2}, ""},
      {{50, 2}, ""},
  };
  // The text has 7 units. A range that runs past the end is cut, so {2, 100} gives units 2 to 6,
  // and one that starts at 7 or later gives an empty text rather than a failure.
  for (const auto& c : cases)
    EXPECT_EQ(kit::substring(text, c.range), c.expected) << c.range.location << "+" << c.range.length;
  EXPECT_EQ(kit::substringFromIndex(text, 3), "二😀d");
  EXPECT_EQ(kit::substringToIndex(text, 4), "abc二");
  EXPECT_EQ(kit::characterAtIndex(text, 3), u'二');
  // Unit 5 is the second half of the emoji and is returned as it is, unlike substring, which turns
  // half a pair into U+FFFD.
  EXPECT_EQ(kit::characterAtIndex(text, 5), char16_t{0xDE00});
  // The index equal to the length is already outside, hence no value.
  EXPECT_EQ(kit::characterAtIndex(text, 7), std::nullopt);

  EXPECT_EQ(kit::rangeOfString(text, "d"), (Range{6, 1}));
  // The length is in units too: one for the first character and two for the emoji.
  EXPECT_EQ(kit::rangeOfString(text, "二😀"), (Range{3, 3}));
  EXPECT_EQ(kit::rangeOfString(text, "x"), std::nullopt);
  // An empty needle counts as not found, not as found at 0.
  EXPECT_EQ(kit::rangeOfString(text, ""), std::nullopt);
}

TEST(Strings, TrimmingBySet) {
  // One expected result per character set. Whitespace takes tabs but stops at line ends, so a
  // space in front of a final newline stays; SpaceSeparators stops at tabs as well. Inner spaces
  // are left alone.
  struct Case {
    const char* text;
    const char* whitespace;
    const char* whitespaceAndNewlines;
    const char* spaceSeparators;
  } cases[] = {
      {" \t a b \n", "a b \n", "a b", "\t a b \n"},
      {"\xE3\x80\x80二\xC2\xA0", "二", "二", "二"},                 // ideographic and no-break spaces
      {"\xC2\xA0x\xE2\x80\xA8", "x\xE2\x80\xA8", "x", "x\xE2\x80\xA8"},  // U+2028 is a line end
      {"\r\n\x0B\x0C\xC2\x85", "\r\n\x0B\x0C\xC2\x85", "", "\r\n\x0B\x0C\xC2\x85"},
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"中 文", "中 文", "中 文", "中 文"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::trim(c.text, CharacterSet::Whitespace), c.whitespace) << c.text;
    EXPECT_EQ(kit::trim(c.text, CharacterSet::WhitespaceAndNewlines), c.whitespaceAndNewlines) << c.text;
    EXPECT_EQ(kit::trim(c.text, CharacterSet::SpaceSeparators), c.spaceSeparators) << c.text;
  }
  // Without a set, both spaces and line ends go.
  EXPECT_EQ(kit::trim("  #ff0000\n"), "#ff0000");
}

TEST(Strings, CaseMappingIgnoresTheLocale) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU's default locale is process-wide. Turkish rules would also raise "i" to a dotted capital,
  // so the last letter of the uppercase check depends on ignoring it.
  icu::Locale::setDefault(icu::Locale("tr", "TR"), status);  // where "I" would lower to a dotless i
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_EQ(kit::lowercase("TITLE 二 ÄÖ"), "title 二 äö");
  // Uppercasing can lengthen a text: the sharp s becomes two letters.
  EXPECT_EQ(kit::uppercase("#ffa0c1 straße i"), "#FFA0C1 STRASSE I");
  EXPECT_EQ(kit::uppercase(""), "");
}

TEST(Strings, SplitJoinReplaceAndAffixes) {
  struct Case {
    const char* text;
    const char* separator;
    std::vector<std::string> parts;
  } cases[] = {
      {"a,,b", ",", {"a", "", "b"}},
      {"", ",", {""}},
      {",", ",", {"", ""}},
      {"a", ",", {"a"}},
      {"objc://shareShow::/", "://", {"objc", "shareShow::/"}},
      {"k1=v1&k2=v2&", "&", {"k1=v1", "k2=v2", ""}},
      {"二,三", ",", {"二", "三"}},
      {"abc", "", {"abc"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::split(c.text, c.separator), c.parts) << c.text;
    // Joining undoes splitting, since a text with n separators gives n + 1 parts, empty ones
    // included. An empty separator splits nothing and is left out of this check.
    if (*c.separator) {
      EXPECT_EQ(kit::join(c.parts, c.separator), c.text) << c.text;
    }
  }

  EXPECT_EQ(kit::replaceAll("1,200,300.50", ",", ""), "1200300.50");
  EXPECT_EQ(kit::replaceAll("a b  c", " ", ""), "abc");
  // Matches are taken from the left and do not overlap: the first two letters become b and the
  // third stays.
  EXPECT_EQ(kit::replaceAll("aaa", "aa", "b"), "ba");
  // An empty target replaces nothing, so the call returns the text as it was.
  EXPECT_EQ(kit::replaceAll("x", "", "y"), "x");
  EXPECT_EQ(kit::replaceAll("二二", "二", "%@"), "%@%@");

  EXPECT_TRUE(kit::hasPrefix("http://a", "http"));
  EXPECT_FALSE(kit::hasPrefix("http://a", "https"));
  // Empty affixes and needles answer false here, where the standard library's own checks would
  // answer true. Callers cannot use them as a match-all.
  EXPECT_FALSE(kit::hasPrefix("abc", ""));
  EXPECT_TRUE(kit::hasSuffix("a.png", ".png"));
  EXPECT_FALSE(kit::hasSuffix("png", "a.png"));
  EXPECT_FALSE(kit::hasSuffix("abc", ""));
  EXPECT_TRUE(kit::contains("会议室A", "议室"));
  EXPECT_FALSE(kit::contains("会议室A", "a"));
  EXPECT_FALSE(kit::contains("abc", ""));
}

TEST(PercentEncoding, UnreservedSetEscapesEveryOtherByte) {
  // Escaping works on UTF-8 bytes with uppercase hex digits, so one Chinese character becomes
  // three escapes.
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"", ""},
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a+b/c=d", "a%2Bb%2Fc%3Dd"},
      {" &%#?!*'();:@$,[]\"", "%20%26%25%23%3F%21%2A%27%28%29%3B%3A%40%24%2C%5B%5D%22"},
      {"二", "%E4%BA%8C"},
      {"中文", "%E4%B8%AD%E6%96%87"},
      {"\n", "%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::percentEncode(c.text), c.encoded) << c.text;
}

TEST(PercentEncoding, UrlLegalSetEscapesOnlyWhatAnAddressCannotHold) {
  // The delimiters of an address stay, but a percent sign is escaped, so encoding twice changes
  // the result: "100%" gives "100%25", and a second pass would give "100%2525".
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"http://a.b/c d?x=1&y=二#top", "http://a.b/c%20d?x=1&y=%E4%BA%8C#top"},
      {"!*'();:@&=+$,/?#-._~", "!*'();:@&=+$,/?#-._~"},
      {"100%", "100%25"},
      {"<a|b>{}^`[\\]\"", "%3Ca%7Cb%3E%7B%7D%5E%60%5B%5C%5D%22"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::percentEncode(c.text, kit::PercentSet::URLLegal), c.encoded) << c.text;
}

TEST(PercentEncoding, DecodingFailsOnMalformedEscapesAndBadUtf8) {
  // No value means failure, as opposed to an empty text, which decodes to itself. A plus sign
  // stays a plus sign. "%E4%BA" has well-formed escapes but fails because the bytes end in the
  // middle of a character.
  struct Case {
    const char* text;
    std::optional<std::string> decoded;
  } cases[] = {
      {"a%20b", "a b"},
      {"%E4%BA%8C", "二"},
      {"%e4%ba%8c", "二"},
      {"a+b", "a+b"},
      {"", ""},
      {"100%25", "100%"},
      {"0000%23会话失效", "0000#会话失效"},
      {"%2", std::nullopt},
      {"%", std::nullopt},
      {"abc%", std::nullopt},
      {"%zz", std::nullopt},
      {"%2g", std::nullopt},
      {"%FF", std::nullopt},
      {"%E4%BA", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::percentDecode(c.text), c.decoded) << c.text;
  for (const char* text : {"p@ss w&rd=+%", "二😀", "a/b?c=d#e"}) {
    // Holds for both sets because each escapes the percent sign, so a literal one cannot be
    // mistaken for an escape on the way back.
    EXPECT_EQ(kit::percentDecode(kit::percentEncode(text)), text);
    EXPECT_EQ(kit::percentDecode(kit::percentEncode(text, kit::PercentSet::URLLegal)), text);
  }
}

TEST(Regex, WholeStringMatchOnly) {
  // A raw literal, so the backslashes reach the regex engine untouched. The class has no @, which
  // is why the text ending in one does not match.
  const char* carPoolText = R"re([\.\。\,\，\#\&\-\——\_\（\(\)\）\*\/\？\；\；\:\：\！\！一-龥|a-z|A-Z|0-9]+)re";
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"abc", "[a-z]+", true},
      {"abc1", "[a-z]+", false},  // a matching prefix is not enough
      {"xabc", "abc", false},     // nor a matching part
      {"", "[a-z]*", true},
      {"", "[a-z]+", false},
      {"二三", "[一-龥]+", true},
      {"二a", "[一-龥]+", false},
      {"13800138000", "1[3-9]\\d{9}", true},
      {"138001380001", "1[3-9]\\d{9}", false},
      {"😀", ".", true},  // one code point, two units
      {"北京。,#A-1（东）", carPoolText, true},
      {"北京@", carPoolText, false},
      {"abc", "[a-", false},  // does not compile: no match
  };
  for (const auto& c : cases) EXPECT_EQ(kit::matchesWhole(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
}

TEST(Regex, MatchesReportUtf16RangesAndBadPatternsExplain) {
  const auto digits = kit::Regex::compile("\\d+");
  ASSERT_TRUE(digits);
  const std::string text = "😀ab12cd345";
  // The emoji takes units 0 and 1 and "ab" units 2 and 3, so the first digits start at 4. Counted
  // in UTF-8 bytes they would start at 6.
  EXPECT_EQ(digits->firstMatch(text), (kit::RegexMatch{{4, 2}, "12"}));
  EXPECT_EQ(digits->allMatches(text),
            (std::vector<kit::RegexMatch>{{{4, 2}, "12"}, {{8, 3}, "345"}}));
  EXPECT_EQ(digits->firstMatch("none"), std::nullopt);
  EXPECT_TRUE(digits->allMatches("").empty());
  EXPECT_FALSE(digits->matchesWhole(text));
  EXPECT_TRUE(digits->matchesWhole("345"));

  std::string error;
  // A pattern that does not compile gives an empty result, and the reason goes to the optional
  // second argument.
  EXPECT_FALSE(kit::Regex::compile("(ab", &error));
  EXPECT_FALSE(error.empty());
}
