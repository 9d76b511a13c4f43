// Routes added beside the mobile-office API, as later services add theirs.
#include "ServerTestSupport.h"

namespace {

using loopback::HttpRequest;
using loopback::RecordedRequest;
using loopback::Reply;
using servertest::jsonOf;
using servertest::LoopbackServerTest;

TEST_F(LoopbackServerTest, ARawRouteSeesTheRequestAsSentAndFillsTheRecord) {
  server->route("POST", "/servlet/(\\w+)", [](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "servlet." + request.captures.at(0);
    record.details = kit::Value::dictionary({{"length", static_cast<int>(request.body.size())}});
    return Reply::text("took " + request.captures.at(0) + " " + request.query);
  });
  const std::string body =
      "--AaB03x\r\nContent-Disposition: form-data; name=\"userName\"\r\n\r\nalice\r\n"
      "--AaB03x\r\nContent-Disposition: form-data; name=\"file\"; filename=\"icon.png\"\r\n"
      "Content-Type: image/png\r\n\r\n\x89PNG\r\n\x1a\n\x00\x01\r\n--AaB03x--";
  const std::string raw(body.data(), body.size() + 0);
  auto c = client();
  auto result = c.Post("/servlet/userImageUpload?", raw, "multipart/form-data; boundary=AaB03x");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "took userImageUpload ");
  auto record = server->requests().last("servlet.userImageUpload");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->body, raw);
  EXPECT_EQ(record->header("Content-Type"), "multipart/form-data; boundary=AaB03x");
  EXPECT_EQ(record->details["length"].asInteger(), static_cast<std::int64_t>(raw.size()));
  EXPECT_FALSE(record->refused);
}

TEST_F(LoopbackServerTest, ACompressedBodyReachesTheRouteUntouched) {
  server->route("*", "/collector/report", [](const HttpRequest&, RecordedRequest& record) {
    record.messageName = "report";
    return Reply::text("ok");
  });
  const std::string notReallyGzip("\x1f\x8b\x08\x00junk", 8);
  httplib::Headers headers{{"Content-Encoding", "gzip"}};
  auto c = client();
  auto result = c.Put("/collector/report", headers, notReallyGzip, "application/octet-stream");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "ok");
  auto record = server->requests().last("report");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->method, "PUT");
  EXPECT_EQ(record->body, notReallyGzip);
  EXPECT_EQ(record->header("Content-Encoding"), "gzip");
}

TEST_F(LoopbackServerTest, ANewerRouteTakesOverOneMessageOfTheApi) {
  server->route("POST", "/kloMobile/getRandomNum", [](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "getRandomNum";
    return Reply::success(kit::Value::dictionary({{"randomNum", "abc"}}));
  });
  auto c = client();
  auto taken = c.Post("/kloMobile/getRandomNum?", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(taken);
  EXPECT_EQ(jsonOf(taken)["content"]["randomNum"].asString(), "abc");

  // The other names still go through the sealed API, which wants the identity headers.
  auto other = c.Post("/kloMobile/unionLogin1?", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(other);
  EXPECT_EQ(jsonOf(other)["errorMsg"].asString(), "missing identity header \"deviceID\"");
}

TEST_F(LoopbackServerTest, AFailingRouteAndAMissingRouteAnswerErrors) {
  server->route("GET", "/boom",
                [](const HttpRequest&, RecordedRequest&) -> Reply { throw std::runtime_error("route fell over"); });
  auto c = client();
  auto boom = c.Get("/boom");
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->status, 500);
  EXPECT_EQ(jsonOf(boom)["errorMsg"].asString(), "internal error: route fell over");

  auto missing = c.Delete("/nowhere");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(jsonOf(missing)["errorMsg"].asString(), "no route for DELETE /nowhere");

  auto records = server->requests().all();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].refused);
  EXPECT_EQ(records[1].reason, "no route for DELETE /nowhere");
  EXPECT_EQ(fetchToken().size(), 32u);
}

}  // namespace
