// The in-house utility operations, mostly as tables: capital-numeral money,
// grouping, masking, display lengths, whole-string regular expressions,
// dates and days, safe readings of reply objects, JSON, and the small
// alert and view operations.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/QoMethods.h"
#include "foundation/Date.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/Value.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/Layer.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

using Text = std::optional<std::string>;
using kit::Value;
using kit::testing::UiDriver;

// Hands out the one shared harness by reference, so time moved on with advance here is the same
// time the alerts under test see.
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// A date from its text in the device's zone (Asia/Shanghai).
kit::Date at(const char* text) {
  // A text that cannot be read fails the test but still gives back a default date, so the caller
  // goes on instead of reading an empty optional. It has to be EXPECT and not ASSERT, because
  // ASSERT needs a function that returns void.
  auto d = QoMethods::strLongToDate(std::string(text));
  EXPECT_TRUE(d) << text;
  return d.value_or(kit::Date{});
}

// The input may be nil but the output is a plain text: the operations checked with this row type
// answer nil with a text, not with nil.
struct TextCase {
  Text in;
  std::string out;
};

// Takes a plain function pointer, so it fits static operations of exactly this signature. EXPECT
// lets the remaining rows run after a failure. In the failure message a nil input shows as "nil",
// which a real text "nil" would also do.
void expectAll(std::string (*op)(const Text&), std::initializer_list<TextCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(op(c.in), c.out) << "for " << c.in.value_or("nil");
}

// ---- money ------------------------------------------------------------------------------

TEST(QoMethodsMoney, IntegerPartsInCapitalNumerals) {
  // Digits are read in groups of four from the right. 100005 is 10|0005: 壹拾万, then the run of
  // zeros gives a single 零 before 伍. 100010000 is 1|0001|0000: 壹亿, 零壹万, and the lowest group adds
  // nothing. Zeros at the end of a group are not spoken, so 1200 has no 零.
  expectAll(&QoMethods::convertIntegerToChineseCash, {
                                                         {"1010", "壹仟零壹拾圆"},
                                                         {"100005", "壹拾万零伍圆"},
                                                         {"10000001", "壹仟万零壹圆"},
                                                         {"100010000", "壹亿零壹万圆"},
                                                         {"5", "伍圆"},
                                                         {"1200", "壹仟贰佰圆"},
                                                         {"20304", "贰万零叁佰零肆圆"},
                                                         {"1000000000000", "壹万亿圆"},
                                                         {"0", ""},
                                                         {"", ""},
                                                         {std::nullopt, ""},
                                                     });
}

TEST(QoMethodsMoney, DecimalPartsAsJiaoAndFenWithoutRounding) {
  // The place of a digit counts, not the value of the number: the first is jiao and the second
  // fen, so "5" is five jiao while "05" is five fen. From the third digit on the text is cut, so
  // 259 stays at 25 and does not become 26.
  expectAll(&QoMethods::convertDecimalToChineseCash, {
                                                         {"5", "伍角"},
                                                         {"05", "伍分"},
                                                         {"50", "伍角"},
                                                         {"25", "贰角伍分"},
                                                         {"259", "贰角伍分"},
                                                         {"00", "整"},
                                                         {"", "整"},
                                                         {std::nullopt, "整"},
                                                     });
}

TEST(QoMethodsMoney, WholeAmounts) {
  // The commas go first, then the parts on both sides of the point are written one after the
  // other: 1,200.50 is 1200 and 50, giving 壹仟贰佰圆 and 伍角. An integer part of zero drops out
  // together with its 圆, so 0.5 is just 伍角. A decimal part with nothing to say becomes 整.
  expectAll(&QoMethods::toChineseCash, {
                                           {"1,200.50", "壹仟贰佰圆伍角"},
                                           {"100", "壹佰圆整"},
                                           {"100.00", "壹佰圆整"},
                                           {"12.5", "壹拾贰圆伍角"},
                                           {"0.5", "伍角"},
                                           {"1,000,005", "壹佰万零伍圆整"},
                                           {"0", ""},
                                           {"0.00", ""},
                                           {"", ""},
                                           {std::nullopt, ""},
                                       });
}

