// Sealing parameter texts and the identity headers, checked against vectors
// made outside this code base (openssl enc -des-ecb, md5sum) and against the
// loopback server, which opens them with its own code.
#include <string>
#include <vector>

#include "core/DesEncryption.h"
#include "core/PublicMethods.h"
#include "crypto/Digest.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

TEST(PublicMethodsSealing, SealsKnownVectors) {
  struct Case {
    const char* sessionKey;
    const char* parameters;
    const char* token;
    const char* sealed;
  };
  const Case cases[] = {
      // a=1 with token t: the cipher and the checksum are both over "a=1&token=t".
      {"KTLOmob2014", "a=1", "t",
       "encrypt=8fyLChmP%2FYMefPz8XWP7Wg%3D%3D&checksum=346e24edfa88664dde4c25a114c60a55"},
      // "+", "/" and "=" of the Base64 show as %2B, %2F and %3D.
      {"k3y0fAlice", "a=42", "t",
       "encrypt=lAEd%2Bh0m%2B%2FU0BT8y10x3OA%3D%3D&checksum=35b38e151b6470fdfc6ad97943556f8b"},
      // No parameters: only "&token=t" is sealed.
      {"k3y0fAlice", "", "t", "encrypt=fcGNJ5dcGPuryr4CPf%2FGKA%3D%3D&checksum=01597491675a165aa77ace696f2e66a2"},
      // A session key shorter than 8 bytes is filled with zero bytes.
      {"abc", "a=1", "t", "encrypt=lztoAbS9iR39jJNOHCICkA%3D%3D&checksum=346e24edfa88664dde4c25a114c60a55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sealed);
    defaults().setObject_forKey(kit::Value(c.sessionKey), "randomNum");
    EXPECT_EQ(PublicMethods::DESAndMD5_token(c.parameters, c.token), c.sealed);
  }
}

// Whole sealed texts, pinned by their length and MD5: the form as the
// server receives it must never change while the sealing path is reworked.
TEST(PublicMethodsSealing, SealsLongAndUnusualTextsToPinnedBytes) {
  std::string chinese;
  for (int i = 0; i < 28; ++i) chinese += "city=上海&note=a+b/c=d&x=~-._ !*'()&";
  struct Case {
    const char* what;
    std::string sessionKey;
    std::string parameters;
    std::string token;
    std::size_t length;
    const char* md5;
  };
  const Case cases[] = {
      {"a 1 KiB form", "k3y0fAlice", "userName=alice&memo=" + std::string(1004, 'm'), "0123456789abcdef", 1456,
       "348aa401c464267068f809d3d575b770"},
      {"Chinese text and every kind of reserved character", "k3y0fAlice", chinese, "0123456789abcdef", 1642,
       "75d9021d5e8a829abc677f11ef39945e"},
      // Bad bytes, surrogates, overlong and cut-off sequences are dropped
      // before both the cipher and the checksum; "é" stays.
      {"ill-formed UTF-8", "k3y0fAlice", "a=\xff\xfe&b=\xc3\x28&c=\xed\xa0\x80&d=\xe0\x80\xaf&ok=\xc3\xa9&end=\xe4\xb8", "t",
       100, "be189b2dd0c921872b7333297a846e14"},
      {"a session key past 8 bytes is cut", "k3y0fAliceAndMore", "a=1", "t", 78, "39f6b7c121a71504da7bfccac4e5a3cd"},
      {"a session key of non-ASCII bytes", "密钥", "a=1", "t", 78, "e8aa2f9035bc1e08a683dc181fbb0d25"},
      {"a text of whole blocks gets a whole block of padding", "k3y0fAlice", "abcdefghi", "12345678", 104,
       "dae22c202f28a8e3305338c56fb0fd23"},
      {"the longest text sealed", "k3y0fAlice", std::string(9015, 'a'), "t", 12086,
       "7989060df964351a757ea80a1f55729d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    defaults().setObject_forKey(kit::Value(c.sessionKey), "randomNum");
    // Twice: nothing kept between two calls may change the second.
    for (int round = 0; round < 2; ++round) {
      const auto sealed = PublicMethods::DESAndMD5_token(c.parameters, c.token);
      ASSERT_TRUE(sealed);
      EXPECT_EQ(sealed->size(), c.length);
      EXPECT_EQ(kit::Digest::md5Hex(*sealed), c.md5);
    }
  }
  // A new session key takes effect at the next call.
  defaults().setObject_forKey(kit::Value("KTLOmob2014"), "randomNum");
  EXPECT_EQ(PublicMethods::DESAndMD5_token("a=1", "t"),
            "encrypt=8fyLChmP%2FYMefPz8XWP7Wg%3D%3D&checksum=346e24edfa88664dde4c25a114c60a55");
  defaults().setObject_forKey(kit::Value("k3y0fAlice"), "randomNum");
  EXPECT_EQ(PublicMethods::DESAndMD5_token("a=42", "t"),
            "encrypt=lAEd%2Bh0m%2B%2FU0BT8y10x3OA%3D%3D&checksum=35b38e151b6470fdfc6ad97943556f8b");
}

TEST(PublicMethodsSealing, SealsNothingWithoutASessionKeyOrWhenTooLong) {
  defaults().removeObjectForKey("randomNum");
  EXPECT_EQ(PublicMethods::DESAndMD5_token("a=1", "t"), std::nullopt);

  defaults().setObject_forKey(kit::Value("k3y0fAlice"), "randomNum");
  // "&token=t" adds 8 bytes: 9015 + 8 = 9023 is sealed, one more is not.
  EXPECT_TRUE(PublicMethods::DESAndMD5_token(std::string(9015, 'a'), "t"));
  EXPECT_EQ(PublicMethods::DESAndMD5_token(std::string(9016, 'a'), "t"), std::nullopt);
}

std::string openHeader(const kit::HttpRequest& request, const char* name) {
  return DesEncryption::decryptUseDES_key(request.headers.get(name).value_or(""), "KTLOmob2014").value_or("<none>");
}

TEST(PublicMethodsHeaders, WritesTheFourIdentityHeadersInOrder) {
  ASSERT_EQ(kit::BuildSettings::get("HeaderKey"), "KTLOmob2014");
  kit::DeviceProfile::current().setDeviceIdentifier("DEVICE-0042");
  defaults().setObject_forKey(kit::Value("STORED-ID"), "openUDIDStr");
  defaults().setObject_forKey(kit::Value("alice"), "userName");

  kit::HttpRequest request(kit::HttpMethod::Post, "http://127.0.0.1/kloMobile/x?");
  request.headers.set("Accept-Language", "zh-Hans");
  PublicMethods::writeToHeader(request);

  std::vector<std::string> names;
  for (const auto& [name, value] : request.headers) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Accept-Language", "deviceID", "APPVersion", "ERP", "OSInfo"}));
  // The generator's identifier, not the stored one.
  EXPECT_EQ(openHeader(request, "deviceID"), "DEVICE-0042");
  EXPECT_EQ(openHeader(request, "ERP"), "alice");
  // Plain Base64 (not percent-encoded), as made by openssl.
  EXPECT_EQ(request.headers.get("APPVersion"), "bKtieGTZf9A=");
  EXPECT_EQ(request.headers.get("OSInfo"), "/LmOqqWrjSM=");
}

TEST(PublicMethodsHeaders, ERPFollowsTheUserNameStoredAtEachCall) {
  defaults().removeObjectForKey("userName");
  kit::HttpRequest request;
  PublicMethods::writeToHeader(request);
  // The empty text: one block of padding, 12 Base64 characters.
  EXPECT_EQ(request.headers.get("ERP"), "XAZSz19AxaY=");

  defaults().setObject_forKey(kit::Value("bob"), "userName");
  PublicMethods::writeToHeader(request);
  EXPECT_EQ(openHeader(request, "ERP"), "bob");
  EXPECT_EQ(request.headers.size(), 4u);
}

TEST(PublicMethodsIdentity, TheDeviceIdentifierIsStableAndFromTheGenerator) {
  const std::string id = PublicMethods::getOpenUDID();
  EXPECT_EQ(id.size(), 40u);
  EXPECT_EQ(PublicMethods::getOpenUDID(), id);
  EXPECT_EQ(id, kit::DeviceProfile::current().deviceIdentifier());
}

// The loopback server opens what the app sends: its identity headers and
// the sealed form, under the session it knows for the user.
TEST(PublicMethodsSealing, TheLoopbackServerOpensSealedRequestsAndHeaders) {
  auto server = testsupport::startServer(testsupport::plainHttpWithoutDemoData(),
                                         [](loopback::Server& s) { s.seedSession("alice", "k3y0fAlice"); });
  ASSERT_TRUE(server);
  server->script("getUserInfo", loopback::Reply::success(kit::Value::dictionary({{"realName", "Alice"}})));

  kit::DeviceProfile::current().setDeviceIdentifier("DEVICE-0042");
  defaults().setObject_forKey(kit::Value("alice"), "userName");
  defaults().setObject_forKey(kit::Value("k3y0fAlice"), "randomNum");
  defaults().setObject_forKey(kit::Value("EQUIP-1"), "openUDIDStr");

  auto send = [&](kit::HttpRequest request) {
    PublicMethods::writeToHeader(request);
    std::optional<kit::HttpResponse> reply;
    kit::HttpClient::shared().start(std::move(request), [&](const kit::HttpResponse& r) { reply = r; });
    EXPECT_TRUE(kit::testing::AppHarness::shared().pumpUntil([&] { return reply.has_value(); }));
    return reply.value_or(kit::HttpResponse());
  };
  const std::string base = server->baseUrl(loopback::ListenerKind::Outer);

  const auto tokenReply = send(kit::HttpRequest(kit::HttpMethod::Get, base + "/kloMobile/getRandomToken?"));
  const std::string token = kit::Value::fromJSONData(tokenReply.body)["content"]["randomToken"].asString();
  ASSERT_EQ(token.size(), 32u) << tokenReply.bodyText();

  const auto sealed = PublicMethods::DESAndMD5_token("userName=alice&city=上海&note=a+b/c=d", token);
  ASSERT_TRUE(sealed);
  kit::HttpRequest post(kit::HttpMethod::Post, base + "/kloMobile/getUserInfo?");
  post.setParameterText(*sealed + "&userName=alice&equipNo=EQUIP-1");
  const auto reply = send(std::move(post));
  EXPECT_EQ(reply.statusCode, 200);

  const auto record = server->requests().last("getUserInfo");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->sealedText, "userName=alice&city=上海&note=a+b/c=d&token=" + token);
  EXPECT_EQ(record->params["city"].asString(), "上海");
  EXPECT_EQ(record->token, token);
  EXPECT_EQ(record->equipNo, "EQUIP-1");
  EXPECT_EQ(record->identity.deviceID, "DEVICE-0042");
  EXPECT_EQ(record->identity.APPVersion, "3.2.0");
  EXPECT_EQ(record->identity.ERP, "alice");
  EXPECT_EQ(record->identity.OSInfo, "iOS");
  server->stop();
}

TEST(PublicMethodsTexts, TellsEmojiByTheirCodePointRanges) {
  const std::pair<const char*, bool> cases[] = {
      {"请假一天", false},
      {"ok 😀", true},           // U+1F600, a surrogate pair in range
      {"\U0001F1E8\U0001F1F3", true},  // a flag: the first pair is in range
      {"\U0001F780", false},     // just past U+1F77F
      {"1\u20E3", true},         // keycap: second unit U+20E3
      {"\u2600", true},          // a single unit in U+2100..U+27FF
      {"\u263B", false},         // the one left out of that range
      {"\u263A\uFE0F", false},   // two units, the second not U+20E3
      {"\u00A9", true},
      {"\u2B50", true},
      {"\u3030", true},
      {"\u3298", true},
      {"\u2B08", false},
      {"", false},
  };
  for (const auto& [text, emoji] : cases) EXPECT_EQ(PublicMethods::isContainsEmoji(text), emoji) << text;
}

}  // namespace
