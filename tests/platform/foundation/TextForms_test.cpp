/*
 * Pins down how texts turn into numbers and how values turn into texts. The first tests read
 * numbers and booleans from the start of a text, then do the same through Value, where a number
 * and its text should read alike. The later ones check describe(), which writes single values and
 * nested collections, and format(), which fills a printf-like pattern from an array of values.
 * Expected texts are compared whole, down to spaces and line breaks.
 */
#include "foundation/TextForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using kit::Value;

namespace {

// The ends at which out-of-range texts are clamped, for 32 and 64 bits.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

}  // namespace

TEST(TextForms, LeadingNumbersOfTexts) {
  // One text read as int, 64-bit integer, double and bool. Reading skips leading blanks and stops
  // at the first character that does not fit, so "1e3" is 1 as an integer but 1000 as a double,
  // and "1e" drops the unfinished exponent. 2147483648 clamps as an int and is kept whole in 64
  // bits.
  struct Case {
    const char* text;
    std::int32_t i;
    std::int64_t n;
    double d;
    bool b;
  } cases[] = {
      {" 12abc", 12, 12, 12, true},
      {"-3", -3, -3, -3, true},
      {"+7", 7, 7, 7, true},
      {"abc", 0, 0, 0, false},
      {"", 0, 0, 0, false},
      {"3.9", 3, 3, 3.9, true},
      {"1e3", 1, 1, 1000, true},
      {"1.5e-3kg", 1, 1, 0.0015, true},
      {"1e", 1, 1, 1, true},
      {".5", 0, 0, 0.5, false},
      {"- 5", 0, 0, 0, false},
      {"0x1A", 0, 0, 0, false},
      {"\n\t 42", 42, 42, 42, true},
      {"\xE3\x80\x80" "5", 5, 5, 5, true},  // ideographic space
      {"2147483647", kIntMax, 2147483647LL, 2147483647.0, true},
      {"2147483648", kIntMax, 2147483648LL, 2147483648.0, true},
      {"-2147483648", kIntMin, -2147483648LL, -2147483648.0, true},
      {"-2147483649", kIntMin, -2147483649LL, -2147483649.0, true},
      {"9223372036854775807", kIntMax, kLongMax, 9223372036854775807.0, true},
      {"9223372036854775808", kIntMax, kLongMax, 9223372036854775808.0, true},
      {"-9223372036854775808", kIntMin, kLongMin, -9223372036854775808.0, true},
      {"-99999999999999999999x", kIntMin, kLongMin, -1e20, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::intValue(c.text), c.i) << '"' << c.text << '"';
    EXPECT_EQ(kit::integerValue(c.text), c.n) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(kit::doubleValue(c.text), c.d) << '"' << c.text << '"';
    EXPECT_FLOAT_EQ(kit::floatValue(c.text), static_cast<float>(c.d)) << '"' << c.text << '"';
    EXPECT_EQ(kit::boolValue(c.text), c.b) << '"' << c.text << '"';
  }
  // Too large for a double gives infinity with the sign kept; too small gives zero.
  EXPECT_EQ(kit::doubleValue("1e400"), HUGE_VAL);
  EXPECT_EQ(kit::doubleValue(" -1e400"), -HUGE_VAL);
  EXPECT_EQ(kit::doubleValue("1e-400"), 0.0);
}