TEST(QoMethodsMoney, WholeAmountsWithTheZeroBeforeTheDecimals) {
  // A 零 comes after 圆 when the integer part ends in 0, as in 10.5, or when the jiao digit is 0, as
  // in 12.05. With both, as in 100.05, there is still only one. 12.50 meets neither condition, and
  // 100.00 ends in 整 without a 零.
  expectAll(&QoMethods::toChineseCashWithZero, {
                                                   {"100.05", "壹佰圆零伍分"},
                                                   {"12.05", "壹拾贰圆零伍分"},
                                                   {"10.5", "壹拾圆零伍角"},
                                                   {"12.50", "壹拾贰圆伍角"},
                                                   {"100.00", "壹佰圆整"},
                                                   {"100.", "壹佰圆整"},
                                                   {"1,200", "壹仟贰佰圆整"},
                                                   {"0.00", ""},
                                                   {std::nullopt, ""},
                                               });
}

TEST(QoMethodsMoney, UndefinedAmountsGiveSomeTextAndNeverFail) {
  // Just the ending is pinned for a number of 24 digits, and for a sign or stray letters just that
  // some text comes back. The exact wording of these may change without failing here.
  EXPECT_TRUE(QoMethods::toChineseCash(std::string("123456789012345678901234")).ends_with("圆整"));
  EXPECT_FALSE(QoMethods::toChineseCash(std::string("-12.5")).empty());
  EXPECT_FALSE(QoMethods::toChineseCashWithZero(std::string("1x2.0y")).empty());
}

// ---- numbers and texts ----------------------------------------------------------------------

