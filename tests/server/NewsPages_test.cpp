// The inner server's news lists: a type's articles three to a page with
// that type's page count, nothing past the last page, and a clear refusal
// of a page that is no page.
#include <string>
#include <vector>

#include "ServerTestSupport.h"
#include "server/CompanyServices.h"

namespace {

using servertest::jsonOf;

class NewsPages : public servertest::LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    loopback::ServerOptions o;
    o.https = false;
    return o;  // the repository's demo news
  }
  void SetUp() override {
    LoopbackServerTest::SetUp();
    loopback::installCompanyServices(*server);
  }
  kit::Value page(const std::string& type, const std::string& number) {
    const std::string pairs = "userName=" + app.userName + "&&equipNo=" + app.equipNo + "&&type=" + type + "&&page=" + number;
    return jsonOf(postSealed("getMboxList", pairs, fetchToken()));
  }
  static std::vector<std::string> titles(const kit::Value& reply) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < reply["content"].count(); ++i) out.push_back(reply["content"][i]["title"].asString());
    return out;
  }
};

TEST_F(NewsPages, ATypeComesThreeToAPageWithItsOwnPageCount) {
  const kit::Value first = page("2", "1");
  EXPECT_EQ(first["errorCode"], kit::Value("0"));
  EXPECT_EQ(first["totalpage"], kit::Value("2"));
  EXPECT_EQ(titles(first), (std::vector<std::string>{"关于2027年元旦放假安排的通知", "关于开展年度体检的通知",
                                                     "关于调整班车线路的通知"}));
  const kit::Value item = first["content"][1];
  EXPECT_EQ(item["detailUrl"].asString(), server->baseUrl(loopback::ListenerKind::Inner) + "/news/articles/2003.html");
  EXPECT_FALSE(item.contains("type")) << "an article of a type's list carries no type";
  const kit::Value second = page("2", "2");
  EXPECT_EQ(titles(second), (std::vector<std::string>{"关于年会节目征集的通知"}));
  EXPECT_EQ(page("1", "3")["totalpage"], kit::Value("3"));
  EXPECT_EQ(page("1", "3")["content"].count(), 3u);

  // A type without articles has one empty page.
  const kit::Value none = page("7", "1");
  EXPECT_EQ(none["errorCode"], kit::Value("0"));
  EXPECT_EQ(none["totalpage"], kit::Value("0"));
  EXPECT_EQ(none["content"].count(), 0u);
}

TEST_F(NewsPages, APageThatIsNoPageIsRefused) {
  for (const char* number : {"3", "0", "-1", "x", "", "1.5", "99999999"}) {
    SCOPED_TRACE(number);
    const kit::Value reply = page("2", number);
    EXPECT_EQ(reply["errorCode"], kit::Value("1"));
    EXPECT_FALSE(reply["errorMsg"].asString().empty());
  }
}

}  // namespace
