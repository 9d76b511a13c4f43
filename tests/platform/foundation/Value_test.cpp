/*
 * Checks the dynamic value type that JSON replies and stored preferences are held in. It covers
 * the difference between nil and null, key order, independent copies, JSON in both directions and
 * the fallbacks of the accessors. Parsing reports failure by a nil result and a reason in the
 * optional error string, so the tests look at both.
 */
#include "foundation/Value.h"

#include <gtest/gtest.h>

using kit::Value;

TEST(Value, NilAndNullStayDistinct) {
  Value reply = Value::fromJSON(R"({"content":null,"errorCode":"0"})");
  ASSERT_TRUE(reply.isDictionary());
  EXPECT_TRUE(reply["content"].isNull());
  EXPECT_TRUE(reply["missing"].isNil());
  EXPECT_TRUE(reply.contains("content"));
  EXPECT_FALSE(reply.contains("missing"));
  EXPECT_NE(reply["content"], reply["missing"]);
}

TEST(Value, KeysKeepInsertionOrderAndSettingNilRemoves) {
  Value d = Value::dictionary({{"b", 1}, {"a", 2}});
  d.set("c", "x");
  d.set("b", 5);  // keeps its place
  EXPECT_EQ(d.asDictionary().keys(), (std::vector<std::string>{"b", "a", "c"}));
  // Removal closes the gap and leaves the other keys in their order.
  d.set("a", Value());
  EXPECT_EQ(d.asDictionary().keys(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(d["b"].asInteger(), 5);
}

TEST(Value, CopiesDoNotShareWrites) {
  Value a = Value::dictionary({{"list", Value::array({1, 2})}});
  Value b = a;
  // The write goes two levels into the copy, so sharing at either level would show up in a.
  b.mutableDictionary().find("list")->append(3);
  EXPECT_EQ(a["list"].count(), 2u);
  EXPECT_EQ(b["list"].count(), 3u);
}

TEST(Value, JsonRoundTripsInThePhonesWritingStyle) {
  struct Case {
    const char* in;
    const char* compact;
  } cases[] = {
      {R"({"url":"http://a/b","n":1,"f":0.5,"t":true,"z":null})", R"({"url":"http:\/\/a\/b","n":1,"f":0.5,"t":true,"z":null})"},
      {R"([1,"二",[]])", R"([1,"二",[]])"},
      {R"({"q":"say \"hi\"\n"})", R"({"q":"say \"hi\"\n"})"},
  };
  for (const auto& c : cases) {
    Value v = Value::fromJSON(c.in);
    EXPECT_EQ(v.toJSON(), c.compact) << c.in;
    // Compares values rather than texts, since the input leaves slashes bare and the output
    // escapes them.
    EXPECT_EQ(Value::fromJSON(v.toJSON()), v) << c.in;
  }
  EXPECT_EQ(Value::dictionary({{"a", 1}}).toJSON(true), "{\n  \"a\" : 1\n}");
}

TEST(Value, MalformedJsonIsNilWithAReason) {
  for (const char* bad : {"", "{", "{\"a\":}", "[1,,2]", "nul", "\xff\xfe"}) {
    std::string error;
    EXPECT_TRUE(Value::fromJSON(bad, &error).isNil()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// A reply of 12,000 nested arrays once overflowed the stack while it was
// converted; text up to the bound still reads, brackets in strings do not count.
TEST(Value, JsonNestingIsBoundedWithAReason) {
  // Builds closed nesting of the given depth. Braces need a key between them: three levels give
  // {"a":{"a":{}}}, while brackets give [[[]]].
  auto nested = [](int levels, char open, char close) {
    std::string text(static_cast<std::size_t>(levels), open);
    if (open == '{') {
      text.clear();
      for (int i = 0; i < levels; ++i) text += i + 1 < levels ? "{\"a\":" : "{";
    }
    return text + std::string(static_cast<std::size_t>(levels), close);
  };
  std::string error;
  EXPECT_TRUE(Value::fromJSON(nested(12000, '[', ']'), &error).isNil());
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
  error.clear();
  // One level past the bound must fail; the same bound exactly must pass, below.
  EXPECT_TRUE(Value::fromJSON(nested(Value::kMaxJSONDepth + 1, '{', '}'), &error).isNil());
  EXPECT_FALSE(error.empty());

  Value deepest = Value::fromJSON(nested(Value::kMaxJSONDepth, '[', ']'));
  ASSERT_TRUE(deepest.isArray());
  int depth = 0;
  // Steps into the first element until an empty array hands back nil, so [[[]]] counts 3.
  for (Value v = deepest; v.isArray(); v = v.count() ? v.asArray()[0] : Value()) ++depth;
  EXPECT_EQ(depth, Value::kMaxJSONDepth);

  // A long list of shallow records is well within the bound.
  std::string rows = "{\"list\":[";
  // The rows open 4002 brackets and braces but nest only four deep, so a count that did not go
  // down at each close would grow far too high.
  for (int i = 0; i < 2000; ++i) rows += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + ",\"tags\":[1]}";
  rows += "]}";
  error.clear();
  Value many = Value::fromJSON(rows, &error);
  EXPECT_TRUE(error.empty()) << error;
  ASSERT_EQ(many["list"].count(), 2000u);
  EXPECT_EQ(many["list"].asArray()[1999]["id"].asInteger(), 1999);

  // The escaped quote after the brackets does not end the string; a scan that took it for the end
  // would misread what follows.
  const std::string brackets(5000, '[');
  Value text = Value::fromJSON("{\"t\":\"" + brackets + "\\\"\"}");
  EXPECT_EQ(text["t"].asString(), brackets + "\"");
}

TEST(Value, NumbersCompareAcrossKindsAndAccessorsFallBack) {
  EXPECT_EQ(Value(1), Value(1.0));
  EXPECT_EQ(Value(true), Value(1));
  EXPECT_NE(Value(1), Value("1"));
  EXPECT_EQ(Value("text").asInteger(7), 7);
  EXPECT_EQ(Value(2.9).asInteger(), 2);
  // No conversion to text here, unlike stringForKey of the preferences store, which reads a stored
  // 5 as "5".
  EXPECT_EQ(Value(3).asString(), "");
  EXPECT_TRUE(Value(3)["k"].isNil());
  EXPECT_TRUE(Value::array({1})[5].isNil());
  EXPECT_TRUE(Value::array({1})[-1].isNil());
}
