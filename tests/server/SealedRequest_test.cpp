// Opening the sealed mobile-office requests the way the app seals them.
#include <string>
#include <vector>

#include "ServerTestSupport.h"
#include "server/FormText.h"
#include "server/Seal.h"
#include "server/TokenBook.h"
#include "testing/AppHarness.h"

namespace {

using loopback::ListenerKind;
using servertest::App;
using servertest::jsonOf;
using servertest::LoopbackServerTest;

// Keys come back in the dictionary's own order, so the comparisons against vector literals below
// check the order of the pairs as well as their names.
std::vector<std::string> keysOf(const kit::Value& dictionary) { return dictionary.asDictionary().keys(); }

// Vectors made outside this code base (openssl enc -des-ecb, md5sum) with
// the 11-character key "12345678abc": only its first 8 bytes take part.
TEST(ServerSealVectors, OpensKnownCipherTextsToPairsAndToken) {
  // `pairs` lists what should be left in order once the appended token pair has been taken off
  // `plain`.
  struct Case {
    const char* form;
    const char* plain;
    std::vector<std::pair<std::string, std::string>> pairs;
  };
  // The second text is 30 bytes, since each Chinese character takes three, and fills four 8-byte
  // cipher blocks. It also holds a userName of its own that differs from the outer "alice", so a
  // mix-up of the two would show.
  const Case cases[] = {
      {"encrypt=zYgJYnjbIniqA%2B7R7S59XA%3D%3D&checksum=346e24edfa88664dde4c25a114c60a55&userName=alice&equipNo=E1",
       "a=1&token=t",
       {{"a", "1"}}},
      {"encrypt=iXMdsIwoV17M%2BFyxRNrgre1cF8Sq3aOPXX9ymKqFshQ%3D&checksum=23f1ca8d00cae6b506efb9d9aec95320"
       "&userName=alice&equipNo=E1",
       "userName=张三&type=0&token=t",
       {{"userName", "张三"}, {"type", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    loopback::Seal::OpenedForm opened;
    std::string reason;
    // Stands in for the session store: openForm passes the outer userName and gets that user's
    // key, or nullopt when there is no session.
    auto keyFor = [](const std::string& user) -> std::optional<std::string> {
      if (user == "alice") return std::string("12345678abc");
      return std::nullopt;
    };
    // A failure ends the test here, because every check below reads what openForm filled in.
    ASSERT_TRUE(loopback::Seal::openForm(c.form, keyFor, opened, reason)) << reason;
    EXPECT_EQ(opened.plainText, c.plain);
    EXPECT_EQ(opened.token, "t");
    EXPECT_EQ(opened.userName, "alice");
    EXPECT_EQ(opened.equipNo, "E1");
    // The count has to match before the loop runs, since `i` indexes c.pairs without a bound of
    // its own.
    ASSERT_EQ(opened.params.count(), c.pairs.size());
    std::size_t i = 0;
    for (const auto& [key, value] : opened.params.asDictionary()) {
      EXPECT_EQ(key, c.pairs[i].first);
      EXPECT_EQ(value.asString(), c.pairs[i].second);
      ++i;
    }
  }
}

// The full round trip: fetch a token, seal a message with it, post it, then compare each recorded
// field with what the client side put in.
TEST_F(LoopbackServerTest, SealedPostOpensInOrderAndRecordsWhatTheAppSent) {
  server->script("getUserInfo", loopback::Reply::success(kit::Value::dictionary({{"realName", "Alice"}})));
  const std::string token = fetchToken();
  // fetchToken returns an empty string when its request fails, so this stops the test before a
  // form is sealed with no token.
  ASSERT_EQ(token.size(), 32u);

  auto result = postSealed("getUserInfo", "userName=alice&erpNo=E42&page=1", token);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(jsonOf(result)["content"]["realName"].asString(), "Alice");

  auto record = server->requests().last("getUserInfo");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->method, "POST");
  EXPECT_EQ(record->listener, ListenerKind::Outer);
  // Sealing has no random part: the same pairs, token and key give the same bytes, so the body can
  // be rebuilt and compared whole.
  EXPECT_EQ(record->body, app.seal("userName=alice&erpNo=E42&page=1", token));
  EXPECT_EQ(record->sealedText, "userName=alice&erpNo=E42&page=1&token=" + token);
  // The token pair that seal() appends is missing here, although sealedText above still has it;
  // the token is reported in its own field.
  EXPECT_EQ(keysOf(record->params), (std::vector<std::string>{"userName", "erpNo", "page"}));
  EXPECT_EQ(record->params["erpNo"].asString(), "E42");
  EXPECT_EQ(record->token, token);
  // userName and equipNo come from the unsealed fields after the checksum, and the identity below
  // from the four encrypted headers.
  EXPECT_EQ(record->userName, "alice");
  EXPECT_EQ(record->equipNo, "EQUIP-0001");
  EXPECT_EQ(record->identity.deviceID, "DEVICE-0001");
  EXPECT_EQ(record->identity.APPVersion, "3.2.0");
  EXPECT_EQ(record->identity.ERP, "alice");
  EXPECT_EQ(record->identity.OSInfo, "iOS");
  EXPECT_EQ(record->time, kit::testing::AppHarness::kStartTime);
  EXPECT_EQ(record->replyStatus, 200);
  // A request that is accepted uses up its token; the refusal tests further down check the
  // opposite.
  EXPECT_FALSE(server->tokens().isOutstanding(token));
}

// Same seal as in a form body, but carried after the "?" of the URL with no body at all.
TEST_F(LoopbackServerTest, SealedGetCarriesTheSealInTheQuery) {
  server->script("listCarInfo", loopback::Reply::success(kit::Value::array()));
  const std::string token = fetchToken();
  auto c = client();
  // client() turns off httplib's own URL encoding, so the escapes written by seal(), such as "%3D"
  // for "=", reach the server as they are.
  auto result = c.Get(("/kloMobile/listCarInfo?" + app.seal("userName=alice&pageNo=2", token)).c_str(), app.headers());
  ASSERT_TRUE(result);
  EXPECT_EQ(jsonOf(result)["errorCode"].asString(), "0");
  auto record = server->requests().last("listCarInfo");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->method, "GET");
  EXPECT_EQ(record->params["pageNo"].asString(), "2");
}

// A user name with a quote and a backslash cannot stand raw in a URL, so the session is found only
// if the query's name is decoded first.
TEST_F(LoopbackServerTest, ASealedGetsNameIsReadPercentDecodedBeforeTheSessionLookup) {
  // Works on a copy, so the fixture's own user and session stay as SetUp left them.
  App wang = app;
  wang.userName = "wang\"wu\\bj";
  wang.sessionKey = "K3yWangW";
  // The session is seeded under the raw name while the server is already running, and the lookups
  // below have to find it.
  server->seedSession(wang.userName, wang.sessionKey);
  // The seal with the user name as given (a form body carries it as it is).
  auto sealed = [&](const std::string& userName, const std::string& token) {
    // The sealed text names the user "x", so a session lookup that used the inner name would fail
    // in every case.
    const std::string plain = "userName=x&token=" + token;
    return "encrypt=" + servertest::percentEncode(servertest::desBase64(plain, wang.sessionKey)) +
           "&checksum=" + servertest::percentEncode(kit::Digest::md5Hex(plain)) + "&userName=" + userName +
           "&equipNo=EQ%2D1";
  };
  server->script("listCarInfo", loopback::Reply::success(kit::Value::array()), loopback::ScriptMode::Sticky);
  auto c = client();
  // "wang%22wu%5Cbj" decodes to the seeded name. Without the last letter it is well formed but
  // names nobody, and "%5" at the end is an escape with one hex digit missing.
  const struct {
    const char* userName;
    bool opens;
    const char* reason;
  } cases[] = {
      {"wang%22wu%5Cbj", true, ""},
      {"wang%22wu%5Cb", false, "no session for user"},
      {"wang%22wu%5", false, "form field \"userName\" has a malformed percent escape"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.userName);
    // Each case gets a fresh token, so no refusal can come from a token spent by the case before.
    auto result = c.Get(("/kloMobile/listCarInfo?" + sealed(k.userName, fetchToken())).c_str(), wang.headers());
    ASSERT_TRUE(result);
    auto record = server->requests().last("listCarInfo");
    ASSERT_TRUE(record);
    EXPECT_EQ(!record->refused, k.opens) << record->reason;
    // Matches a part of the reason, since the full text also quotes the user name. The empty
    // reason of the first case is found in any string, so that case passes here.
    EXPECT_NE(record->reason.find(k.reason), std::string::npos) << record->reason;
    if (k.opens) {
      // The recorded fields are the decoded ones: "EQ%2D1" was sent and "EQ-1" is kept.
      EXPECT_EQ(record->userName, wang.userName);
      EXPECT_EQ(record->equipNo, "EQ-1");
    }
  }
  // A form body is read as sent: the escaped name names nobody there.
  auto posted = c.Post("/kloMobile/listCarInfo?", wang.headers(), sealed("wang%22wu%5Cbj", fetchToken()),
                       "application/x-www-form-urlencoded");
  ASSERT_TRUE(posted);
  EXPECT_TRUE(server->requests().last("listCarInfo")->refused);
}

// Sends the same sealed form twice, byte for byte, so a used token is the one thing that can tell
// the second request from the first.
TEST_F(LoopbackServerTest, ATokenOpensOneRequestOnly) {
  // The scripted reply has to stay in place for both requests, hence the sticky mode.
  server->script("version", loopback::Reply::success(kit::Value::dictionary()), loopback::ScriptMode::Sticky);
  const std::string token = fetchToken();
  auto first = postSealed("version", "userName=alice", token);
  auto replay = postSealed("version", "userName=alice", token);
  ASSERT_TRUE(first && replay);
  EXPECT_EQ(jsonOf(first)["errorCode"].asString(), "0");
  EXPECT_EQ(jsonOf(replay)["errorCode"].asString(), "1");
  EXPECT_EQ(jsonOf(replay)["errorMsg"].asString(), "token \"" + token + "\" was already used");
  auto records = server->requests().named("version");
  // Both requests are recorded, the refused one too, in order of arrival. The size is asserted
  // first because the lines below index the list.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[0].refused);
  EXPECT_TRUE(records[1].refused);
}

// The book remembers the latest 4,096 spent tokens, not every one a
// long-running server ever spent; a forgotten token is still refused.
TEST(TokenBook, RemembersTheLatestSpentTokensAndStillRefusesAForgottenOne) {
  loopback::TokenBook book;
  const std::string first = book.issue();
  ASSERT_EQ(book.spend(first), loopback::TokenBook::Spend::Spent);
  // Starts at 1 because `first` is already spent: 4,095 more make 4,096, which leaves `first` as
  // the oldest token still remembered.
  for (int i = 1; i < 4096; ++i) ASSERT_EQ(book.spend(book.issue()), loopback::TokenBook::Spend::Spent);
  EXPECT_EQ(book.spend(first), loopback::TokenBook::Spend::AlreadyUsed);  // the 4,096th latest
  const std::string next = book.issue();
  // The 4,097th spent token pushes `first` out of the book.
  ASSERT_EQ(book.spend(next), loopback::TokenBook::Spend::Spent);
  // Once forgotten, a spent token looks the same as one that was never issued, so the answer
  // changes from AlreadyUsed but is still a refusal.
  EXPECT_EQ(book.spend(first), loopback::TokenBook::Spend::NeverIssued);
  EXPECT_EQ(book.spend(next), loopback::TokenBook::Spend::AlreadyUsed);
  // Dropping a token from the spent list must not make it usable again.
  EXPECT_FALSE(book.isOutstanding(first));
}

TEST_F(LoopbackServerTest, TheTokenOfTheAppendedPairIsSpentAndTheWantedTokenPairStays) {
  server->script("kloIdentityVerify", loopback::Reply::success(kit::Value::dictionary()));
  const std::string token = fetchToken();
  // The sealed text becomes "paraWantToken=token&token=T&userName=alice&token=T": the message has
  // a token pair of its own, and seal() appends a second one.
  auto result = postSealed("kloIdentityVerify", "paraWantToken=token&token=" + token + "&userName=alice", token);
  ASSERT_TRUE(result);
  auto record = server->requests().last("kloIdentityVerify");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  // Just the last token pair is taken off. Removing pairs by name would lose the message's own
  // one, which the scripted handler's parameters need to keep.
  EXPECT_EQ(keysOf(record->params), (std::vector<std::string>{"paraWantToken", "token", "userName"}));
  EXPECT_EQ(record->params["token"].asString(), token);
  EXPECT_EQ(record->token, token);
}

TEST_F(LoopbackServerTest, AnEmptyParameterTextStillOpens) {
  server->script("getMeetIndex", loopback::Reply::success(kit::Value::dictionary()));
  const std::string token = fetchToken();
  // With no pairs the sealed text begins with "&", and the empty stretch before it must not turn
  // into a parameter.
  auto result = postSealed("getMeetIndex", "", token);
  ASSERT_TRUE(result);
  auto record = server->requests().last("getMeetIndex");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->sealedText, "&token=" + token);
  // No parameters means an empty dictionary rather than a nil value.
  EXPECT_TRUE(record->params.isDictionary());
  EXPECT_EQ(record->params.count(), 0u);
}

// Each case seals one thing wrongly; the request is refused with the reason,
// and the token it carried is left unspent.
TEST_F(LoopbackServerTest, WronglySealedFormsAreRefusedWithTheirReason) {
  // `form` builds the whole request body from the signed-in app and a fresh token; `reason` is
  // compared in full, not as a part.
  struct Case {
    const char* name;
    std::function<std::string(const App&, const std::string& token)> form;
    const char* reason;
  };
  // Takes the checksum separately from the text, so a case can make the two disagree or seal a
  // text that App::seal would never build. The checksum goes in unescaped, as hex digits need no
  // escaping.
  auto sealWith = [](const App& a, const std::string& plain, const std::string& checksum) {
    return "encrypt=" + servertest::percentEncode(servertest::desBase64(plain, a.sessionKey)) +
           "&checksum=" + checksum + "&userName=" + a.userName + "&equipNo=" + a.equipNo;
  };
  const Case cases[] = {
      {"checksum of another text",
       [&](const App& a, const std::string& t) {
         // Everything opens correctly here; the checksum alone belongs to a text with a=2.
         return sealWith(a, "a=1&token=" + t, kit::Digest::md5Hex("a=2&token=" + t));
       },
       "checksum does not match the sealed text"},
      {"upper-case checksum",
       [&](const App& a, const std::string& t) {
         std::string upper = kit::Digest::md5Hex("a=1&token=" + t);
         // The cast to unsigned char matters because std::toupper is undefined for negative values
         // other than EOF.
         for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
         return sealWith(a, "a=1&token=" + t, upper);
       },
       "checksum does not match the sealed text"},
      {"another session key",
       [](const App& a, const std::string& t) {
         // The name stays "alice", so her session is found and its key then fails on text sealed
         // under another one.
         App other = a;
         other.sessionKey = "otherKey";
         return other.seal("a=1", t);
       },
       "form field \"encrypt\" does not open under the session key of \"alice\""},
      {"a user without a session",
       [](const App& a, const std::string& t) {
         // Still sealed with alice's key, but the missing session is reported first, as without a
         // key there is nothing to open.
         App other = a;
         other.userName = "bob";
         return other.seal("a=1", t);
       },
       "no session for user \"bob\""},
      {"cipher text not percent-encoded",
       [](const App& a, const std::string& t) {
         // 53 bytes: seven cipher blocks, so the Base64 ends in "=".
         const std::string plain = "userName=alice&token=" + t;
         return "encrypt=" + servertest::desBase64(plain, a.sessionKey) + "&checksum=" + kit::Digest::md5Hex(plain) +
                "&userName=" + a.userName + "&equipNo=" + a.equipNo;
       },
       "form field \"encrypt\" is not percent-encoded"},
      {"no token in the sealed text",
       [&](const App& a, const std::string&) { return sealWith(a, "a=1", kit::Digest::md5Hex("a=1")); },
       "the sealed text carries no token"},
      {"cipher text not Base64",
       [](const App& a, const std::string&) {
         // "%21%21%21%21" is valid percent-encoding for "!!!!", which gets past the escape check
         // and fails as Base64. The dummy checksum does not matter, because encrypt is checked
         // before it.
         return "encrypt=%21%21%21%21&checksum=00&userName=" + a.userName + "&equipNo=" + a.equipNo;
       },
       "form field \"encrypt\" is not Base64"},
      {"cipher text cut short of a block",
       [](const App& a, const std::string& t) {
         // The 42-byte text encrypts to 48 bytes. Cutting that to 7 leaves less than one 8-byte
         // block, while the Base64 around it stays valid.
         kit::Bytes cipher = kit::Des::encryptEcb(kit::bytesOf("a=1&token=" + t), kit::Des::keyFromText(a.sessionKey));
         cipher.resize(7);
         return "encrypt=" + servertest::percentEncode(kit::Base64::encode(cipher)) +
                "&checksum=00&userName=" + a.userName + "&equipNo=" + a.equipNo;
       },
       "form field \"encrypt\" does not open under the session key of \"alice\""},
      {"sealed bytes that are not UTF-8",
       [&](const App& a, const std::string& t) {
         // The bytes FF and FE never occur in UTF-8. The checksum is taken over these same bytes,
         // so it cannot be the cause of the refusal.
         const std::string plain = "a=\xff\xfe&token=" + t;
         return sealWith(a, plain, kit::Digest::md5Hex(plain));
       },
       "form field \"encrypt\" does not open to UTF-8 text"},
      {"no equipNo",
       [](const App& a, const std::string& t) {
         // seal() writes equipNo last, so cutting the form at its "&" removes that one field and
         // nothing else.
         std::string form = a.seal("a=1", t);
         return form.substr(0, form.find("&equipNo="));
       },
       "missing form field \"equipNo\""},
  };
  server->script("opinionFeedback", loopback::Reply::success(kit::Value::dictionary()), loopback::ScriptMode::Sticky);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new token per case lets the last check of the loop show that this very refusal left it
    // outstanding.
    const std::string token = fetchToken();
    auto result = postForm("opinionFeedback", c.form(app, token));
    ASSERT_TRUE(result);
    // A refusal is still HTTP 200; the client learns of it from errorCode and errorMsg in the
    // JSON.
    EXPECT_EQ(result->status, 200);
    kit::Value reply = jsonOf(result);
    EXPECT_EQ(reply["errorCode"].asString(), "1");
    EXPECT_EQ(reply["errorMsg"].asString(), c.reason);
    auto record = server->requests().last("opinionFeedback");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->refused);
    EXPECT_EQ(record->reason, c.reason);
    EXPECT_TRUE(server->tokens().isOutstanding(token));
  }
}

