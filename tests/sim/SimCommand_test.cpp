/*
 * Checks the parser that turns one line of text into a SimCommand, and the one that reads the
 * simulator's start options. Lines meant to be accepted go through parsed(), which records a
 * refusal as a test failure and returns the command for field checks; malformed lines call
 * parseSimCommand directly and are matched against a fragment of its reason. Commands of different
 * kinds share fields such as number, text, message and seconds, so a test looks at the fields its
 * line fills, and an empty optional tells an argument left out from a zero. Commands are parsed
 * here and asked whether they act on the app, but not carried out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tools/sim/SimCommand.h"
#include "tools/sim/SimOptions.h"

namespace {

using Kind = SimCommand::Kind;

// EXPECT_TRUE is used because gtest's ASSERT macros return without a value and so do not fit a
// function that returns a command. After a refusal the caller still gets whatever the parser left
// in c, so one refused line can cause several failures; the first of them names the line and the
// parser's reason.
SimCommand parsed(const std::string& line) {
  SimCommand c;
  std::string error;
  EXPECT_TRUE(parseSimCommand(line, c, error)) << line << ": " << error;
  return c;
}

TEST(SimCommand, ReadsEachCommandsArguments) {
  // Blank lines and comment lines are accepted as commands that do nothing, so a script may hold
  // them without being stopped.
  EXPECT_EQ(parsed("").kind, Kind::Nothing);
  EXPECT_EQ(parsed("   # a comment").kind, Kind::Nothing);

  // Spaces around the text are dropped and spaces inside it are kept, so "  登 录 " gives "登 录".
  // Outer spaces survive only in quotes, as the type line below shows.
  auto tap = parsed("tap  登 录 ");
  EXPECT_EQ(tap.kind, Kind::Tap);
  EXPECT_EQ(tap.text, "登 录");
  EXPECT_EQ(parsed("type \" two spaces \"").text, " two spaces ");

  auto tag = parsed("tag 19900");
  EXPECT_EQ(tag.kind, Kind::Tag);
  EXPECT_EQ(tag.number, 19900);

  // One argument place serves two meanings: digits fill number, while a title leaves number empty
  // and goes to text.
  auto byIndex = parsed("tab 2");
  EXPECT_EQ(byIndex.number, 2);
  auto byTitle = parsed("tab 通讯录");
  EXPECT_FALSE(byTitle.number.has_value());
  EXPECT_EQ(byTitle.text, "通讯录");

  // The third argument is an optional tag. With two arguments number stays empty, which differs
  // from a tag of 0.
  auto scroll = parsed("scroll 0 -120.5 7");
  EXPECT_EQ(scroll.kind, Kind::Scroll);
  EXPECT_DOUBLE_EQ(scroll.offset.x, 0);
  EXPECT_DOUBLE_EQ(scroll.offset.y, -120.5);
  EXPECT_EQ(scroll.number, 7);
  EXPECT_FALSE(parsed("scroll 10 20").number.has_value());
  // The direction and the tag are independent and come in this order: "refresh 3" has a tag but no
  // up, "refresh up" the reverse, and "refresh up 4" has both.
  EXPECT_FALSE(parsed("refresh").number.has_value());
  EXPECT_EQ(parsed("refresh 3").number, 3);
  EXPECT_FALSE(parsed("refresh 3").up);
  auto up = parsed("refresh up");
  EXPECT_TRUE(up.up);
  EXPECT_FALSE(up.number.has_value());
  EXPECT_EQ(parsed("refresh up 4").number, 4);
  EXPECT_EQ(parsed("pop").kind, Kind::Pop);
  const std::pair<const char*, const char*> boards[] = {
      {"board collapse", "collapse"},
      {"board forever", "forever"},
      {"board strip", "strip"},
      {"board countdown", "countdown"},
  };
  for (auto& [line, close] : boards) {
    auto board = parsed(line);
    EXPECT_EQ(board.kind, Kind::Board) << line;
    EXPECT_EQ(board.board, close) << line;
    EXPECT_FALSE(board.number.has_value()) << line;
  }
  // A given 0 is kept as a number, so it stays distinct from a countdown without seconds, whose
  // number is empty in the loop above.
  EXPECT_EQ(parsed("board countdown 0").number, 0);
  EXPECT_EQ(parsed("board countdown 12").number, 12);
  EXPECT_EQ(parsed("back").kind, Kind::Back);

  // In quotes "\n" is a line break; bare, the text stays as written.
  EXPECT_EQ(parsed(R"(tap "考勤异常\n申请")").text, "考勤异常\n申请");
  // The raw literal hands the parser a backslash and an n as two characters, so it is the parser
  // and not the compiler that makes the line breaks. Two escapes in a row give two breaks.
  EXPECT_EQ(parsed(R"(tap "a\n\nb")").text, "a\n\nb");
  EXPECT_EQ(parsed(R"(tap 考勤异常\n申请)").text, R"(考勤异常\n申请)");

  EXPECT_DOUBLE_EQ(parsed("wait 2.5").seconds, 2.5);
  EXPECT_DOUBLE_EQ(parsed("away 300").seconds, 300);

  auto push = parsed(R"(push-tap {"type":"02","businessId":"BL001"})");
  EXPECT_EQ(push.kind, Kind::PushTap);
  EXPECT_EQ(push.payload["businessId"].asString(), "BL001");

  // A space after a comma is allowed, so "0, 4,8" still gives three nodes. An empty place, as in
  // "0,,1", is refused further down, and so is a node of 9.
  EXPECT_EQ(parsed("draw 0, 4,8").nodes, (std::vector<int>{0, 4, 8}));
}

TEST(SimCommand, ReadsTheGestureAndPickerCommands) {
  using D = kit::testing::SwipeDirection;
  // The last word is the direction and all before it is the text, which may therefore hold spaces
  // without quotes.
  auto swipeText = parsed("swipe 今日待办 第一条 left");
  EXPECT_EQ(swipeText.kind, Kind::Swipe);
  EXPECT_EQ(swipeText.text, "今日待办 第一条");
  EXPECT_EQ(swipeText.direction, D::Left);
  EXPECT_FALSE(swipeText.number.has_value());
  // A bare word tag followed by a number selects by tag and fills number. In quotes the same words
  // stay text.
  auto swipeTag = parsed("swipe tag 12 up");
  EXPECT_EQ(swipeTag.number, 12);
  EXPECT_EQ(swipeTag.direction, D::Up);
  EXPECT_EQ(parsed("swipe \"tag 12\" down").text, "tag 12") << "quotes keep a text that reads like a tag";

  auto drag = parsed("drag 10,20 30.5,40 50,60 1.5");
  EXPECT_EQ(drag.kind, Kind::Drag);
  // The lines below index into points, so a shorter list must end the test here instead of being
  // read past its end.
  ASSERT_EQ(drag.points.size(), 3u);
  EXPECT_DOUBLE_EQ(drag.points[1].x, 30.5);
  EXPECT_DOUBLE_EQ(drag.points[2].y, 60);
  EXPECT_DOUBLE_EQ(drag.seconds, 1.5);
  EXPECT_DOUBLE_EQ(parsed("drag 10,20 30,40").seconds, 0) << "the simulator's own pace";

  // The second argument is a row number when it is bare digits and a row's text otherwise. A row
  // that shows digits, such as "08", can thus be picked by its text only in quotes.
  auto byRow = parsed("pick 1 7");
  EXPECT_EQ(byRow.number, 1);
  EXPECT_EQ(byRow.row, 7);
  auto byText = parsed("pick 0 \"08\"");
  EXPECT_FALSE(byText.row.has_value()) << "a quoted number is a row's text";
  EXPECT_EQ(byText.text, "08");
  EXPECT_EQ(parsed("pick 2 十二月").text, "十二月");

  EXPECT_EQ(parsed("photos /tmp/album").text, "/tmp/album");
  EXPECT_EQ(parsed("photo 3").number, 3);
  EXPECT_EQ(parsed("scan \"/tmp/a code.png\"").text, "/tmp/a code.png");

  // The class name comes first and a JSON object may follow. Without one the payload is still a
  // dictionary, not a null value.
  auto open = parsed(R"(open BLDetailViewController {"businessId":"BL001"})");
  EXPECT_EQ(open.kind, Kind::Open);
  EXPECT_EQ(open.text, "BLDetailViewController");
  EXPECT_EQ(open.payload["businessId"].asString(), "BL001");
  EXPECT_TRUE(parsed("open KLOMeetingRoomListViewController").payload.isDictionary());
  EXPECT_EQ(parsed("clear").kind, Kind::Clear);
}

TEST(SimCommand, ReadsTheServerCommands) {
  using F = SimCommand::Fault;
  // One fail line with the fields it must fill. The number is optional because drop and logout
  // carry none, and an empty text means that the line gave no message.
  struct Case {
    const char* line;
    F fault;
    std::optional<int> number;
    const char* text;
  };
  // What may follow depends on the fault: status takes a number, drop nothing, errorcode a number
  // with an optional text, and logout needs a text. The malformed lines further down hold the
  // opposite cases, such as logout alone or drop with a word after it.
  const Case faults[] = {
      {"fail getUserInfo status 502", F::Status, 502, ""},
      {"fail getUserInfo drop", F::Drop, std::nullopt, ""},
      {"fail daKaLog errorcode 3", F::ErrorCode, 3, ""},
      {"fail daKaLog errorcode 3 \"请连接公司内网后打卡\"", F::ErrorCode, 3, "请连接公司内网后打卡"},
      {"fail msgBox/getSetting logout 您的账号已在其他设备登录", F::Logout, std::nullopt, "您的账号已在其他设备登录"},
  };
  for (const Case& c : faults) {
    auto command = parsed(c.line);
    EXPECT_EQ(command.kind, Kind::Fail) << c.line;
    EXPECT_EQ(command.fault, c.fault) << c.line;
    EXPECT_EQ(command.number, c.number) << c.line;
    EXPECT_EQ(command.text, c.text) << c.line;
  }
  EXPECT_EQ(parsed("fail daKaLog errorcode 3").message, "daKaLog");

  auto reply = parsed("reply getUserInfo replies/broken.json");
  EXPECT_EQ(reply.kind, Kind::ReplyWith);
  EXPECT_EQ(reply.message, "getUserInfo");
  EXPECT_EQ(reply.text, "replies/broken.json");
  EXPECT_FALSE(reply.number.has_value());
  // The quotes keep the space inside the file name, so the word status after them is still read as
  // the start of the option.
  auto withStatus = parsed("reply getUserInfo \"my replies/x.json\" status 500");
  EXPECT_EQ(withStatus.text, "my replies/x.json");
  EXPECT_EQ(withStatus.number, 500);
  // 599 and 100 are the two ends of the accepted range; 99 and 600 are refused below.
  EXPECT_EQ(parsed("reply getUserInfo a.json status 599").number, 599);
  EXPECT_EQ(parsed("reply getUserInfo a.json status 100").number, 100);
  EXPECT_EQ(parsed("hold msgBox/getMsgListByType").message, "msgBox/getMsgListByType");
  EXPECT_EQ(parsed("release getUserInfo").kind, Kind::Release);
  auto delay = parsed("delay getUserInfo 2.5");
  EXPECT_EQ(delay.message, "getUserInfo");
  EXPECT_DOUBLE_EQ(delay.seconds, 2.5);
  EXPECT_FALSE(parsed("log").all);
  EXPECT_TRUE(parsed("log all").all);
  EXPECT_EQ(parsed("unbind wallet").kind, Kind::Unbind);
  // The unbind command keeps the account word in message, the field that holds the request's name
  // for the server commands above.
  EXPECT_EQ(parsed("unbind shopping").message, "shopping");
}

TEST(SimCommand, ReadsTheBeaconAndCompassCommands) {
  const SimCommand beacon = parsed("beacon 10012 3 -65");
  EXPECT_EQ(beacon.kind, Kind::Beacon);
  EXPECT_EQ(beacon.major, 10012);
  EXPECT_EQ(beacon.minor, 3);
  EXPECT_EQ(beacon.rssi, -65);
  EXPECT_TRUE(beacon.actsOnApp());
  // Checks the ends of the ranges: a major of 0, a minor of 65535 and an rssi of 0 are accepted,
  // while a major of 70000, a minor of -2 and an rssi of 5 are refused below.
  EXPECT_EQ(parsed("beacon 0 65535 0").minor, 65535);
  // The upper end of the circle is open: 359.7 is accepted and 360 is refused.
  const SimCommand heading = parsed("heading 359.7");
  EXPECT_EQ(heading.kind, Kind::Heading);
  EXPECT_DOUBLE_EQ(heading.degrees, 359.7);
  EXPECT_TRUE(heading.actsOnApp());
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
  // The second string is a fragment that the reason must contain, not the whole reason. A longer
  // fragment pins more of the wording, while a short one such as "rows from 0" leaves the rest
  // free to change.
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
      {"swipe 首页", "usage: swipe"},
      {"swipe 首页 sideways", "usage: swipe"},
      {"swipe tag x left", "usage: swipe"},
      {"drag 10,20", "usage: drag"},
      {"drag 10,20 30", "usage: drag"},
      {"drag 10,20 30,40 -1", "usage: drag"},
      {"pick 0", "usage: pick"},
      {"pick -1 2", "usage: pick"},
      {"pick 0 -2", "rows from 0"},
      {"photo 0", "usage: photo N"},
      {"photos", "usage: photos DIR"},
      {"scan", "usage: scan FILE"},
      {"open", "usage: open CLASS"},
      {"open Screen [1]", "not a JSON object"},
      {"fail getUserInfo", "usage: fail"},
      {"fail getUserInfo status 99", "usage: fail"},
      {"fail getUserInfo status 500 extra", "usage: fail"},
      {"fail getUserInfo drop now", "usage: fail"},
      {"fail getUserInfo logout", "usage: fail"},
      {"fail getUserInfo explode", "usage: fail"},
      {"reply getUserInfo", "usage: reply"},
      {"reply getUserInfo a.json status 99", "usage: reply MESSAGE FILE [status N]"},
      {"reply getUserInfo a.json status 600", "usage: reply MESSAGE FILE [status N]"},
      {"reply getUserInfo a.json status x", "usage: reply MESSAGE FILE [status N]"},
      {"refresh up x", "usage: refresh [up] [TAG]"},
      {"board", "usage: board collapse|countdown [SECONDS]|forever|strip"},
      {"board open", "usage: board"},
      {"board countdown -1", "usage: board"},
      {"board countdown 3 4", "usage: board"},
      {"board forever 3", "usage: board"},
      {"refresh down", "usage: refresh [up] [TAG]"},
      {"hold", "usage: hold"},
      {"release a b", "usage: release"},
      {"delay getUserInfo", "usage: delay"},
      {"delay getUserInfo -1", "usage: delay"},
      {"log everything", "usage: log"},
      {"unbind", "usage: unbind shopping|wallet"},
      {"unbind bank", "usage: unbind shopping|wallet"},
      {"beacon 1 2", "usage: beacon MAJOR MINOR RSSI"},
      {"beacon 1 2 5", "usage: beacon MAJOR MINOR RSSI"},
      {"beacon 70000 2 -60", "usage: beacon MAJOR MINOR RSSI"},
      {"beacon 1 -2 -60", "usage: beacon MAJOR MINOR RSSI"},
      {"heading", "usage: heading DEGREES"},
      {"heading 360", "usage: heading DEGREES"},
      {"heading -1", "usage: heading DEGREES"},
  };
  for (auto& [line, reason] : cases) {
    // The command and the error are new for each line, so a reason left from the line before
    // cannot satisfy the search.
    SimCommand c;
    std::string error;
    EXPECT_FALSE(parseSimCommand(line, c, error)) << line;
    EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
  }
}

TEST(SimCommand, OnlyStepsThatActOnTheAppLetTimePass) {
  // These lines print something, prepare files or server replies, or end the session. Hold and
  // delay belong here because they change how later replies come, while release is in the second
  // list because it lets one reach the app.
  for (const char* line : {"screen", "shot a.png", "servers", "help", "quit", "# note", "photos /tmp", "hold a",
                           "delay a 1", "fail a drop", "reply a b.json", "log"})
    EXPECT_FALSE(parsed(line).actsOnApp()) << line;
  for (const char* line : {"tap 首页", "back", "pop", "refresh up", "board strip", "wait 1", "background", "network none", "push {}", "release a",
                           "clear", "open A", "swipe 首页 left", "drag 1,1 2,2", "pick 0 1", "photo 1", "scan a.png"})
    EXPECT_TRUE(parsed(line).actsOnApp()) << line;
}

TEST(SimOptions, ReadsTheOptionsAndTheirConflicts) {
  // The list is taken by value because the parser wants writable char pointers, which must point
  // into strings that live until the call returns.
  auto parse = [](std::vector<std::string> args, SimOptions& o, std::string& error) {
    // The program's name takes the first place, as in main's argv. It goes in before the pointers
    // are collected, since an insertion can move the strings.
    args.insert(args.begin(), "ktlo");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseSimOptions(static_cast<int>(argv.size()), argv.data(), o, error);
  };
  SimOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--fresh", "--sandbox", "/tmp/s", "--signed-in", "--script", "a.ktlo", "--shot", "a.png",
                     "--offline"},
                    o, error))
      << error;
  EXPECT_TRUE(o.fresh);
  EXPECT_TRUE(o.offline);
  // No --as was given, so this is the account that --signed-in uses by default.
  EXPECT_EQ(o.account, "zhangsan");
  EXPECT_TRUE(o.signedIn);
  EXPECT_EQ(o.sandbox, "/tmp/s");
  EXPECT_EQ(o.script, std::filesystem::path("a.ktlo"));
  EXPECT_EQ(o.shot, std::filesystem::path("a.png"));
  EXPECT_FALSE(o.outerUrl.has_value());

  // The conflicts come from combinations: one server address without the other, --signed-in
  // together with given servers, and --as without --signed-in. The remaining two cases are an
  // option without its value and an unknown option.
  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"--server-outer", "http://a"}, "go together"},
      {{"--server-outer", "http://a", "--server-inner", "http://b", "--signed-in"}, "--signed-in"},
      {{"--script"}, "needs a value"},
      {{"--colour"}, "unknown option"},
      {{"--as", "lisi"}, "--as names who --signed-in signs in"},
  };
  for (auto& [args, reason] : bad) {
    SimOptions other;
    std::string why;
    EXPECT_FALSE(parse(args, other, why)) << args.front();
    EXPECT_NE(why.find(reason), std::string::npos) << why;
  }
}

}  // namespace
