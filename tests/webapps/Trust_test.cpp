// Which pages are trusted: the hand-over's proof, the scanner command and
// the user-name script gated by it, and the end of trust once the container
// leaves the handed-over origin.
#include "H5Support.h"
#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "foundation/BuildSettings.h"

namespace {

using h5test::ContainerTest;

// Makes a proof from ticket text: DES in ECB mode under the HeaderKey build setting, then Base64.
// ECB takes no initial vector, so the same text and key give the same proof on each run and the
// cases can compute the one they expect.
std::string proofOf(const std::string& text) {
  const auto cipher =
      kit::Des::encryptEcb(kit::bytesOf(text), kit::Des::keyFromText(kit::BuildSettings::get("HeaderKey")));
  return kit::Base64::encode(cipher);
}

class Trust : public ContainerTest {
 protected:
  // A hand-over of the welfare page with these trust fields.
  void handOver(const kit::Value& cookieInfo2, const kit::Value& cookieInfo3) {
    kit::Value content = kit::Value::dictionary({});
    content.set("url", kit::Value(url("/h5/welfare.html")));
    content.set("domain", kit::Value("127.0.0.1"));
    content.set("cookieInfoSize", kit::Value("3"));
    content.set("cookieInfo1", kit::Value("JSESSIONID=s1"));
    // A nil argument leaves its field out of the reply, so the "no ticket" and "no proof" cases
    // test a missing field and not an empty one.
    if (!cookieInfo2.isNil()) content.set("cookieInfo2", cookieInfo2);
    if (!cookieInfo3.isNil()) content.set("cookieInfo3", cookieInfo3);
    content.set("isNativeHead", kit::Value(1));
    content.set("isShare", kit::Value(1));
    server->script("kloAskInfoTransfer", loopback::Reply::success(content));
  }
  static bool definedUserName(kit::WebView& web) {
    // rfind with position 0 matches only at the start of the script, so a script that merely
    // mentions the function further on does not count.
    for (const auto& s : web.evaluatedScripts())
      if (s.rfind("function getUsername()", 0) == 0) return true;
    return false;
  }
};

TEST_F(Trust, OnlyAProofOfTheTicketTrustsThePage) {
  struct Case {
    const char* what;
    kit::Value cookieInfo2, cookieInfo3;
    bool trusted;
  };
  // The ticket is what stands between the first and second "=" of cookieInfo2: "T=abc123" gives
  // abc123, "T=abc=rest" gives abc. The page is trusted only if cookieInfo3 is the proof of
  // exactly that text, so the proof of abc124 fails for abc123.
  const std::vector<Case> cases = {
      {"the proof of the ticket", kit::Value("T=abc123"), kit::Value(proofOf("abc123")), true},
      {"only the text up to a second \"=\"", kit::Value("T=abc=rest"), kit::Value(proofOf("abc")), true},
      {"the proof of another ticket", kit::Value("T=abc123"), kit::Value(proofOf("abc124")), false},
      {"a ticket without \"=\"", kit::Value("abc123"), kit::Value(proofOf("abc123")), false},
      {"a proof that is no Base64", kit::Value("T=abc123"), kit::Value("%%not base64%%"), false},
      {"a proof of the wrong length", kit::Value("T=abc123"), kit::Value("YWJj"), false},
      {"no proof", kit::Value("T=abc123"), kit::Value(), false},
      {"no ticket", kit::Value(), kit::Value(proofOf("abc123")), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The reply is scripted before the container opens, so that this case's fields are the ones it
    // is judged by.
    handOver(c.cookieInfo2, c.cookieInfo3);
    auto container = open("201");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->jsAvailable(), c.trusted);
    auto web = webOf(*container);
    // The page still loads; only trusted ones get the user name and the scanner.
    EXPECT_NE(web->currentURL().find("/h5/welfare.html"), std::string::npos);
    EXPECT_EQ(definedUserName(*web), c.trusted);
    web->navigateFromPage("objc://openScannerOfH5Platform::/");
    harness().advance(1);
    // One comparison covers both outcomes: the scanner screen must be on top for a trusted page
    // and must not be for the others.
    EXPECT_EQ(nav->topViewController()->className() == "OpenScanViewController", c.trusted);
    // Back to the root, so the next case does not start with this container or a scanner on the
    // stack.
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(Trust, TrustEndsWhenThePageLeavesTheHandedOverOrigin) {
  const std::string outerPort = std::to_string(server->port(loopback::ListenerKind::Outer));
  struct Case {
    const char* what;
    std::string elsewhere;
  };
  // The same server under another host name, port or scheme is another origin.
  const std::vector<Case> cases = {
      {"another host name", "http://localhost:" + outerPort + "/h5/report.html"},
      {"another port", server->baseUrl(loopback::ListenerKind::Inner) + "/h5/report.html"},
      {"another scheme", "https://127.0.0.1:" + outerPort + "/h5/report.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No fields are scripted here; the two assertions on jsAvailable and the user-name script make
    // sure the page starts out trusted, without which the rest would prove nothing.
    auto container = open("201");
    ASSERT_TRUE(container);
    ASSERT_TRUE(container->jsAvailable());
    auto web = webOf(*container);
    ASSERT_TRUE(definedUserName(*web));

    // The user-name script already ran once while the page was trusted. Counting the scripts now
    // lets the loop below look only at those evaluated after the page left.
    const auto scriptsBefore = web->evaluatedScripts().size();
    ASSERT_TRUE(web->navigateFromPage(c.elsewhere));
    // The address alone is not enough: loading must have ended too, so that scripts run at the end
    // of a load are already in the list.
    ASSERT_TRUE(harness().pumpUntil([&] { return web->currentURL() == c.elsewhere && !web->isLoading(); }, 30));
    web->navigateFromPage("objc://openScannerOfH5Platform::/");
    harness().advance(1);
    ASSERT_EQ(nav->topViewController()->className(), "PlatformForH5ViewController") << "no scanner";
    EXPECT_FALSE(container->jsAvailable());
    for (std::size_t i = scriptsBefore; i < web->evaluatedScripts().size(); ++i)
      EXPECT_NE(web->evaluatedScripts()[i].rfind("function getUsername()", 0), 0u);

    // Coming back does not bring it back: only a new hand-over does.
    ASSERT_TRUE(web->navigateFromPage(url("/h5/welfare.html")));
    ASSERT_TRUE(pageShown(*container, "/h5/welfare.html"));
    EXPECT_FALSE(container->jsAvailable());
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(Trust, TheUserNameScriptEscapesTheName) {
  struct Case {
    std::string name, written;
  };
  // Characters that would end or break a single-quoted JavaScript string come out escaped: the
  // quote, the backslash, both line breaks, and U+2028 and U+2029, which older engines take as
  // line ends. The expected texts are C++ literals, so "o\\'brien" stands for o\'brien in the
  // script. Other text, Chinese included, passes unchanged.
  const std::vector<Case> cases = {
      {"zhangsan", "zhangsan"},
      {"o'brien", "o\\'brien"},
      {"back\\slash", "back\\\\slash"},
      {"two\nlines\r", "two\\nlines\\r"},
      {"sep\u2028arate\u2029", "sep\\u2028arate\\u2029"},
      {"张三", "张三"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlatformForH5ViewController::userNameScript(c.name), "function getUsername(){ return '" + c.written + "'; }")
        << c.name;
}

}  // namespace
