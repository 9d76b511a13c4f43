// gzip bodies: what the library compresses, the collector reads back; what
// is not one whole gzip stream, the collector refuses.
#include "analytics/KLACompressUtil.h"

#include <random>

#include "AnalyticsTestSupport.h"
#include "analytics/KLANetworkService.h"

namespace {

using loopback::LogCollector;

std::string text(const kit::Bytes& bytes) { return kit::textOf(bytes); }

TEST(KLACompressUtil, GzipStreamsOfAnySizeInflateBackToTheInput) {
  // The fixed seed gives the same noise on each run, so a failure can be repeated. Noise hardly
  // compresses, which covers output about as large as the input, while the runs of one letter
  // cover the opposite.
  std::mt19937 random(7);
  std::string noise(50000, '\0');
  for (auto& c : noise) c = static_cast<char>(random());
  const std::string inputs[] = {"{}", std::string(2048, 'a'), std::string(100000, 'b') + "end", noise};
  for (const auto& input : inputs) {
    auto compressed = KLACompressUtil::compress(kit::bytesOf(input));
    ASSERT_TRUE(compressed) << input.size();
    // A gzip stream has at least a 10-byte header and an 8-byte trailer; the two bytes checked
    // next are its signature.
    ASSERT_GE(compressed->size(), 18u);
    EXPECT_EQ((*compressed)[0], 0x1f);
    EXPECT_EQ((*compressed)[1], 0x8b);
    EXPECT_EQ(LogCollector::gunzip(text(*compressed)), input) << input.size();
  }
}

// Empty input gives a present but empty result, neither a failure nor a gzip stream of nothing.
TEST(KLACompressUtil, EmptyInputComesBackEmpty) { EXPECT_EQ(KLACompressUtil::compress({}), kit::Bytes{}); }

TEST(LogCollectorBodies, OnlyWholeGzipStreamsAreRead) {
  const std::string whole = text(*KLACompressUtil::compress(kit::bytesOf("[{\"a\":1}]")));
  EXPECT_EQ(LogCollector::gunzip(whole), "[{\"a\":1}]");
  // The last four bytes of a gzip stream hold the input's length, so the compressed data is still
  // complete here and only the trailer is cut.
  EXPECT_FALSE(LogCollector::gunzip(whole.substr(0, whole.size() - 4))) << "truncated";
  EXPECT_FALSE(LogCollector::gunzip(whole + "tail")) << "bytes after the end";
  EXPECT_FALSE(LogCollector::gunzip("[{\"a\":1}]")) << "plain JSON";
  EXPECT_FALSE(LogCollector::gunzip(""));
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The start looks like gzip, so the refusal has to come from what follows it.
  EXPECT_FALSE(LogCollector::gunzip(std::string("\x1f\x8b\x08\x00junk", 8)));
}

TEST(LogCollectorBodies, AnInflatedBodyOverTheCapIsRefused) {
  // One byte over the cap. Spaces shrink so well that the compressed body stays small, which shows
  // that the limit applies to the inflated size.
  const std::string bomb = text(*KLACompressUtil::compress(kit::Bytes(LogCollector::kMaxInflatedBytes + 1, ' ')));
  EXPECT_LT(bomb.size(), 100000u);
  EXPECT_FALSE(LogCollector::gunzip(bomb));
}

class LogCollectorRoutes : public analyticstest::CollectorTest {};

TEST_F(LogCollectorRoutes, BadBodiesAreRefusedWith400AndRecorded) {
  struct Case {
    std::string path;
    std::string body;
    bool compress;
  } cases[] = {{"kaalog/receiveMobileAppLog", "not gzip", false},
               {"kaalog/receiveMobileAppLog", "[1,2]", true},  // no envelope
               {"kaalog/receiveMobileAppLog", "{\"bodys\":", true},
               {"kaalog/receiveExceptionLog", "{\"a\":1}", true},
               {"kaadata/RealTimeTimeLength", "appkey=1&starttime=x&stoptime=2&e=", false},
               {"kaadata/RealTimeTimeLength", "appkey=1&starttime=1", false},
               {"kaasdkservice/sdkdata/boot/configuration", "{\"appkey\":1}", false}};
  for (const auto& c : cases) {
    const std::string url = collectorBase + c.path;
    // The flag picks the posting function: compressed cases must get past gunzip to fail on their
    // content, the others go out as they stand.
    const bool accepted = c.compress ? KLANetworkService::postRequestTo_withJsonBody(url, c.body)
                                     : KLANetworkService::postRequestTo_withBody(url, c.body);
    EXPECT_FALSE(accepted) << c.path << " " << c.body;
    // Each refusal is checked from both sides: the client call reports failure, and the newest
    // record holds the status and a reason.
    auto record = server->requests().last();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->replyStatus, 400) << c.body;
    EXPECT_TRUE(record->refused) << c.body;
    EXPECT_FALSE(record->reason.empty());
  }
}

// A wrong access key does not stop the configuration from being given; the mismatch shows only in
// the record's details.
TEST_F(LogCollectorRoutes, TheDefaultConfigurationAsksForIntervalSending) {
  auto reply = KLANetworkService::dataWithPostRequestTo_withJsonBody(
      collectorBase + "kaasdkservice/sdkdata/boot/configuration",
      std::string("{\"appkey\":\"12345\",\"accesskey\":\"") + "wrong" + "\"}");
  ASSERT_TRUE(reply);
  EXPECT_EQ(kit::Value::fromJSONData(*reply), LogCollector::defaultConfiguration());
  auto record = server->requests().last("kaasdkservice/sdkdata/boot/configuration");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->details["accesskeyMatches"].asBool());
  // The whole record detail is searched as text, so the key may not turn up under any field name.
  EXPECT_EQ(record->details.toJSON().find("wrong"), std::string::npos) << "the access key is not kept";
}

}  // namespace
