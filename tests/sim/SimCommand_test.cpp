#include <gtest/gtest.h>

#include <vector>

#include "tools/sim/SimCommand.h"
#include "tools/sim/SimOptions.h"

namespace {

using Kind = SimCommand::Kind;

SimCommand parsed(const std::string& line) {
  SimCommand c;
  std::string error;
  EXPECT_TRUE(parseSimCommand(line, c, error)) << line << ": " << error;
  return c;
}

TEST(SimCommand, ReadsEachCommandsArguments) {
  EXPECT_EQ(parsed("").kind, Kind::Nothing);
  EXPECT_EQ(parsed("   # a comment").kind, Kind::Nothing);

  auto tap = parsed("tap  登 录 ");
  EXPECT_EQ(tap.kind, Kind::Tap);
  EXPECT_EQ(tap.text, "登 录");
  EXPECT_EQ(parsed("type \" two spaces \"").text, " two spaces ");

  auto tag = parsed("tag 19900");
  EXPECT_EQ(tag.kind, Kind::Tag);
  EXPECT_EQ(tag.number, 19900);

  auto byIndex = parsed("tab 2");
  EXPECT_EQ(byIndex.number, 2);
  auto byTitle = parsed("tab 通讯录");
  EXPECT_FALSE(byTitle.number.has_value());
  EXPECT_EQ(byTitle.text, "通讯录");

  auto scroll = parsed("scroll 0 -120.5 7");
  EXPECT_EQ(scroll.kind, Kind::Scroll);
  EXPECT_DOUBLE_EQ(scroll.offset.x, 0);
  EXPECT_DOUBLE_EQ(scroll.offset.y, -120.5);
  EXPECT_EQ(scroll.number, 7);
  EXPECT_FALSE(parsed("scroll 10 20").number.has_value());
  EXPECT_FALSE(parsed("refresh").number.has_value());
  EXPECT_EQ(parsed("refresh 3").number, 3);

  EXPECT_DOUBLE_EQ(parsed("wait 2.5").seconds, 2.5);
  EXPECT_DOUBLE_EQ(parsed("away 300").seconds, 300);

  auto push = parsed(R"(push-tap {"type":"02","businessId":"BL001"})");
  EXPECT_EQ(push.kind, Kind::PushTap);
  EXPECT_EQ(push.payload["businessId"].asString(), "BL001");

  EXPECT_EQ(parsed("draw 0, 4,8").nodes, (std::vector<int>{0, 4, 8}));
}

TEST(SimCommand, NamesTheNetworkKinds) {
  const std::pair<const char*, kit::NetworkStatus> cases[] = {
      {"none", kit::NetworkStatus::NotReachable},      {"wifi", kit::NetworkStatus::ReachableViaWiFi},
      {"cellular", kit::NetworkStatus::ReachableViaWWAN}, {"2g", kit::NetworkStatus::ReachableVia2G},
      {"3g", kit::NetworkStatus::ReachableVia3G},      {"4g", kit::NetworkStatus::ReachableVia4G},
  };
  for (auto& [name, status] : cases) EXPECT_EQ(parsed(std::string("network ") + name).network, status) << name;
}

TEST(SimCommand, RefusesMalformedLinesWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "unknown command jump"},
      {"tap", "usage: tap TEXT"},
      {"tag twelve", "usage: tag N"},
      {"tag 1 2", "usage: tag N"},
      {"tab -1", "tab N|TITLE"},
      {"wait", "usage: wait SECONDS"},
      {"wait -3", "usage: wait SECONDS"},
      {"wait 3s", "usage: wait SECONDS"},
      {"wait nan", "usage: wait SECONDS"},
      {"scroll 10", "usage: scroll DX DY [TAG]"},
      {"scroll 1 2 x", "usage: scroll DX DY [TAG]"},
      {"network 5g", "usage: network"},
      {"push [1,2]", "not a JSON object"},
      {"push {\"type\":", "not a JSON object"},
      {"shot", "usage: shot FILE"},
      {"draw", "usage: draw N,N,..."},
      {"draw 0,,1", "usage: draw N,N,..."},
      {"draw 3,9", "usage: draw N,N,..."},
  };
  for (auto& [line, reason] : cases) {
    SimCommand c;
    std::string error;
    EXPECT_FALSE(parseSimCommand(line, c, error)) << line;
    EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
  }
}

TEST(SimCommand, OnlyStepsThatActOnTheAppLetTimePass) {
  for (const char* line : {"screen", "shot a.png", "servers", "help", "quit", "# note"})
    EXPECT_FALSE(parsed(line).actsOnApp()) << line;
  for (const char* line : {"tap 首页", "back", "wait 1", "background", "network none", "push {}"})
    EXPECT_TRUE(parsed(line).actsOnApp()) << line;
}

TEST(SimOptions, ReadsTheOptionsAndTheirConflicts) {
  auto parse = [](std::vector<std::string> args, SimOptions& o, std::string& error) {
    args.insert(args.begin(), "ktlo");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseSimOptions(static_cast<int>(argv.size()), argv.data(), o, error);
  };
  SimOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--fresh", "--sandbox", "/tmp/s", "--signed-in", "--script", "a.ktlo", "--shot", "a.png"}, o,
                    error))
      << error;
  EXPECT_TRUE(o.fresh);
  EXPECT_TRUE(o.signedIn);
  EXPECT_EQ(o.sandbox, "/tmp/s");
  EXPECT_EQ(o.script, std::filesystem::path("a.ktlo"));
  EXPECT_EQ(o.shot, std::filesystem::path("a.png"));
  EXPECT_FALSE(o.outerUrl.has_value());

  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"--server-outer", "http://a"}, "go together"},
      {{"--server-outer", "http://a", "--server-inner", "http://b", "--signed-in"}, "--signed-in"},
      {{"--script"}, "needs a value"},
      {{"--colour"}, "unknown option"},
  };
  for (auto& [args, reason] : bad) {
    SimOptions other;
    std::string why;
    EXPECT_FALSE(parse(args, other, why)) << args.front();
    EXPECT_NE(why.find(reason), std::string::npos) << why;
  }
}

}  // namespace
