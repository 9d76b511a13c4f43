#include <gtest/gtest.h>

#include "LoginSdkTestSupport.h"
#include "crypto/Base64.h"

namespace {

using namespace loginsdktest;

class AccountServiceStandIn : public LoginSdkTest {
 protected:
  loopback::RecordedRequest post(const std::string& path, const std::string& body) {
    kit::HttpRequest request(kit::HttpMethod::Post, server->baseUrl(loopback::ListenerKind::Outer) + path);
    request.setBody(kit::bytesOf(body), "application/x-www-form-urlencoded; charset=utf-8");
    const kit::HttpResponse response = kit::HttpClient::shared().sendSynchronous(request);
    EXPECT_EQ(response.statusCode, 400);
    auto last = server->requests().last();
    return last ? *last : loopback::RecordedRequest();
  }
};

TEST_F(AccountServiceStandIn, RefusesBodiesThatDoNotOpen) {
  const kit::Bytes key = kit::bytesOf("0123456789abcdef");
  kit::Bytes keyAndJunk = key;
  keyAndJunk.insert(keyAndJunk.end(), 16, 0x5A);
  const std::pair<std::string, std::string> cases[] = {
      {"not Base64 %%%", "body is not Base64 text"},
      {kit::Base64::encode(kit::bytesOf("short")), "body is shorter than its key"},
      {kit::Base64::encode(keyAndJunk), "body does not decrypt under the key in front of it"},
  };
  for (const auto& [body, reason] : cases) {
    const auto record = post("/applogin_v2", body);
    EXPECT_TRUE(record.refused) << body;
    EXPECT_EQ(record.reason, reason) << body;
  }
  // A report whose packet is cut inside its header.
  const auto report = post("/login_report", kit::Base64::encode(kit::Bytes(20, 0)));
  EXPECT_TRUE(report.refused);
  EXPECT_EQ(report.reason, "packet of 20 bytes is shorter than its header");
}

}  // namespace