TEST(QoMethodsNumbers, FixedDecimalsPercentAndGroups) {
  // Each row is written twice from the same float, once plain and once grouped, so the two forms
  // must agree in rounding and differ only in the commas.
  struct Case {
    float value;
    int decimals;
    int group;
    const char* fixed;
    const char* grouped;
  };
  // A group size of 0 acts as 3, as 1,234,567.50 shows, and grouping touches only the digits
  // before the point. Decimals of -1 give six places, because printf treats a negative precision
  // as if none were given.
  const Case cases[] = {
      {1234567.5f, 2, 3, "1234567.50", "1,234,567.50"},
      {1234567.5f, 2, 4, "1234567.50", "123,4567.50"},
      {1234567.5f, 2, 0, "1234567.50", "1,234,567.50"},
      {1234.0f, 0, 3, "1234", "1,234"},
      {123.0f, 0, -2, "123", "123"},
      {0.125f, 2, 3, "0.12", "0.12"},       // printf rounds the exact half to even
      {2.675f, 2, 3, "2.67", "2.67"},       // 2.675 is a little less as a float
      {-1234.0f, 0, 3, "-1234", "-1,234"},  // the sign counts as a character
      {1.5f, -1, 3, "1.500000", "1.500000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixed);
    EXPECT_EQ(QoMethods::floatToStr_dotnum(c.value, c.decimals), c.fixed);
    EXPECT_EQ(QoMethods::floatToStr_dotLen_splitLen(c.value, c.decimals, c.group), c.grouped);
  }
  // The value is a fraction of one and is scaled by 100 before it is written, so 0.256 with one
  // decimal is 25.6%.
  EXPECT_EQ(QoMethods::floatToPercentStr_dotnum(0.256f, 1), "25.6%");
  EXPECT_EQ(QoMethods::floatToPercentStr_dotnum(1, 0), "100%");
}

TEST(QoMethodsNumbers, ZerosInFrontUpToTheWidth) {
  struct Case {
    int value, width;
    const char* text;
  };
  // The width is a minimum and never cuts: 1234 at width 3 keeps its four digits. printf would
  // read a negative width as "align left" and fill up with blanks, so the row with -3 pins that
  // nothing is added at all.
  for (const Case c : {Case{7, 3, "007"}, Case{123, 3, "123"}, Case{1234, 3, "1234"}, Case{0, 2, "00"},
                       Case{5, 0, "5"}, Case{5, -3, "5"}})
    EXPECT_EQ(QoMethods::intToStr_length(c.value, c.width), c.text) << c.value << " width " << c.width;
}

TEST(QoMethodsTexts, MaskingCountsCharactersAndStaysInTheText) {
  struct Case {
    Text in;
    int start, count;
    Text out;
  };
  // The start counts from 0: 3 and 4 hide the fourth to the seventh character. Each hidden
  // character gives one star, and a count that runs past the end stops there, so start 9 of 11
  // characters gives two stars, not five. A start outside the text or a count of 0 changes
  // nothing. 张三丰 would break if bytes were counted instead of characters.
  const Case cases[] = {
      {"13812345678", 3, 4, "138****5678"},
      {"13812345678", 9, 5, "138123456**"},
      {"13812345678", 11, 2, "13812345678"},
      {"13812345678", 20, 1, "13812345678"},
      {"13812345678", 3, 0, "13812345678"},
      {"13812345678", -1, 3, "13812345678"},
      {"张三丰", 1, 1, "张*丰"},
      {std::nullopt, 0, 2, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QoMethods::hideStr_start_count(c.in, c.start, c.count), c.out)
        << c.in.value_or("nil") << " " << c.start << "," << c.count;
}

TEST(QoMethodsTexts, SeparatorsBetweenChunks) {
  struct Case {
    Text in;
    int step;
    Text separator;
    Text out;
  };
  // Separators stand only between chunks, so "1234" in steps of 4 gets none at its end, and nine
  // characters split as 4, 4 and 1. A text of blanks alone comes back as it was, although a step
  // of 1 would have split it.
  const Case cases[] = {
      {"12345678", 4, " ", "1234 5678"},
      {"123456789", 4, "-", "1234-5678-9"},
      {"1234", 4, "-", "1234"},
      {"一二三四五", 2, "|", "一二|三四|五"},
      {"12345678", 0, " ", "12345678"},
      {"12345678", 4, std::nullopt, "12345678"},
      {"12345678", 4, "", "12345678"},
      {"  ", 1, "-", "  "},
      {std::nullopt, 4, " ", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QoMethods::insertWithStr_skip_insert(c.in, c.step, c.separator), c.out) << c.in.value_or("nil");
}

TEST(QoMethodsTexts, DisplayLengths) {
  struct Case {
    Text in;
    int len, len3, total;
  };
  // All three counts give 1 to a plain letter. For an ideograph of the block the first column
  // gives 2 and the second 3, so "ab中文" is 1+1+2+2 = 6 and 1+1+3+3 = 8. The total goes by another
  // rule and also gives 2 to "。", where the other columns give 1.
  const Case cases[] = {
      {"ab中文", 6, 8, 6},
      {"abc", 3, 3, 3},
      {"。", 1, 1, 2},   // outside the ideograph block, three UTF-8 bytes
      {"é", 1, 1, 1},    // two UTF-8 bytes
      {"😀", 2, 2, 2},  // a surrogate pair: two units of one each
      {"龥", 2, 3, 2},   // U+9FA5, the block's end
      {"", 0, 0, 0},
      {std::nullopt, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in.value_or("nil"));
    EXPECT_EQ(QoMethods::computeStrLen(c.in), c.len);
    // computeStrLen2 is held to the same column as computeStrLen: the two must agree on each row,
    // nil included.
    EXPECT_EQ(QoMethods::computeStrLen2(c.in), c.len);
    EXPECT_EQ(QoMethods::computeStrLen3(c.in), c.len3);
    EXPECT_EQ(QoMethods::totalCharsNumber(c.in), c.total);
  }
}

TEST(QoMethodsTexts, RegularExpressionsMatchTheWholeText) {
  struct Case {
    Text text;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"13812345678", "1[3-9]\\d{9}", true},
      {"138123456789", "1[3-9]\\d{9}", false},
      {"abc", "b", false},
      {"abc", ".*b.*", true},
      {"张三", "[\\u4e00-\\u9fa5]{2,8}", true},
      {"张三1", "[\\u4e00-\\u9fa5]{2,8}", false},
      {"", "\\d*", true},
      {std::nullopt, ".*", false},
      {"(", "(", false},  // does not compile: no match, no failure
  };
  for (const auto& c : cases)
    EXPECT_EQ(QoMethods::regexMatchWithStr_regex(c.text, c.pattern), c.matches)
        << c.text.value_or("nil") << " ~ " << c.pattern;
}

TEST(QoMethodsTexts, CommasTrimmingAndBlanks) {
  // Only the commas go; the point and the decimals stay, and nil stays nil instead of turning into
  // a text.
  EXPECT_EQ(QoMethods::removeComma(std::string("1,234,567.00")), Text("1234567.00"));
  EXPECT_EQ(QoMethods::removeComma(std::nullopt), std::nullopt);

  struct Case {
    Value object;
    bool null;
    Text trimmed;
    std::string checked;
  };
  // Anything that is not a text counts as null, the number 5 included, and so does a text of
  // nothing but white space. For these trimString gives nil, whereas checkStr gives a text in
  // every row. checkStr also does not trim: " 张三 \n" keeps its blanks.
  const Case cases[] = {
      {Value(), true, std::nullopt, ""},
      {Value(5), true, std::nullopt, ""},
      {Value::array({"a"}), true, std::nullopt, ""},
      {Value(""), true, std::nullopt, ""},
      {Value(" \n\t"), true, std::nullopt, ""},
      {Value(" 张三 \n"), false, "张三", " 张三 \n"},
      {Value("a"), false, "a", "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kit::describe(c.object));
    EXPECT_EQ(QoMethods::isNull(c.object), c.null);
    EXPECT_EQ(QoMethods::trimString(c.object), c.trimmed);
    EXPECT_EQ(QoMethods::checkStr(c.object), c.checked);
  }
}

// ---- object readings ------------------------------------------------------------------------------

TEST(QoMethodsObjects, SafeReadingsOfReplyValues) {
  struct Case {
    Value object;
    Text str;
    int integer;
    float real;
    bool flag;
  };
  // Numbers are read from the front of a text as far as they go, so "2.5kg" is 2 as an integer and
  // 2.5 as a float. The flag is read from texts only, by how they begin after leading blanks: "
  // YES", "t" and "12abc" are true, while the number 42 and the boolean true both give false. A
  // caller with a real boolean gets 1 from objToInt.
  const Case cases[] = {
      {Value("12abc"), "12abc", 12, 12, true},
      {Value("2.5kg"), "2.5kg", 2, 2.5f, true},
      {Value(" YES"), " YES", 0, 0, true},
      {Value("t"), "t", 0, 0, true},
      {Value("0"), "0", 0, 0, false},
      {Value("no"), "no", 0, 0, false},
      {Value(42), std::nullopt, 42, 42, false},  // a number is no text
      {Value(3.9), std::nullopt, 3, 3.9f, false},
      {Value(true), std::nullopt, 1, 1, false},
      {Value::dictionary({{"a", 1}}), std::nullopt, 0, 0, false},
      {Value(), std::nullopt, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kit::describe(c.object));
    EXPECT_EQ(QoMethods::objToStr(c.object), c.str);
    EXPECT_EQ(QoMethods::objToInt(c.object), c.integer);
    // 3.9 is held as a double and narrowed to a float on the way out, so the comparison allows the
    // few last-place steps that EXPECT_FLOAT_EQ grants.
    EXPECT_FLOAT_EQ(QoMethods::objToFloat(c.object), c.real);
    EXPECT_EQ(QoMethods::objToBool(c.object), c.flag);
  }
}

TEST(QoMethodsObjects, SettingNilRemovesTheKey) {
  Value dict = Value::dictionary({{"name", "张三"}, {"age", 30}});
  QoMethods::setObject_key_dict(Value("李四"), "name", dict);
  // A nil value takes the key out of the dictionary, which is changed in place. Comparing the
  // whole dictionary below shows that no "age" entry is left behind.
  QoMethods::setObject_key_dict(Value(), "age", dict);
  QoMethods::setObject_key_dict(Value(1), "new", dict);
  EXPECT_EQ(dict, Value::dictionary({{"name", "李四"}, {"new", 1}}));
}

// ---- JSON ---------------------------------------------------------------------------------------------

TEST(QoMethodsJson, WritesPrettyAndReadsBack) {
  const Value dict = Value::dictionary({{"code", "0"}, {"list", Value::array({1, 2})}});
  auto text = QoMethods::dictToJsonStr_error(dict);
  ASSERT_TRUE(text);
  // The layout is pinned to the byte: two spaces for each level and a blank on both sides of the
  // colon. A text compared or signed elsewhere would change with it.
  EXPECT_EQ(*text, "{\n  \"code\" : \"0\",\n  \"list\" : [\n    1,\n    2\n  ]\n}");
  EXPECT_EQ(QoMethods::jsonStrToDict_error(text), dict);
  // Despite its name the reader also accepts an array at the top. A nil text reads as an empty
  // dictionary and gives no nil, unlike the broken texts of the next test.
  EXPECT_EQ(QoMethods::jsonStrToDict_error(std::string("[1,\"a\"]")), Value::array({1, "a"}));
  EXPECT_EQ(QoMethods::jsonStrToDict_error(std::nullopt), Value::dictionary());
  EXPECT_EQ(QoMethods::dictToJsonStr_error(Value()), std::nullopt);
}

TEST(QoMethodsJson, WhatIsNotJsonGivesNilAndAReason) {
  // 5 and "text" are complete JSON values by themselves, but only an object or an array is
  // accepted at the top level, so they fail like the cut-off object does.
  for (const char* bad : {"{\"a\":", "5", "\"text\"", ""}) {
    SCOPED_TRACE(bad);
    // Declared inside the loop so that a reason left by one text cannot pass for the reason of the
    // next.
    std::string error;
    EXPECT_TRUE(QoMethods::jsonStrToDict_error(std::string(bad), &error).isNil());
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // The same limit holds for writing: a bare text is refused with a reason.
  EXPECT_EQ(QoMethods::dictToJsonStr_error(Value("text"), &error), std::nullopt);
  EXPECT_FALSE(error.empty());
}

// ---- dates ------------------------------------------------------------------------------------------------

TEST(QoMethodsDates, EachFormInTheDevicesZone) {
  const kit::Date start = kit::Date::fromSeconds(kit::testing::AppHarness::kStartTime);  // 17:00 in Shanghai
  // Pairs each writer with the reader of the same form, so a row checks both directions.
  struct Case {
    Text (*write)(const std::optional<kit::Date>&);
    std::optional<kit::Date> (*read)(const Text&);
    const char* text;
  };
  const Case cases[] = {
      {&QoMethods::dateToStrShort, &QoMethods::strShortToDate, "2026-01-05"},
      {&QoMethods::dateToStrLong, &QoMethods::strLongToDate, "2026-01-05 17:00:00"},
      {&QoMethods::dateToStrShortChina, &QoMethods::strShortChinaToDate, "2026年01月05日"},
      {&QoMethods::dateToStrLongChina, &QoMethods::strLongChinaToDate, "2026年01月05日17时00分00秒"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.write(start), Text(c.text));
    auto read = c.read(std::string(c.text));
    ASSERT_TRUE(read);
    // The round trip compares texts, not dates: the short forms drop the time of day, so the date
    // read from "2026-01-05" cannot equal a start at 17:00.
    EXPECT_EQ(c.write(*read), Text(c.text));
    EXPECT_EQ(c.write(std::nullopt), std::nullopt);
    EXPECT_EQ(c.read(std::nullopt), std::nullopt);
  }
  // The long form keeps everything down to the second, so here the date itself can be compared.
  EXPECT_EQ(QoMethods::strLongToDate(std::string("2026-01-05 17:00:00")), start);
  // A nil format falls back to the short form, year-month-day.
  EXPECT_EQ(QoMethods::dateToStr_format(start, std::nullopt), Text("2026-01-05"));
  EXPECT_EQ(QoMethods::dateToStr_format(start, std::string("yyyy/MM/dd HH:mm")), Text("2026/01/05 17:00"));
  // A day that does not exist is refused and not carried over into March.
  EXPECT_EQ(QoMethods::strToDate_format(std::string("2026-02-30"), std::nullopt), std::nullopt);
  EXPECT_EQ(QoMethods::strToDate_format(std::string("05/01/2026"), std::string("dd/MM/yyyy")),
            QoMethods::strShortToDate(std::string("2026-01-05")));
}

TEST(QoMethodsDates, DaysCompareWithoutTheTimeOfDay) {
  struct Case {
    const char* start;
    const char* end;
    bool lessOrEqual;
  };
  // In the first row the start is 15 hours after the end, but on the same day, so it passes. In
  // the second a single second lies between them and crosses midnight, so it fails. The last two
  // rows cross a year and a month: going by the day number alone, 1 against 31, would get both
  // wrong.
  const Case cases[] = {
      {"2026-01-05 23:00:00", "2026-01-05 08:00:00", true},
      {"2026-01-06 00:00:00", "2026-01-05 23:59:59", false},
      {"2025-12-31 12:00:00", "2026-01-01 00:00:00", true},
      {"2026-02-01 00:00:00", "2026-01-31 23:00:00", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QoMethods::dateLessOrEqualWithStart_end(at(c.start), at(c.end)), c.lessOrEqual)
        << c.start << " .. " << c.end;
  // With either date missing the answer is false, so false does not by itself mean that the start
  // is later.
  EXPECT_FALSE(QoMethods::dateLessOrEqualWithStart_end(std::nullopt, at("2026-01-05 00:00:00")));
  EXPECT_FALSE(QoMethods::dateLessOrEqualWithStart_end(at("2026-01-05 00:00:00"), std::nullopt));
}

TEST(QoMethodsDates, RangesInMonthsByCalendarDay) {
  struct Case {
    const char* start;
    const char* end;
    int months;
    bool inRange;
  };
  // The limit is the start day moved on by the months, and that whole day still counts: from
  // January 15 one month reaches February 15 at 23:00 but not February 16. Where the target month
  // is too short its last day is the limit, so January 31 reaches February 28. An end before the
  // start is out of range, and with 0 or fewer months even five days are too many.
  const Case cases[] = {
      {"2026-01-31 10:00:00", "2026-02-28 09:00:00", 1, true},
      {"2026-01-15 10:00:00", "2026-02-16 09:00:00", 1, false},
      {"2026-01-15 10:00:00", "2026-02-15 23:00:00", 1, true},
      {"2026-01-15 10:00:00", "2026-01-15 08:00:00", 1, true},  // the same day
      {"2026-01-15 10:00:00", "2026-01-14 23:00:00", 3, false},
      {"2026-01-15 10:00:00", "2026-03-01 00:00:00", 1, false},
      {"2025-11-30 10:00:00", "2026-01-10 00:00:00", 2, true},
      {"2026-01-15 10:00:00", "2026-01-20 00:00:00", 0, false},
      {"2026-01-15 10:00:00", "2026-01-20 00:00:00", -1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QoMethods::dateInRangeWithStart_end_months(at(c.start), at(c.end), c.months), c.inRange)
        << c.start << " .. " << c.end << " within " << c.months;
  EXPECT_FALSE(QoMethods::dateInRangeWithStart_end_months(std::nullopt, at("2026-01-05 00:00:00"), 3));
}

// ---- alerts and facts ---------------------------------------------------------------------------------

class QoMethodsAlertTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, which is built anew each time, so the tests do not share
  // a window.
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  // Held by the fixture so that the window lives until the test is over.
  std::shared_ptr<kit::Window> window;
};

TEST_F(QoMethodsAlertTest, TheMessageAlertsWithAndWithoutItsButton) {
  QoMethods::alertMessage(std::string("保存成功"));
  auto alerts = UiDriver::alerts();
  // ASSERT, because alerts[0] below must not be read from an empty list.
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title(), Text("提示"));
  EXPECT_EQ(alerts[0]->message(), Text("保存成功"));
  ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
  EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  // An answered alert takes this long to go away. Time has to be moved on before the list is
  // expected to be empty and before the next alert is counted as the only one.
  harness().advance(kit::AlertView::kDismissDuration);
  EXPECT_TRUE(UiDriver::alerts().empty());

  QoMethods::alertMessageNoButton(std::string("请稍候"));
  alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->numberOfButtons(), 0);
}

TEST_F(QoMethodsAlertTest, ABlankRequiredValueIsNamedInTheAlert) {
  struct Case {
    Value value;
    bool accepted;
  };
  // What counts as blank agrees with isNull: white space, nil, and also the number 30, since it is
  // not a text.
  for (const Case& c : {Case{Value("张三"), true}, Case{Value("  \n"), false}, Case{Value(), false},
                       Case{Value(30), false}}) {
    SCOPED_TRACE(kit::describe(c.value));
    EXPECT_EQ(QoMethods::alertNotNullWithValue_name(c.value, "姓名"), c.accepted);
    auto alerts = UiDriver::alerts();
    // An accepted value must leave the screen untouched, and a refused one puts up exactly one
    // alert.
    ASSERT_EQ(alerts.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(alerts[0]->message(), Text("姓名不能为空！"));
      // Clears the alert before the next row; left standing, it would be counted there as a second
      // one.
      UiDriver::answerAlert("确定");
      harness().advance(kit::AlertView::kDismissDuration);
    }
  }
}

TEST(QoMethodsFacts, VersionFromTheInfoListAndTheDeviceIdFromTheAddress) {
  EXPECT_EQ(QoMethods::getAppVersion(), Text("3.2.0"));
  kit::DeviceProfile::current().setMacAddress("A1:B2:C3:D4:E5:F6");
  EXPECT_EQ(QoMethods::getDeviceId(), Text("6e39ae2c99a5bfca69fd7de320fe1b1b"));  // md5 of the address
  // Without an address there is no identifier: the result is nil, not the digest of some
  // substitute text.
  kit::DeviceProfile::current().setMacAddress(std::nullopt);
  // The captured output is dropped unchecked; capturing it just keeps whatever the call prints out
  // of the test log.
  testing::internal::CaptureStdout();
  EXPECT_EQ(QoMethods::getDeviceId(), std::nullopt);
  testing::internal::GetCapturedStdout();
}

// ---- views -----------------------------------------------------------------------------------------------

TEST(QoMethodsViews, PositionsSumFrameOriginsUpToTheAncestor) {
  auto top = kit::View::make(kit::Rect(5, 5, 320, 568));
  auto middle = kit::View::make(kit::Rect(10, 64, 300, 400));
  auto leaf = kit::View::make(kit::Rect(20, 30, 100, 40));
  top->addSubview(middle);
  middle->addSubview(leaf);
  auto stranger = kit::View::make(kit::Rect(1, 1, 1, 1));
  // The ancestor's own origin is not added. Up to middle it is the leaf's 20,30 alone; up to top
  // middle's 10,64 is added, giving 30,94. The stranger is never met on the way, so top's 5,5 is
  // added as well: 35,99. A null view on either side gives 0,0.
  EXPECT_EQ(QoMethods::getPosition(leaf.get(), middle.get()), (kit::Point{20, 30}));
  EXPECT_EQ(QoMethods::getPosition(leaf.get(), top.get()), (kit::Point{30, 94}));
  EXPECT_EQ(QoMethods::getPosition(leaf.get(), stranger.get()), (kit::Point{35, 99})) << "up to the top";
  EXPECT_EQ(QoMethods::getPosition(leaf.get(), leaf.get()), (kit::Point{0, 0}));
  EXPECT_EQ(QoMethods::getPosition(nullptr, top.get()), (kit::Point{0, 0}));
  EXPECT_EQ(QoMethods::getPosition(leaf.get(), nullptr), (kit::Point{0, 0}));
}

TEST(QoMethodsViews, FrameOperations) {
  struct Case {
    kit::Rect in, out;
  };
  // The origin loses its fraction towards zero, so -3.5 becomes -3 and not -4. The size loses its
  // fraction too and is then raised to the next even number: 99.9 to 99 to 100, and 101 to 102,
  // while 40.5 stops at 40.
  const Case cases[] = {
      {{10.7, 20.2, 99.9, 40.5}, {10, 20, 100, 40}},
      {{-3.5, 0, 101, 0}, {-3, 0, 102, 0}},
      {{0, 0, 100, 3}, {0, 0, 100, 4}},
  };
  for (const auto& c : cases) {
    auto v = kit::View::make(c.in);
    QoMethods::checkFrame(v.get());
    EXPECT_EQ(v->frame(), c.out);
  }

  auto parent = kit::View::make(kit::Rect(50, 50, 320, 200));
  auto v = kit::View::make(kit::Rect(0, 0, 100, 50));
  // (320-100)/2 = 110 and (200-50)/2 = 75. The parent's origin 50,50 is left out because a child's
  // frame is measured inside its parent.
  QoMethods::toCenterWithView_parent(v.get(), parent.get());
  EXPECT_EQ(v->frame(), kit::Rect(110, 75, 100, 50)) << "only the parent's size counts";
  // The set operations replace a coordinate and the move operations add to it: y goes from 75 to
  // 50 here, and x from 5 to 15 below.
  QoMethods::setX_x(v.get(), 5);
  QoMethods::moveY_y(v.get(), -25);
  EXPECT_EQ(v->frame(), kit::Rect(5, 50, 100, 50));
  QoMethods::moveX_x(v.get(), 10);
  QoMethods::setY_y(v.get(), 0);
  EXPECT_EQ(v->frame(), kit::Rect(15, 0, 100, 50));

  parent->addSubview(v);
  // A second child makes sure the removal does not skip a view while the list shrinks.
  parent->addSubview(kit::View::make());
  QoMethods::removeChildren(parent.get());
  EXPECT_TRUE(parent->subviews().empty());
  // The link is undone on both sides. The test's own pointer keeps v alive, so it can still be
  // asked.
  EXPECT_FALSE(v->superview());

  // Components run from 0 to 255 and are divided by 255, so 51 becomes 0.2; the colour is opaque.
  EXPECT_EQ(QoMethods::colorWithR_g_b(255, 0, 51), kit::Color::rgba(1, 0, 0.2, 1));
}

TEST(QoMethodsViews, TextInputsComeReadyMade) {
  auto boxed = QoMethods::createTextFieldWithWidth_height(200, 36);
  EXPECT_EQ(boxed->frame(), kit::Rect(0, 0, 200, 36));
  EXPECT_EQ(boxed->borderStyle(), kit::TextBorderStyle::RoundedRect);
  EXPECT_EQ(boxed->textAlignment(), kit::TextAlignment::Left);
  EXPECT_EQ(boxed->font(), kit::Font::systemFontOfSize(20));

  const auto font = kit::Font::systemFontOfSize(15);
  auto plain = QoMethods::createTextFieldWithWidth_font(180, font);
  EXPECT_EQ(plain->frame().width(), 180);
  // The height comes from the font and not from the caller, so only its sign is checked and no
  // exact number of points.
  EXPECT_GT(plain->frame().height(), 0) << "the fitted height";
  EXPECT_EQ(plain->font(), font);
  EXPECT_EQ(plain->borderStyle(), kit::TextBorderStyle::None);
  EXPECT_EQ(plain->backgroundColor(), kit::Color::clear());
  EXPECT_EQ(plain->clearButtonMode(), kit::TextFieldViewMode::WhileEditing);
  EXPECT_EQ(plain->autocapitalizationType(), kit::TextAutocapitalizationType::None);
  EXPECT_EQ(plain->autocorrectionType(), kit::TextAutocorrectionType::No);
  EXPECT_EQ(plain->keyboardType(), kit::KeyboardType::NamePhonePad);

  auto area = QoMethods::createTextViewWithWidth_height(280, 120);
  EXPECT_EQ(area->frame(), kit::Rect(0, 0, 280, 120));
  EXPECT_EQ(area->font(), kit::Font::systemFontOfSize(20));
  // The clipping is what keeps the content inside the rounded corners; the corner radius alone
  // would not cut it off.
  EXPECT_TRUE(area->layer().masksToBounds);
  EXPECT_EQ(area->layer().borderWidth, 1);
  EXPECT_EQ(area->layer().cornerRadius, 10);
  EXPECT_EQ(area->backgroundColor(), kit::Color::clear());
}

TEST(QoMethodsViews, TheBottomBorderSitsAroundTheViewsBounds) {
  auto v = kit::View::make(kit::Rect(0, 100, 320, 44));
  // Called on an object, unlike the other operations here, which are called on the class.
  QoMethods().showBottomBorder(v.get());
  ASSERT_EQ(v->subviews().size(), 1u);
  const auto& border = v->subviews()[0];
  // The frame is in the view's own coordinates, so its y is 0 and not 100. It is one point wider
  // on each side (320+2) and one taller (44+1), so a line of width 1 falls just outside the left
  // and right edges and just below the bottom.
  EXPECT_EQ(border->frame(), kit::Rect(-1, 0, 322, 45));
  EXPECT_EQ(border->layer().borderWidth, 1);
  EXPECT_EQ(border->layer().borderColor, kit::Color::rgb255(225, 225, 225));
  // The border view covers the whole view, so it must let touches through to what lies beneath.
  EXPECT_FALSE(border->isUserInteractionEnabled());
}

}  // namespace