TEST_F(LoopbackServerTest, ATokenTheServerNeverIssuedIsRefused) {
  // This token has the 32-character length of a real one and is sealed correctly, so only the
  // server's own record of issued tokens can refuse it.
  auto result = postSealed("opinionFeedback", "a=1", "0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(result);
  EXPECT_EQ(jsonOf(result)["errorMsg"].asString(), "token \"0123456789abcdef0123456789abcdef\" was never issued");
}

TEST_F(LoopbackServerTest, IdentityHeadersMustOpenUnderTheHeaderKey) {
  server->script("version", loopback::Reply::success(kit::Value::dictionary()), loopback::ScriptMode::Sticky);
  struct Case {
    const char* name;
    // Changes a valid set of headers in place, and the sealed body stays correct, so the headers
    // are the sole cause of the refusal.
    std::function<void(httplib::Headers&, const App&)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"sealed under another key",
       [](httplib::Headers& h, const App& a) {
         // All four headers are sealed under the wrong key, and the reason names deviceID, the
         // first one checked.
         App other = a;
         other.headerKey = "NotTheKey11";
         h = other.headers();
       },
       "identity header \"deviceID\" does not open under the header key"},
      {"not Base64",
       [](httplib::Headers& h, const App&) {
         // httplib::Headers is a multimap: emplace without the erase would add a second OSInfo
         // beside the valid one.
         h.erase("OSInfo");
         h.emplace("OSInfo", "iOS!");
       },
       "identity header \"OSInfo\" is not Base64"},
      {"missing ERP", [](httplib::Headers& h, const App&) { h.erase("ERP"); }, "missing identity header \"ERP\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string token = fetchToken();
    httplib::Headers headers = app.headers();
    c.spoil(headers, app);
    auto cl = client();
    // Posted directly because postForm would send the fixture's unspoiled headers.
    auto result = cl.Post("/kloMobile/version?", headers, app.seal("a=1", token), "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(jsonOf(result)["errorMsg"].asString(), c.reason);
    auto record = server->requests().last("version");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->refused);
    // The headers are refused before the token is spent, so the app could still use it.
    EXPECT_TRUE(server->tokens().isOutstanding(token));
  }
  // A token request is refused the same way.
  App stranger = app;
  stranger.headerKey = "NotTheKey11";
  auto cl = client();
  auto result = cl.Get("/kloMobile/getRandomToken?", stranger.headers());
  ASSERT_TRUE(result);
  EXPECT_EQ(jsonOf(result)["errorCode"].asString(), "1");
  // The refused request gets no content, and so no token.
  EXPECT_TRUE(jsonOf(result)["content"].isNil());
}

TEST_F(LoopbackServerTest, AnEmptyUserNameStillGivesAnErpHeaderThatOpens) {
  App signedOut = app;
  // Only the ERP header is built from the user name, so the other three stay as usual.
  signedOut.userName = "";
  auto cl = client();
  auto result = cl.Get("/kloMobile/getRandomToken?", signedOut.headers());
  ASSERT_TRUE(result);
  EXPECT_EQ(jsonOf(result)["errorCode"].asString(), "0");
  auto record = server->requests().last("getRandomToken");
  ASSERT_TRUE(record);
  // An empty text still encrypts to one full padding block: 8 bytes, which Base64 writes as 12
  // characters.
  EXPECT_EQ(record->header("ERP").size(), 12u);
  EXPECT_EQ(record->identity.ERP, "");
  // For a token request the record holds the token handed out, not one that was sent in.
  EXPECT_EQ(record->token, jsonOf(result)["content"]["randomToken"].asString());
}

TEST(ServerFormText, PercentEncodingEscapesEveryReservedByte) {
  // The space becomes "%20" rather than "+", and the four marks "~._-" pass through unchanged.
  EXPECT_EQ(loopback::FormText::percentEncode("a+b/c=d&e%f#g h~._-"), "a%2Bb%2Fc%3Dd%26e%25f%23g%20h~._-");
  EXPECT_EQ(loopback::FormText::percentEncode("张"), "%E5%BC%A0");
  // Decoding also accepts lower-case hex digits, as in "%2b", though encoding writes upper-case
  // ones.
  EXPECT_EQ(loopback::FormText::percentDecode("%E5%BC%A0%2b"), std::optional<std::string>("张+"));
  // A bare "%", a single digit, a non-hex digit and a "%" at the very end: both functions have to
  // reject each of them.
  for (const char* malformed : {"%", "%4", "%G1", "abc%"}) {
    EXPECT_FALSE(loopback::FormText::percentDecode(malformed)) << malformed;
    EXPECT_FALSE(loopback::FormText::isPercentEncoded(malformed)) << malformed;
  }
}

}  // namespace