TEST(TextForms, BoolValueReadsTheFirstMeaningfulCharacter) {
  // Blanks, a sign and zeros are passed over, and the next character decides: Y, T or a digit from
  // 1 to 9, in either letter case, means true. "007" is true through its 7, while "0.5" stops at
  // the point and is false.
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {
      {"YES", true}, {"yes", true}, {"true", true}, {"T", true}, {"  y", true},
      {"NO", false}, {"false", false}, {"no", false}, {"", false}, {"   ", false},
      {"007", true}, {"000", false}, {"-0", false}, {"+01", true}, {"-1", true},
      {"0.5", false}, {"9", true}, {"x1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::boolValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextForms, NumberOrTextValuesReadTheSame) {
  // Mixes numbers, numeric texts, a boolean, null and an array. The last two have no number to
  // give and read as 0 and false, as does a key that is absent.
  const Value reply = Value::fromJSON(R"({"a":0,"b":"0","c":"12","d":3.9,"e":true,"f":"-1","g":null,"h":[1]})");
  struct Case {
    const char* key;
    std::int64_t n;
    double d;
    bool b;
  } cases[] = {
      {"a", 0, 0, false}, {"b", 0, 0, false}, {"c", 12, 12, true},  {"d", 3, 3.9, true},
      {"e", 1, 1, true},  {"f", -1, -1, true}, {"g", 0, 0, false}, {"h", 0, 0, false},
      {"missing", 0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::integerOf(reply[c.key]), c.n) << c.key;
    EXPECT_EQ(kit::intOf(reply[c.key]), c.n) << c.key;
    EXPECT_DOUBLE_EQ(kit::doubleOf(reply[c.key]), c.d) << c.key;
    EXPECT_EQ(kit::boolOf(reply[c.key]), c.b) << c.key;
  }
  // A wide integer keeps its low 32 bits; a wide double clamps.
  EXPECT_EQ(kit::intOf(Value(4294967297LL)), 1);
  // 1e12 lies beyond the int range and ends at its maximum; the text below clamps the same way,
  // unlike a wide integer value.
  EXPECT_EQ(kit::intOf(Value(1e12)), kIntMax);
  EXPECT_EQ(kit::intOf(Value("99999999999")), kIntMax);
  EXPECT_EQ(kit::integerOf(Value(99999999999LL)), 99999999999LL);
}

TEST(TextForms, DescribeOfLeafValues) {
  // An absent value and an explicit null print differently. Bytes are grouped by four, doubles
  // keep the digits needed to tell them apart, and dates are in UTC with the fraction of a second
  // dropped.
  struct Case {
    Value value;
    const char* text;
  } cases[] = {
      {Value(12), "12"},
      {Value(-5), "-5"},
      {Value(9000000000LL), "9000000000"},
      {Value(0.1), "0.1"},
      {Value(0.5), "0.5"},
      {Value(3.0), "3"},
      {Value(-2.25), "-2.25"},
      {Value(1e20), "1e+20"},
      {Value(1.0 / 3), "0.3333333333333333"},
      {Value(116.397128), "116.397128"},
      {Value(true), "1"},
      {Value(false), "0"},
      {Value(), "(null)"},
      {Value(Value::null), "<null>"},
      {Value("text with \"quotes\""), "text with \"quotes\""},
      {Value(""), ""},
      {Value(kit::Bytes{0x01, 0x02, 0xab, 0xcd, 0x05}), "<0102abcd 05>"},
      {Value(kit::Bytes{}), "<>"},
      {Value(kit::Date::fromSeconds(0)), "1970-01-01 00:00:00 +0000"},
      {Value(kit::Date::fromSeconds(1422691200.75)), "2015-01-31 08:00:00 +0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::describe(c.value), c.text) << c.text;
}

TEST(TextForms, DescribeOfCollectionsInThePhonesLayout) {
  // Each level indents by four spaces, and a collection inside an array gets extra blanks before
  // its opening bracket. Quoting follows the characters, not the type: 0.5 is quoted for its point
  // while 1 is bare. Characters outside ASCII are escaped per UTF-16 unit, so an emoji gives two
  // escapes.
  struct Case {
    Value value;
    const char* text;
  } cases[] = {
      {Value::array({1, 2}), "(\n    1,\n    2\n)"},
      {Value::array(), "(\n)"},
      {Value::dictionary(), "{\n}"},
      // Keys sorted; texts other than letters and digits quoted.
      {Value::dictionary({{"b", "hello world"}, {"a", 1}, {"c", "plain9"}}),
       "{\n    a = 1;\n    b = \"hello world\";\n    c = plain9;\n}"},
      {Value::dictionary({{"user_id", ""}}), "{\n    \"user_id\" = \"\";\n}"},
      {Value::array({"say \"hi\"\n", "a\\b", "tab\t"}), "(\n    \"say \\\"hi\\\"\\n\",\n    \"a\\\\b\",\n    \"tab\\t\"\n)"},
      {Value::array({Value::array({1})}), "(\n        (\n        1\n    )\n)"},
      {Value::dictionary({{"list", Value::array({1, Value::dictionary({{"k", "v"}})})},
                          {"name", "二"},
                          {"z", Value::null},
                          {"f", 0.5},
                          {"t", true}}),
       "{\n"
       "    f = \"0.5\";\n"
       "    list =     (\n"
       "        1,\n"
       "                {\n"
       "            k = v;\n"
       "        }\n"
       "    );\n"
       "    name = \"\\U4e8c\";\n"
       "    t = 1;\n"
       "    z = \"<null>\";\n"
       "}"},
      {Value::array({"😀"}), "(\n    \"\\Ud83d\\Ude00\"\n)"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::describe(c.value), c.text) << c.text;
}

TEST(TextForms, FormatSpecifiers) {
  // Arguments are used in order and converted to what the specifier asks for, so "%d" reads 12
  // from "12abc" and "%s" accepts a number. Missing arguments print as (null) or 0. A star takes
  // an argument of its own: {5, 42, 7} gives width 5, then 42, then 7. Narrow types wrap: 300 as
  // "%hhd" is 300 - 256 = 44.
  struct Case {
    const char* pattern;
    kit::Array args;
    const char* text;
  } cases[] = {
      {"%@/kloMobile/%@?", {"http://10.0.0.1:8080", "login.do"}, "http://10.0.0.1:8080/kloMobile/login.do?"},
      {"%@=%@&", {"page", 1}, "page=1&"},
      {"%@", {0.1}, "0.1"},
      {"%@ %@", {3.0, true}, "3 1"},
      {"%@|%s", {Value(), Value()}, "(null)|(null)"},
      {"%@", {Value::null}, "<null>"},
      {"%@", {Value::array({1, 2})}, "(\n    1,\n    2\n)"},
      {"%d %i", {42, -7}, "42 -7"},
      {"%02d:%02d", {7, 123}, "07:123"},
      {"%d年%2d月", {2015, 3}, "2015年 3月"},
      {"%.1d秒后重发", {59}, "59秒后重发"},
      {"%.2f", {3.14159}, "3.14"},
      {"%.2f", {2.675}, "2.67"},  // binary value below the half, printf rounding
      {"%.0f", {2.5}, "2"},
      {"%f", {1.5}, "1.500000"},
      {"%0.1fh", {0.5}, "0.5h"},
      {"%@,%lf,%lf", {"家", 39.9, 116.4}, "家,39.900000,116.400000"},
      {"%02X%02X%02X", {255, 10, 0}, "FF0A00"},
      {"%x %02x 0x%x", {255, 5, 4096}, "ff 05 0x1000"},
      {"%ld", {9000000000LL}, "9000000000"},
      {"%d", {9000000000LL}, "410065408"},  // an int keeps the low 32 bits
      {"%lld %llu", {-1, 18}, "-1 18"},
      {"%lu", {std::size_t{42}}, "42"},
      {"%u", {-1}, "4294967295"},
      {"%s-%s", {"abc", 12}, "abc-12"},
      {"%d", {"12abc"}, "12"},
      {"%.1f", {"2.25"}, "2.2"},
      {"100%%", {}, "100%"},
      {"%@ %d", {}, "(null) 0"},
      {"%5@|%-5@|", {"ab", "二"}, "   ab|二    |"},
      {"%*d|%-4d|", {5, 42, 7}, "   42|7   |"},
      {"%+d % d", {5, 5}, "+5  5"},
      {"%c%c", {65, 0x4E8C}, "A二"},
      {"%e", {12345.678}, "1.234568e+04"},
      {"%hhd", {300}, "44"},
      {"%k%", {1}, "%k%"},  // unknown conversion and a trailing "%" stay as written
  };
  for (const auto& c : cases) EXPECT_EQ(kit::format(c.pattern, c.args), c.text) << c.pattern;
}

TEST(TextForms, FormatTakesAnInitializerList) {
  const std::string base = "http://h";
  const std::optional<std::string> none;
  // The list may mix strings, optionals and numbers; an empty optional prints like an absent
  // value.
  EXPECT_EQ(kit::format("%@/%@/%@", {base, none, 3}), "http://h/(null)/3");
  EXPECT_EQ(kit::format("plain"), "plain");
}
