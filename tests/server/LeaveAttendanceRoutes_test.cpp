// The leave and attendance routes of the loopback server: working days,
// applications kept or refused, sealed picture uploads served back, the
// dictionaries, the demo months and malformed application bodies.
#include <gtest/gtest.h>

#include <new>

#include "server/CompanyServices.h"
#include "server/leave/LeaveService.h"
#include "tests/server/ServerTestSupport.h"

namespace {

using kit::Value;
using servertest::jsonOf;

class LeaveRoutesTest : public servertest::LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    loopback::ServerOptions options;
    options.https = false;
    return options;  // the repository's demo data
  }
  void SetUp() override {
    LoopbackServerTest::SetUp();
    loopback::installCompanyServices(*server);
  }
  Value ask(const std::string& name, const std::string& pairs) { return jsonOf(postSealed(name, pairs, fetchToken())); }
  std::string lastReason(const std::string& name) { return server->requests().last(name)->reason; }
};

TEST_F(LeaveRoutesTest, WorkingDaysCountWeekdaysAndFamilyLeaveEveryDay) {
  const struct {
    const char* pairs;
    const char* days;
  } cases[] = {
      {"startDate=2026-01-05&endDate=2026-01-09&vatType=年假", "5"},   // Monday to Friday
      {"startDate=2026-01-09&endDate=2026-01-12&vatType=年假", "2"},   // over a weekend
      {"startDate=2026-01-10&endDate=2026-01-11&vatType=调休", "0"},   // a weekend only
      {"startDate=2026-01-09&endDate=2026-01-12&vatType=婚假", "4"},   // calendar days
      {"startDate=2026-01-07&endDate=2026-01-07&vatType=产检假", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pairs);
    const Value reply = ask("hr/getVatDay", c.pairs);
    EXPECT_EQ(reply["errorCode"], Value("0"));
    EXPECT_EQ(reply["content"]["days"], Value(c.days));
  }
  EXPECT_EQ(ask("hr/getVatDay", "startDate=2026-01-09&endDate=2026-01-05&vatType=年假")["errorMsg"],
            Value("结束日期不能小于开始日期"));
  EXPECT_EQ(ask("hr/getVatDay", "startDate=2026-02-30&endDate=2026-03-01&vatType=年假")["errorMsg"], Value("日期格式不正确"));
}

TEST_F(LeaveRoutesTest, ApplicationsAreKeptOnlyWhenWellFormed) {
  const std::string good = "userName=alice&vatType=调休&holidayUnit=01&startDate=2026-01-05&endDate=2026-01-05&vatReason=&vatTime=1.5";
  EXPECT_EQ(ask("hr/submitVatApply", good)["errorMsg"], Value("申请成功")) << lastReason("hr/submitVatApply");
  const struct {
    std::string pairs;
    const char* reason;
  } refused[] = {
      {"vatType=调休&holidayUnit=01&startDate=2026-01-05&endDate=2026-01-05&vatReason=选填&vatTime=1", "placeholder"},
      {"vatType=调休&holidayUnit=03&startDate=2026-01-05&endDate=2026-01-05&vatReason=&vatTime=1", "holidayUnit"},
      {"vatType=调休&holidayUnit=01&startDate=2026-01-05&endDate=2026-01-05&vatReason=&vatTime=9", "vatTime"},
      {"vatType=调休&holidayUnit=02&startDate=2026-01-06&endDate=2026-01-05&vatReason=&vatTime=1", "ordered"},
      {"vatType=探亲假&holidayUnit=02&startDate=2026-01-05&endDate=2026-01-05&vatReason=&vatTime=1", "vatType"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.pairs);
    EXPECT_EQ(ask("hr/submitVatApply", c.pairs)["errorCode"], Value("1"));
    EXPECT_NE(lastReason("hr/submitVatApply").find(c.reason), std::string::npos) << lastReason("hr/submitVatApply");
  }
  EXPECT_EQ(ask("hr/submitVatApply", "vatType=哺乳假&vatReason=&babyBirthday=2025-10-01")["errorMsg"], Value("申请成功"))
      << "nursing leave carries no dates or duration";
  const Value kept = loopback::LeaveService::applicationsOf(*server, "alice");
  ASSERT_EQ(kept.count(), 2u);
  EXPECT_EQ(kept[0]["vatTime"], Value("1.5"));
  EXPECT_EQ(kept[1]["vatType"], Value("哺乳假"));
}

