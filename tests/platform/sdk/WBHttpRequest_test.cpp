// The Weibo SDK's open-API request against the loopback server: the
// parameters in the address, any reply handed over as data, and no reply
// as an error.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/Sandbox.h"
#include "net/HttpClient.h"
#include "sdk/WBHttpRequest.h"
#include "server/Server.h"
#include "testing/AppHarness.h"

namespace {

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

class Listener : public kit::WBHttpRequestDelegate {
 public:
  void request_didFailWithError(kit::WBHttpRequest& request, const kit::HttpError& error) override {
    failure = error;
    // The request is only lent for the length of the call, so its tag is copied here.
    tag = request.tag();
  }
  void request_didFinishLoadingWithDataResult(kit::WBHttpRequest& request, const kit::Bytes& data) override {
    body = kit::textOf(data);
    tag = request.tag();
  }
  // Optional, so that an empty reply can be told from no reply at all.
  std::optional<std::string> body;
  std::optional<kit::HttpError> failure;
  std::string tag;
};

class WBHttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loopback::ServerOptions options;
    options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
    server = std::make_unique<loopback::Server>(options);
    // Answers with status 400 and an error body, to show that a bad status alone does not make the
    // request fail.
    server->route("GET", "/2/echo", [](const loopback::HttpRequest& request, loopback::RecordedRequest&) {
      return loopback::Reply::text("{\"error_code\":21301}", "application/json", 400);
    });
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // server.
    ASSERT_TRUE(server->start(&error)) << error;
    // The server has its own certificate. Without naming it here the HTTPS request would fail
    // before reaching the route.
    kit::HttpClient::setDefaultTrust(kit::TlsTrust::caFile(server->certificatePath()));
    listener = std::make_shared<Listener>();
  }
  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<Listener> listener;
};

TEST_F(WBHttpRequestTest, ParametersGoInTheAddressAndAnyReplyIsData) {
  const std::string url = server->baseUrl(loopback::ListenerKind::Https) + "/2/echo";
  kit::WBHttpRequest::requestWithURL_httpMethod_params_delegate_withTag(
      url, "GET", kit::Value::dictionary({{"access_token", "a b"}, {"uid", "42"}}), listener, "getUserInfo");
  // Waits for either outcome, so a failure ends the wait at once and shows up in the checks below.
  ASSERT_TRUE(harness().pumpUntil([&] { return listener->body || listener->failure; }));
  EXPECT_EQ(listener->body, "{\"error_code\":21301}") << "a 400 reply is passed on as it comes";
  EXPECT_EQ(listener->tag, "getUserInfo");
  auto record = server->requests().last();
  ASSERT_TRUE(record);
  // The space in "a b" must arrive as %20, not as a plus sign.
  EXPECT_EQ(record->query, "access_token=a%20b&uid=42");
}

TEST_F(WBHttpRequestTest, NoReplyIsAnError) {
  // The address is taken while the listener is open. Stopping it afterwards leaves an address
  // where nobody answers.
  const std::string url = server->baseUrl(loopback::ListenerKind::Outer) + "/2/echo";
  server->stopListener(loopback::ListenerKind::Outer);
  kit::WBHttpRequest::requestWithURL_httpMethod_params_delegate_withTag(url, "GET", kit::Value::dictionary(), listener,
                                                                        "getUserInfo");
  ASSERT_TRUE(harness().pumpUntil([&] { return listener->body || listener->failure; }));
  ASSERT_TRUE(listener->failure);
  EXPECT_FALSE(listener->body);
}

}  // namespace
