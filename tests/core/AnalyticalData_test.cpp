// The reply parsers of the numbered requests, table-driven over every parser:
// a valid reply, the error envelope, empty content, values of the wrong type
// and replies that are not envelopes at all.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalyticalData.h"
#include "core/Parameter.h"
#include "foundation/Value.h"

using kit::Value;
using Field = Parameter::Text Parameter::*;
using Result = AnalyticalData::Result;
using Parse = Result (AnalyticalData::*)(const Value&) const;

namespace {

// Pairs a field with its printed name, since a pointer to member carries no name of its own.
struct FieldName {
  const char* name;
  Field field;
};

// Every field, so a failure names what was set and a record can be checked
// for fields that should have stayed nil.
const FieldName kFields[] = {
    {"randomToken", &Parameter::randomToken},
    {"randomNum", &Parameter::randomNum},
    {"admCode", &Parameter::admCode},
    {"distance", &Parameter::distance},
    {"errorCode", &Parameter::errorCode},
    {"errorMsg", &Parameter::errorMsg},
    {"realName", &Parameter::realName},
    {"ktAccount", &Parameter::ktAccount},
    {"operationCode", &Parameter::operationCode},
    {"msg", &Parameter::msg},
    {"sex", &Parameter::sex},
    {"isAttendance", &Parameter::isAttendance},
    {"tipIcon", &Parameter::tipIcon},
    {"tipMessage", &Parameter::tipMessage},
    {"userIcon", &Parameter::userIcon},
    {"currentDate", &Parameter::currentDate},
    {"serverDate", &Parameter::serverDate},
    {"kaoqingTime", &Parameter::kaoqingTime},
    {"returnStauts", &Parameter::returnStauts},
    {"sbsj", &Parameter::sbsj},
    {"xbsj", &Parameter::xbsj},
    {"upImage_userIcon", &Parameter::upImage_userIcon},
    {"forcedMark", &Parameter::forcedMark},
    {"versionName", &Parameter::versionName},
    {"update_content", &Parameter::update_content},
    {"amount", &Parameter::amount},
    {"address_realName", &Parameter::address_realName},
    {"address_organizationName", &Parameter::address_organizationName},
    {"address_positionName", &Parameter::address_positionName},
    {"address_email", &Parameter::address_email},
    {"address_mobile", &Parameter::address_mobile},
    {"address_userName", &Parameter::address_userName},
    {"address_photoUrl", &Parameter::address_photoUrl},
    {"information_iconUrl", &Parameter::information_iconUrl},
    {"information_title", &Parameter::information_title},
    {"information_type", &Parameter::information_type},
    {"information_typeName", &Parameter::information_typeName},
    {"information_messageKind", &Parameter::information_messageKind},
    {"information_date", &Parameter::information_date},
    {"newsList_iconUrl", &Parameter::newsList_iconUrl},
    {"newsList_date", &Parameter::newsList_date},
    {"newsList_title", &Parameter::newsList_title},
    {"newsList_totalpage", &Parameter::newsList_totalpage},
    {"newsList_detailUrl", &Parameter::newsList_detailUrl},
};

using Fields = std::vector<std::pair<Field, const char*>>;

// Fields that are not listed stay nil. Comparing a whole record with the result therefore also
// catches a parser that fills a field it should have left alone.
Parameter record(const Fields& fields) {
  Parameter p;
  for (const auto& [field, text] : fields) p.*field = text;
  return p;
}

// Text that is not JSON gives a nil value, for which the parsers return nil too. The check keeps a
// typing error in a fixture from passing as a parser's answer.
Value json(const char* text) {
  Value v = Value::fromJSON(text);
  EXPECT_FALSE(v.isNil()) << "fixture is not JSON: " << text;
  return v;
}

// Tells the shared tests what shape of result to expect: how many records come back, and whether
// content has a say in them.
enum class Kind {
  Single,     // one record from the "content" object
  List,       // one record per element of the "content" array
  AlwaysOne,  // one record with errorCode (errorMsg on an error); content not read
};

// One parser with its sample reply and the exact records expected from it. The table tests below
// run over these rows, so a parser added here is covered by each of them.
struct Row {
  const char* name;
  Parse parse;
  Kind kind;
  const char* valid;  // a success reply
  std::vector<Parameter> expected;
  // The record that empty content gives (Single): errorCode when listed.
  Fields emptyContent;
};

// A fragment without braces, so that content can be added behind it. errorCode is the text "0"
// here, while other fixtures use the number 0; both mean success.
const char* kOk = R"("errorCode":"0","errorMsg":"")";

// For example, ok("{}") gives {"errorCode":"0","errorMsg":"","content":{}}.
std::string ok(const std::string& content) { return std::string("{") + kOk + ",\"content\":" + content + "}"; }

std::vector<Row> rows() {
  using P = Parameter;
  using A = AnalyticalData;
  // The rows hold bare char pointers into these strings. A deque does not move its elements when
  // it grows at the end, whereas a vector could move short strings and leave the pointers
  // dangling. Being static, it also outlives the rows that are returned; each call of rows() adds
  // its texts again.
  static std::deque<std::string> texts;  // keeps the fixtures' text alive (stable addresses)
  auto keep = [](std::string s) {
    texts.push_back(std::move(s));
    return texts.back().c_str();
  };
  // Some parsers copy errorCode on success and others do not; the expected record and emptyContent
  // have to agree on that. The sample replies carry an empty errorMsg that no expected record
  // lists, as success does not copy it. Some also hold an entry the parser must pass over, such as
  // sex in Login 100, userIcon in NewLoginOne 103 and operationCode in NewLogin 101. Numbers turn
  // up as text, so the amount 86.5 is expected as "86.5".
  return {
      {"Token 88", &A::AnalyticalDataWithTokenInDictionary, Kind::Single, keep(ok(R"({"randomToken":"t-88"})")),
       {record({{&P::errorCode, "0"}, {&P::randomToken, "t-88"}})},
       {{&P::errorCode, "0"}}},
      {"Key 99", &A::AnalyticalDataWithKeyInDictionary, Kind::Single, keep(ok(R"({"randomNum":"a1b2c3d4"})")),
       {record({{&P::errorCode, "0"}, {&P::randomNum, "a1b2c3d4"}})},
       {{&P::errorCode, "0"}}},
      {"Login 100", &A::AnalyticalDataWithLoginInDictionary, Kind::Single,
       keep(ok(R"({"realName":"张伟","ktAccount":"zw_kt","sex":"男"})")),
       {record({{&P::errorCode, "0"}, {&P::realName, "张伟"}, {&P::ktAccount, "zw_kt"}})},
       {{&P::errorCode, "0"}}},
      {"NewLogin 101", &A::AnalyticalDataWithNewLoginInDictionary, Kind::Single,
       keep(ok(R"({"realName":"张伟","sex":"男","isAttendance":"1","ktAccount":"zw_kt","userIcon":"http://h/i.png","operationCode":"0001"})")),
       {record({{&P::errorCode, "0"},
                {&P::realName, "张伟"},
                {&P::sex, "男"},
                {&P::isAttendance, "1"},
                {&P::ktAccount, "zw_kt"},
                {&P::userIcon, "http://h/i.png"}})},
       {{&P::errorCode, "0"}}},
      {"GetNumber 102", &A::AnalyticalDataWithGetNumberInDictionary, Kind::Single,
       keep(ok(R"({"msg":"验证码已发送"})")),
       {record({{&P::errorCode, "0"}, {&P::msg, "验证码已发送"}})},
       {{&P::errorCode, "0"}}},
      {"NewLoginOne 103", &A::AnalyticalDataWithNewLoginOneInDictionary, Kind::Single,
       keep(ok(R"({"realName":"张伟","ktAccount":"zw_kt","sex":"男","isAttendance":"0","userIcon":"x"})")),
       {record({{&P::errorCode, "0"}, {&P::realName, "张伟"}, {&P::ktAccount, "zw_kt"}, {&P::sex, "男"},
                {&P::isAttendance, "0"}})},
       {{&P::errorCode, "0"}}},
      {"Home 110", &A::AnalyticalDataWithHomeDictionary, Kind::Single,
       keep(ok(R"({"tipIcon":"tip.png","tipMessage":"记得打卡","userIcon":"me.png"})")),
       {record({{&P::tipIcon, "tip.png"}, {&P::tipMessage, "记得打卡"}, {&P::userIcon, "me.png"}})},
       {}},
      {"SDaka 120", &A::AnalyticalDataWithSDakaDictionary, Kind::Single,
       keep(ok(R"({"serverDate":"2026-01-05 08:52:31"})")),
       {record({{&P::serverDate, "2026-01-05 08:52:31"}})},
       {}},
      {"DaKaRecord 122", &A::AnalyticalDataWithDaKaRecordDictionary, Kind::List,
       keep(ok(R"([{"kaoqingTime":"2026-01-05","returnStauts":"正常"},{"kaoqingTime":"2026-01-02","returnStauts":"迟到"}])")),
       {record({{&P::kaoqingTime, "2026-01-05"}, {&P::returnStauts, "正常"}}),
        record({{&P::kaoqingTime, "2026-01-02"}, {&P::returnStauts, "迟到"}})},
       {}},
      {"Feedback 130", &A::AnalyticalDataWithFeedbackDictionary, Kind::AlwaysOne,
       keep(ok(R"({"ignored":"yes"})")),
       {record({{&P::errorCode, "0"}})},
       {}},
      {"upUserIcone 131", &A::AnalyticalDataWithupUserIconeDictionary, Kind::Single,
       keep(ok(R"({"userIcon":"http://h/new.png"})")),
       {record({{&P::upImage_userIcon, "http://h/new.png"}})},
       {}},
      {"upWorkCardIcon", &A::AnalyticalDataWithupWorkCardIconDictionary, Kind::Single,
       keep(ok(R"({"userIcon":"http://h/card.png"})")),
       {record({{&P::upImage_userIcon, "http://h/card.png"}})},
       {}},
      {"reviewUpdate 132", &A::AnalyticalDataWithreviewUpdateDictionary, Kind::Single,
       keep(ok(R"({"versionName":"3.3.0","forcedMark":"1","content":"修复已知问题"})")),
       {record({{&P::versionName, "3.3.0"}, {&P::forcedMark, "1"}, {&P::update_content, "修复已知问题"}})},
       {}},
      {"BindingFuLiJuan 140", &A::AnalyticalDataWithBindingFuLiJuanDictionary, Kind::AlwaysOne,
       keep(ok(R"({"ktAccount":"not read"})")),
       {record({{&P::errorCode, "0"}})},
       {}},
      {"checkBindingFuLiJuan 141", &A::AnalyticalDataWithcheckBindingFuLiJuanDictionary, Kind::Single,
       keep(ok(R"({"ktAccount":"zw_kt"})")),
       {record({{&P::errorCode, "0"}, {&P::ktAccount, "zw_kt"}})},
       {{&P::errorCode, "0"}}},
      {"getFuLiJuan 142", &A::AnalyticalDataWithgetFuLiJuanDictionary, Kind::Single,
       keep(ok(R"({"amount":"200"})")),
       {record({{&P::errorCode, "0"}, {&P::amount, "200"}})},
       {{&P::errorCode, "0"}}},
      {"balanceFuLiJuan 143", &A::AnalyticalDataWithbalanceFuLiJuanDictionary, Kind::Single,
       keep(ok(R"({"amount":86.5})")),
       {record({{&P::errorCode, "0"}, {&P::amount, "86.5"}})},
       {{&P::errorCode, "0"}}},
      {"addressList 150", &A::AnalyticalDataWithaddressListDictionary, Kind::List,
       keep(ok(R"([{"realName":"李娜","organizationName":"人力资源部","positionName":"主管","email":"l@x.cn","mobile":"138","userName":"lina","photoUrl":"p.png"}])")),
       {record({{&P::address_realName, "李娜"},
                {&P::address_organizationName, "人力资源部"},
                {&P::address_positionName, "主管"},
                {&P::address_email, "l@x.cn"},
                {&P::address_mobile, "138"},
                {&P::address_userName, "lina"},
                {&P::address_photoUrl, "p.png"}})},
       {}},
      {"InformaitonList 160", &A::AnalyticalDataWithInformaitonListDictionary, Kind::List,
       keep(ok(R"([{"iconUrl":"i.png","title":"放假通知","type":2,"typeName":"公告","messageKind":"1","date":"2025-12-28"}])")),
       {record({{&P::information_iconUrl, "i.png"},
                {&P::information_title, "放假通知"},
                {&P::information_type, "2"},
                {&P::information_typeName, "公告"},
                {&P::information_messageKind, "1"},
                {&P::information_date, "2025-12-28"}})},
       {}},
      {"NewsList 161", &A::AnalyticalDataWithNewsListDictionary, Kind::List,
       keep(R"({"errorCode":0,"totalpage":5,"content":[{"iconUrl":"n.png","title":"新闻","date":"2026-01-04","detailUrl":"http://h/1.html"}]})"),
       {record({{&P::newsList_iconUrl, "n.png"},
                {&P::newsList_title, "新闻"},
                {&P::newsList_date, "2026-01-04"},
                {&P::newsList_detailUrl, "http://h/1.html"},
                {&P::newsList_totalpage, "5"}})},
       {}},
      {"DaKaTime 1007", &A::AnalyticalDataWithDaKaTimeInDictionary, Kind::Single,
       keep(ok(R"({"sbsj":"09:00:00","xbsj":"18:00:00"})")),
       {record({{&P::sbsj, "09:00:00"}, {&P::xbsj, "18:00:00"}})},
       {}},
  };
}

}  // namespace

// Readable failures: the fields that are set.
void PrintTo(const Parameter& p, std::ostream* os) {
  *os << "{";
  // googletest finds PrintTo through the namespace of Parameter, so it stands outside the unnamed
  // one. Nil fields are skipped, and a record with only a code prints as { errorCode="0" }.
  for (const auto& f : kFields)
    if (p.*f.field) *os << " " << f.name << "=\"" << *(p.*f.field) << "\"";
  *os << " }";
}

// Compares the complete list of records, so a missing record, a wrong order and a stray field all
// fail.
TEST(AnalyticalData, ValidRepliesFillExactlyTheFieldsOfTheirEndpoint) {
  const AnalyticalData an;
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // row.parse is a pointer to a member function, hence the .* call on the one parser object.
    const Result result = (an.*row.parse)(json(row.valid));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, row.expected);
  }
}

TEST(AnalyticalData, TheErrorEnvelopeGivesOneRecordWithCodeAndMessageOnly) {
  const AnalyticalData an;
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // The valid reply's content stays in place: an error reads none of it.
    Value reply = json(row.valid);
    // Only the code and message are replaced, and everything else remains as in a success. A
    // parser that looked at content before testing the code would give itself away with a filled
    // field.
    reply.set("errorCode", "1");
    reply.set("errorMsg", "账号或密码错误");
    const Result result = (an.*row.parse)(reply);
    ASSERT_TRUE(result.has_value());
    Parameter expected = record({{&Parameter::errorCode, "1"}, {&Parameter::errorMsg, "账号或密码错误"}});
    // The one exception: this parser takes operationCode from content on an error too, and its
    // sample reply holds "0001".
    if (row.parse == &AnalyticalData::AnalyticalDataWithNewLoginInDictionary) expected.operationCode = "0001";
    // List parsers must also give a single record here. DaKaRecord 122, for instance, has two
    // elements in its content but returns one record with the error.
    EXPECT_EQ(*result, std::vector<Parameter>{expected});
  }
}

// Empty content is still a valid reply, so the result must be present; nil is kept for replies
// that are not envelopes.
TEST(AnalyticalData, EmptyContentGivesEmptyFieldsOrAnEmptyList) {
  const AnalyticalData an;
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // The kind decides which empty form fits: a list parser gets an empty array, the others an
    // empty object.
    const char* empty = row.kind == Kind::List ? R"({"errorCode":0,"content":[]})" : R"({"errorCode":0,"content":{}})";
    const Result result = (an.*row.parse)(json(empty));
    ASSERT_TRUE(result.has_value());
    if (row.kind == Kind::List) {
      // No elements means no records, not one blank record.
      EXPECT_TRUE(result->empty());
    } else if (row.kind == Kind::AlwaysOne) {
      // The code is sent as the number 0 and expected as the text "0".
      EXPECT_EQ(*result, std::vector<Parameter>{record({{&Parameter::errorCode, "0"}})});
    } else {
      // For parsers that do not copy errorCode, emptyContent is empty and the expected record is
      // nil throughout.
      EXPECT_EQ(*result, std::vector<Parameter>{record(row.emptyContent)});
    }
  }
}

TEST(AnalyticalData, RepliesThatAreNotEnvelopesGiveNilForEveryParser) {
  const AnalyticalData an;
  // An envelope is an object with at least one entry. The list and the text both contain something
  // that looks like an envelope but are not objects themselves, so they have to be turned down as
  // well.
  const Value notEnvelopes[] = {
      Value(),                            // not JSON
      Value::dictionary(),                // {}
      json(R"([{"errorCode":0}])"),       // a list
      Value("{\"errorCode\":0}"),         // a text
      Value(0),                           // a number
      Value::null,                        // null
  };
  // Built once and reused, since each call of rows() would add its fixture texts to the static
  // store again.
  const auto all = rows();
  for (const Row& row : all) {
    for (const Value& reply : notEnvelopes) {
      SCOPED_TRACE(std::string(row.name) + " of " + reply.toJSON());
      EXPECT_FALSE((an.*row.parse)(reply).has_value());
    }
  }
  // DakaDictionary is not in the table (special rule below) but follows this too.
  for (const Value& reply : notEnvelopes) EXPECT_FALSE(an.AnalyticalDataWithDakaDictionary(reply).has_value());
}

// Runs each parser over each reply, including replies shaped for another kind of parser, and
// expects blank records instead of a failure.
TEST(AnalyticalData, ValuesOfTheWrongTypeReadAsAbsentAndNeverBreakAParser) {
  const AnalyticalData an;
  // content of the wrong kind for the parser, fields holding containers or null.
  const char* replies[] = {
      R"({"errorCode":0,"content":"oops"})",
      R"({"errorCode":0,"content":17})",
      R"({"errorCode":0,"content":null})",
      R"({"errorCode":0,"content":[1,"two",null,[3]]})",
      R"({"errorCode":0,"errorMsg":[],"totalpage":{},"content":{"randomToken":[],"randomNum":{},"realName":null,"amount":["1"],"userIcon":{"a":1},"content":[],"serverDate":null,"sbsj":[],"msg":{}}})",
      R"({"errorCode":"abc","content":{}})",
  };
  for (const Row& row : rows()) {
    for (const char* text : replies) {
      SCOPED_TRACE(std::string(row.name) + " of " + text);
      const Value reply = json(text);
      const Result result = (an.*row.parse)(reply);
      // None of these replies counts as an error, as "abc" reads as 0. NewLogin's rule of
      // returning nil for content that is not an object applies to errors only, so it gives a
      // record here like the others.
      ASSERT_TRUE(result.has_value()) << "an envelope with entries gives records";
      // Only the fourth reply holds an array. Its elements 1, "two", null and [3] must give four
      // blank records, while the other replies give a list parser none.
      const bool contentIsList = reply["content"].isArray();
      if (row.kind == Kind::List) {
        // One record per element; elements that are not objects give empty records.
        ASSERT_EQ(result->size(), contentIsList ? reply["content"].count() : 0u);
        for (const Parameter& p : *result) {
          // The total page is copied over from the result, so this comparison leaves it out and
          // looks at the fields taken from the element.
          Parameter bare;
          bare.newsList_totalpage = p.newsList_totalpage;  // top level, not from the element
          EXPECT_EQ(p, bare);
        }
      } else {
        ASSERT_EQ(result->size(), 1u);
        Parameter bare;
        // Copied from the result for the same reason: a parser may carry over "abc" or "0" or
        // leave the field nil, and this test accepts each. The remaining fields must be nil.
        bare.errorCode = result->front().errorCode;  // the top level, when the parser copies it
        EXPECT_EQ(result->front(), bare) << "no field holds a container or null";
      }
    }
  }
}

// A reply is an error when its errorCode, read as an integer, is not zero. The sign and the JSON
// type do not matter, so "1", 1, "-2" and 1.0 are errors; a missing code, null and text without a
// number read as 0 and count as success.
TEST(AnalyticalData, TheErrorTestReadsErrorCodeAsAnInteger) {
  const AnalyticalData an;
  struct Case {
    const char* reply;
    bool error;
  } cases[] = {
      {R"({"errorCode":"1","errorMsg":"x","content":{"randomToken":"t"}})", true},
      {R"({"errorCode":1,"errorMsg":"x","content":{"randomToken":"t"}})", true},
      {R"({"errorCode":"-2","errorMsg":"x","content":{"randomToken":"t"}})", true},
      {R"({"errorCode":1.0,"errorMsg":"x","content":{"randomToken":"t"}})", true},
      {R"({"errorCode":"0","content":{"randomToken":"t"}})", false},
      {R"({"errorCode":0,"content":{"randomToken":"t"}})", false},
      {R"({"content":{"randomToken":"t"}})", false},  // missing reads 0
      {R"({"errorCode":"abc","content":{"randomToken":"t"}})", false},
      {R"({"errorCode":null,"content":{"randomToken":"t"}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const Result result = an.AnalyticalDataWithTokenInDictionary(json(c.reply));
    // The size is checked together with the presence, so front() below has a record to return.
    ASSERT_TRUE(result && result->size() == 1);
    // The token is in every reply, so its absence from the record shows that the error branch was
    // taken. errorMsg works the other way round and is set on an error only.
    EXPECT_EQ(result->front().randomToken.has_value(), !c.error);
    EXPECT_EQ(result->front().errorMsg.has_value(), c.error);
  }
}

// Fields are text whatever type the reply uses: the number 0 becomes "0", true becomes "1" and
// 12.25 becomes "12.25". A zero must not be mistaken for an absent value.
TEST(AnalyticalData, NumbersAndBoolsBecomeTheirText) {
  const AnalyticalData an;
  const Result result = an.AnalyticalDataWithNewLoginInDictionary(
      json(R"({"errorCode":0,"content":{"realName":"张伟","sex":"男","isAttendance":0,"ktAccount":true,"userIcon":12.25}})"));
  ASSERT_TRUE(result && result->size() == 1);
  EXPECT_EQ(result->front().errorCode, "0");
  EXPECT_EQ(result->front().isAttendance, "0");
  EXPECT_EQ(result->front().ktAccount, "1");
  EXPECT_EQ(result->front().userIcon, "12.25");
}

// On an error this parser still looks into content for operationCode, so content that is null,
// missing or an array gives nil instead of an error record. A caller then gets neither code nor
// message.
TEST(AnalyticalData, NewLoginOnAnErrorNeedsContentToBeAnObject) {
  const AnalyticalData an;
  EXPECT_FALSE(an.AnalyticalDataWithNewLoginInDictionary(json(R"({"errorCode":1,"content":null})")));
  EXPECT_FALSE(an.AnalyticalDataWithNewLoginInDictionary(json(R"({"errorCode":1,"errorMsg":"m"})")));
  EXPECT_FALSE(an.AnalyticalDataWithNewLoginInDictionary(json(R"({"errorCode":1,"content":["0001"]})")));

  // operationCode is the only entry taken from content on an error; realName beside it must stay
  // nil.
  auto sms = an.AnalyticalDataWithNewLoginInDictionary(
      json(R"({"errorCode":1,"errorMsg":"m","content":{"operationCode":"0001","realName":"not read"}})"));
  ASSERT_TRUE(sms);
  EXPECT_EQ(*sms, std::vector<Parameter>{record(
                      {{&Parameter::operationCode, "0001"}, {&Parameter::errorCode, "1"}, {&Parameter::errorMsg, "m"}})});

  // An empty object is enough: the error record is returned and operationCode simply stays nil.
  auto bare = an.AnalyticalDataWithNewLoginInDictionary(json(R"({"errorCode":"2","errorMsg":"m","content":{}})"));
  ASSERT_TRUE(bare);
  EXPECT_EQ(*bare, std::vector<Parameter>{record({{&Parameter::errorCode, "2"}, {&Parameter::errorMsg, "m"}})});
}

// This parser departs from the rule of the table, where empty content gives blank fields: without
// entries in content it falls back to a record of code and message, even on success.
TEST(AnalyticalData, DakaGivesTheErrorRecordAlsoWhenContentHasNoEntries) {
  const AnalyticalData an;
  // The first case has entries and gives the date alone, without a code. The next three are
  // successes whose content is empty, missing or a text; each gives the code, and the message if
  // there is one. The last is a true error, whose currentDate is not read.
  struct Case {
    const char* reply;
    std::vector<Parameter> expected;
  } cases[] = {
      {R"({"errorCode":0,"content":{"currentDate":"2026-01-05 08:52:31"}})",
       {record({{&Parameter::currentDate, "2026-01-05 08:52:31"}})}},
      {R"({"errorCode":0,"content":{}})", {record({{&Parameter::errorCode, "0"}})}},
      {R"({"errorCode":0,"errorMsg":"没有内容"})", {record({{&Parameter::errorCode, "0"}, {&Parameter::errorMsg, "没有内容"}})}},
      {R"({"errorCode":"0","content":"2026"})", {record({{&Parameter::errorCode, "0"}})}},
      {R"({"errorCode":"3","errorMsg":"不在打卡范围","content":{"currentDate":"x"}})",
       {record({{&Parameter::errorCode, "3"}, {&Parameter::errorMsg, "不在打卡范围"}})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    auto result = an.AnalyticalDataWithDakaDictionary(json(c.reply));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.expected);
  }
}

TEST(AnalyticalData, AlwaysOneRecordParsersCopyErrorMsgOnlyOnAnError) {
  const AnalyticalData an;
  // Both parsers share one rule, so the same two replies go through each. Neither reply has any
  // content, which these parsers do not need.
  for (Parse parse : {&AnalyticalData::AnalyticalDataWithFeedbackDictionary,
                      &AnalyticalData::AnalyticalDataWithBindingFuLiJuanDictionary}) {
    // A success drops its message, even a filled one such as this.
    auto ok = (an.*parse)(json(R"({"errorCode":0,"errorMsg":"提交成功"})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, std::vector<Parameter>{record({{&Parameter::errorCode, "0"}})});
    // A missing code reads as 0 and so as success: the message is dropped, and with no code to
    // copy the record is blank.
    auto bare = (an.*parse)(json(R"({"errorMsg":"无代码"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(*bare, std::vector<Parameter>{Parameter{}});
  }
}

// The page count stands beside content in the reply, not inside its elements. Each record gets a
// copy, so it can be read from whichever record is at hand.
TEST(AnalyticalData, ANewsListCarriesTheTotalPageInEveryRecord) {
  const AnalyticalData an;
  auto result = an.AnalyticalDataWithNewsListDictionary(json(
      R"({"errorCode":"0","totalpage":5,"content":[{"title":"一"},{"title":"二"},{"title":"三","iconUrl":""}]})"));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->size(), 3u);
  const char* titles[] = {"一", "二", "三"};
  for (std::size_t i = 0; i < 3; ++i) {
    // Titles are compared by position, so the records have to keep the order of the elements.
    EXPECT_EQ((*result)[i].newsList_title, titles[i]);
    EXPECT_EQ((*result)[i].newsList_totalpage, "5");
  }
  // An empty text is a value and is kept as "", while an entry that is absent leaves the field
  // nil.
  EXPECT_EQ((*result)[2].newsList_iconUrl, "");
  EXPECT_EQ((*result)[0].newsList_iconUrl, std::nullopt);
}