TEST_F(LeaveRoutesTest, AServerMadeWhereAnEarlierOneWasKeepsNoneOfItsApplications) {
  const std::string good = "userName=alice&vatType=调休&holidayUnit=01&startDate=2026-01-05&endDate=2026-01-05&vatReason=&vatTime=1.5";
  ASSERT_EQ(ask("hr/submitVatApply", good)["errorMsg"], Value("申请成功")) << lastReason("hr/submitVatApply");
  ASSERT_EQ(loopback::LeaveService::applicationsOf(*server, "alice").count(), 1u);
  // The next server takes the same place in memory, as the next test's of
  // one process may.
  loopback::Server* place = server.get();
  place->stop();
  place->~Server();
  new (place) loopback::Server(options());
  loopback::installCompanyServices(*server);
  EXPECT_EQ(loopback::LeaveService::applicationsOf(*server, "alice").count(), 0u);
}

TEST_F(LeaveRoutesTest, ASealedPictureIsKeptAndServedBackOnce) {
  auto upload = [&](const std::string& token, const std::string& bytes) {
    const std::string plain = "fileType=02&token=" + token;
    httplib::MultipartFormDataItems items = {
        {"checksum", servertest::percentEncode(kit::Digest::md5Hex(plain)), "", ""},
        {"encrypt", servertest::desBase64(plain, app.sessionKey), "", ""},
        {"file", bytes, "1.png", "image/png"},
    };
    return client().Post("/kloMobile/common/upload?", app.headers(), items);
  };
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "demo picture";
  const std::string token = fetchToken();
  const Value reply = jsonOf(upload(token, jpeg));
  ASSERT_EQ(reply["errorCode"], Value("0")) << server->requests().last("common/upload")->reason;
  const std::string url = reply["content"]["url"].asString();
  ASSERT_NE(url.find("/upload/attachments/"), std::string::npos);
  auto served = client().Get(url.substr(url.find("/upload/")).c_str());
  ASSERT_TRUE(served);
  EXPECT_EQ(served->body, jpeg);

  EXPECT_EQ(jsonOf(upload(token, jpeg))["errorCode"], Value("1")) << "a token seals one upload";
  EXPECT_EQ(jsonOf(upload(fetchToken(), "PNG?"))["errorCode"], Value("1")) << "the picture is sent as JPEG";
  EXPECT_EQ(client().Get("/upload/attachments/99.jpg")->status, 404);
}

TEST_F(LeaveRoutesTest, DictionariesAndDemoMonthsAnswerWhatIsAsked) {
  const Value types = ask("getDictValueList", "dictTypeId=hr_vatType")["content"]["dictValueList"];
  ASSERT_TRUE(types.isArray());
  for (const char* needed : {"调休", "年假", "婚假", "产检假", "哺乳假"}) {
    bool found = false;
    for (const Value& t : types.asArray()) found = found || t.asString() == needed;
    EXPECT_TRUE(found) << needed;
  }
  EXPECT_EQ(ask("getDictValueList", "dictTypeId=hr_none")["errorCode"], Value("1"));

  const Value february = ask("calendarDate", "date=2026-2")["content"];
  EXPECT_EQ(february, Value::dictionary({{"dateDay", "2026-02-01"}, {"manyDaysInMonth", "28"}, {"dateDayOfWeek", "1"},
                                         {"showMaxMonth", "2"}}));
  EXPECT_EQ(ask("calendarDate", "date=2026-13")["errorMsg"], Value("日期格式不正确"));

  // A save whose body is not the list it should be keeps nothing.
  EXPECT_EQ(ask("hr/saveOvertimeList", "overtTimeInfo={\"overTimeList\":[{\"baseDate\":\"2026-01-05\",\"applyHours\":\"0.3\"}]}")
                ["errorCode"],
            Value("1"));
  EXPECT_EQ(ask("hr/saveUnusualAtdList", "unusualAtdInfo=[1,2]")["errorCode"], Value("1"));
  EXPECT_EQ(ask("hr/getOvertimeList", "")["content"]["overTimeList"], Value::array());
}

}  // namespace
