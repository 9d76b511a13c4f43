// The settings messages on the loopback server: the release on offer for
// the iPhone, and feedback that must name its sender and say something.
#include <string>

#include "ServerTestSupport.h"
#include "server/numbered/NumberedRequests.h"
#include "server/profile/SettingsService.h"

using kit::Value;
using loopback::SettingsService;
using servertest::jsonOf;

namespace {

// Installs the numbered requests and the settings service on a loopback server, posts sealed
// messages to it and checks the JSON replies. Both tests go through post, which fetches a token
// for each message, records a failure when no reply comes and hands the parsed reply back for its
// errorCode, errorMsg or content.
class SettingsServer : public servertest::LoopbackServerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because both installs dereference the server pointer.
    LoopbackServerTest::SetUp();
    loopback::NumberedRequests::install(*server);
    SettingsService::install(*server);
  }
  loopback::ServerOptions options() override {
    loopback::ServerOptions options;
    options.dataFolder = loopback::ServerOptions::defaultDataFolder();
    return options;
  }
  Value post(const std::string& name, const std::string& pairs) {
    auto reply = postSealed(name, pairs, fetchToken());
    EXPECT_TRUE(reply);
    return jsonOf(reply);
  }
};

TEST_F(SettingsServer, TheIPhoneIsOfferedTheDemoReleaseAndOtherClientsAreRefused) {
  const Value offer = post("version", "type=iphone");
  EXPECT_EQ(offer["errorCode"], Value("0"));
  EXPECT_FALSE(offer["content"]["versionName"].asString().empty());
  EXPECT_EQ(post("version", "type=android")["errorMsg"], Value(SettingsService::kWrongType));
}

TEST_F(SettingsServer, FeedbackNeedsItsSenderAndAText) {
  struct Case {
    std::string pairs;
    const char* errorMsg;  // null: taken
  };
  // An empty content and a missing one get the same refusal. The last row has a text but a
  // userName other than app.userName, so what is refused there is the sender.
  const Case cases[] = {
      {"userName=" + app.userName + "&content=%E5%BE%88%E5%A5%BD%E7%94%A8&systemType=iOS", nullptr},
      {"userName=" + app.userName + "&content=&systemType=iOS", SettingsService::kEmptyFeedback},
      {"userName=" + app.userName + "&systemType=iOS", SettingsService::kEmptyFeedback},
      {"userName=mallory&content=%E5%A5%BD&systemType=iOS", SettingsService::kNotTheSender},
  };
  for (const Case& c : cases) {
    const Value reply = post("opinionFeedback", c.pairs);
    if (c.errorMsg)
      EXPECT_EQ(reply["errorMsg"], Value(c.errorMsg)) << c.pairs;
    else
      EXPECT_EQ(reply["errorCode"], Value("0")) << c.pairs;
  }
}

}  // namespace
