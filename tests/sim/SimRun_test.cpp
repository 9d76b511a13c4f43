// Runs the built simulator program as a person's script would, and reads
// what it printed and the picture it wrote.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../support/QRPicture.h"
#include "foundation/Sandbox.h"
#include "ui/Image.h"

// The simulator is started with this process's environment, so variables that a test sets with
// setenv reach the run.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the program could not be started, so a check for 0 or 1 cannot pass by
// accident.
struct SimResult {
  int status = -1;
  std::string output;
};

// The simulator with the arguments, its output kept in a file.
SimResult runSim(const std::vector<std::string>& args) {
  // The same file is cut to nothing and written again by each call. That works because the call
  // waits for the program and reads the output into memory before it returns; two runs at once
  // would mix their output.
  const fs::path log = kit::Sandbox::tmp() / "ktlo-output.txt";
  std::vector<std::string> all = {KTLO_SIM_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of all, which must not change or go away before the program
  // is started. The list ends with a null pointer, as posix_spawn requires.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With an empty standard input a run without a script meets the end of its input at once instead
  // of waiting at the terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The order matters: standard output is opened on the log first and standard error is then
  // joined to it. The other way round, error messages would go to the test's own output and not be
  // found in the result.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  SimResult run;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  // Released before the result is looked at, so that both the failed and the successful start pass
  // through here.
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << KTLO_SIM_PATH;
    return run;
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A run ended by a signal is reported as 128 plus the signal's number, as shells do. An abort,
  // signal 6, gives 134 and so is not mistaken for the status 1 of a failed step.
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

fs::path writeScript(const std::string& name, const std::string& text) {
  const fs::path path = kit::Sandbox::tmp() / name;
  // The unnamed stream is closed at the end of this statement, so the text is in the file before
  // the simulator opens it. A second script of the same name replaces the first.
  std::ofstream(path) << text;
  return path;
}

// One view of a screen dump, its frame in window coordinates.
struct DumpedView {
  std::string className;
  kit::Rect frame;
  std::string text;
  int depth = 0;
  // An index into the same list, empty for a root. A pointer would become invalid when the list
  // grows during parsing.
  std::optional<std::size_t> parent;
};

// The last screen the run printed, parsed: the dump's lines are indented
// by depth and give each frame in its superview's coordinates.
std::vector<DumpedView> lastScreen(const std::string& output) {
  // Searching from the end finds the header of the last dump. Output without a dump gives an empty
  // text and so an empty list of views.
  const auto at = output.rfind("--- t+");
  std::istringstream lines(at == std::string::npos ? std::string() : output.substr(at));
  // The groups are the indent, the class name, the four numbers of the frame and an optional
  // quoted text. The pattern is not tied to the end of the line, so words after the text, such as
  // focused, do not keep a line from matching.
  static const std::regex line(R"re(^( *)(\S+) \((-?[\d.]+), (-?[\d.]+), (-?[\d.]+), (-?[\d.]+)\)(?: "([^"]*)")?)re");
  std::vector<DumpedView> views;
  std::vector<std::size_t> stack;  // the current chain of ancestors
  for (std::string text; std::getline(lines, text);) {
    std::smatch m;
    if (!std::regex_search(text, m, line)) {
      // A line that is no view ends the current tree. Without the clearing, views printed after it
      // could be attached to ancestors from before it.
      stack.clear();
      continue;
    }
    DumpedView v;
    // Two spaces make one level, so an indent of four spaces is depth 2.
    v.depth = static_cast<int>(m[1].length() / 2);
    v.className = m[2];
    kit::Rect local(std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), std::stod(m[6]));
    v.text = m[7];
    while (!stack.empty() && views[stack.back()].depth >= v.depth) stack.pop_back();
    kit::Point origin{local.x(), local.y()};
    // The loop above has dropped the views at the same depth or deeper, so the top of the stack is
    // the parent. Its frame is already in window coordinates, so one addition is enough: a child
    // at (80, 1) in a parent at (0, 519) lands at (80, 520).
    if (!stack.empty()) {
      v.parent = stack.back();
      origin.x += views[stack.back()].frame.x();
      origin.y += views[stack.back()].frame.y();
    }
    v.frame = kit::Rect(origin.x, origin.y, local.width(), local.height());
    // Pushed before the view is added, because the present size is the index the view is about to
    // get.
    stack.push_back(views.size());
    views.push_back(v);
  }
  return views;
}

// Follows the parent indexes up to the root. The walk starts at the parent, so a view does not
// count as inside itself.
bool isInside(const std::vector<DumpedView>& views, std::size_t index, const std::string& ancestorClass) {
  for (auto p = views[index].parent; p; p = views[*p].parent)
    if (views[*p].className == ancestorClass) return true;
  return false;
}

class SimRun : public ::testing::Test {
 protected:
  // All runs of one test use this folder. A run with --fresh starts it anew, and one without it
  // goes on from what the run before stored.
  fs::path sandbox = kit::Sandbox::tmp() / "sim-sandbox";
  fs::path shot = kit::Sandbox::tmp() / "screen.png";
};

TEST_F(SimRun, SignedInScriptShowsTheTabsAndPaintsThem) {
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script",
                    std::string(KTLO_SIM_DATA) + "/smoke.ktlo", "--shot", shot.string()});
  ASSERT_EQ(run.status, 0) << run.output;

  const auto screen = lastScreen(run.output);
  std::map<std::string, std::size_t> items;
  std::optional<std::size_t> bar;
  // A title counts only inside the tab bar, since the same word can stand elsewhere on the screen.
  // The map keeps one entry for each title, so four entries mean four different titles were found.
  for (std::size_t i = 0; i < screen.size(); ++i) {
    if (screen[i].className == "TabBar") bar = i;
    for (const char* title : {"首页", "通讯录", "消息", "我"})
      if (screen[i].text == title && isInside(screen, i, "TabBar")) items[title] = i;
  }
  ASSERT_TRUE(bar.has_value()) << run.output;
  EXPECT_EQ(items.size(), 4u) << "the tab bar's four items are not all on the screen:\n" << run.output;
  const kit::Rect barFrame = screen[*bar].frame;
  // The lower edge of the bar must meet the lower edge of the window, which is 568 points high.
  // The picture has two pixels to a point, hence 640 by 1136 below for a window of 320 by 568.
  EXPECT_DOUBLE_EQ(barFrame.y() + barFrame.height(), 568);

  auto image = kit::Image::imageWithContentsOfFile(shot);
  ASSERT_TRUE(image) << "no picture at " << shot;
  EXPECT_EQ(image->pixelWidth(), 640);
  EXPECT_EQ(image->pixelHeight(), 1136);

  // The bar's own colour is what most of it shows; the first item's title
  // must paint something else inside its frame.
  auto pixelsIn = [&](const kit::Rect& r, auto&& visit) {
    // Converts points to pixels by doubling, with the far edge left out. A frame at y 519 with
    // height 49 covers the rows 1038 to 1135, the last of which is the bottom row of the picture.
    for (int y = static_cast<int>(r.y() * 2); y < static_cast<int>((r.y() + r.height()) * 2); ++y)
      for (int x = static_cast<int>(r.x() * 2); x < static_cast<int>((r.x() + r.width()) * 2); ++x) {
        auto p = image->pixelAt(x, y);
        // The four channels are packed into one number so that a colour can be a map key and be
        // compared in one step. Each is widened before the shift so that its bits are not lost.
        visit((std::uint32_t(p.r) << 24) | (std::uint32_t(p.g) << 16) | (std::uint32_t(p.b) << 8) | p.a);
      }
  };
  std::map<std::uint32_t, int> colours;
  pixelsIn(barFrame, [&](std::uint32_t c) { ++colours[c]; });
  // The commonest colour in the bar is taken for its background, so the test does not depend on a
  // fixed colour value.
  std::uint32_t background = 0;
  int most = 0;
  for (auto& [c, n] : colours)
    if (n > most) most = n, background = c;

  ASSERT_TRUE(items.count("首页"));
  const kit::Rect title = screen[items["首页"]].frame;
  // The title's centre must lie in the bar; otherwise its pixels would be compared with the
  // background of a place where it does not stand, and differ for the wrong reason.
  ASSERT_TRUE(barFrame.contains({title.x() + title.width() / 2, title.y() + title.height() / 2}));
  int painted = 0;
  pixelsIn(title, [&](std::uint32_t c) { painted += c != background; });
  // More than 20 pixels must differ, so that a few stray ones in the frame do not pass for a
  // painted title.
  EXPECT_GT(painted, 20) << "the title's frame holds only the bar's colour";
}

// An empty text matches a view of the class whatever it shows. A given text must equal the view's
// whole text; a part of it is not enough.
bool shows(const std::vector<DumpedView>& screen, const std::string& className, const std::string& text = "") {
  for (auto& v : screen)
    if (v.className == className && (text.empty() || v.text == text)) return true;
  return false;
}

// Each step's screen, in order.
std::vector<std::vector<DumpedView>> screens(const std::string& output) {
  // Cuts the output at the dump headers and has lastScreen parse the pieces. A piece holds a
  // single header, so the last screen in it is its only one. The first entry is the screen at the
  // start, before any step of the script.
  std::vector<std::vector<DumpedView>> out;
  for (auto at = output.find("--- t+"); at != std::string::npos;) {
    const auto next = output.find("--- t+", at + 1);
    out.push_back(lastScreen(output.substr(at, next == std::string::npos ? std::string::npos : next - at)));
    at = next;
  }
  return out;
}

TEST_F(SimRun, ARestartWithAKeptSandboxShowsTheAdvertCountingDownAndLoadsItsPictures) {
  // The first run signs the demo employee in; the second keeps the sandbox
  // (and the addresses the app stored in it) and starts with the advert,
  // which counts its three seconds down on the clock, then the tabs show.
  const fs::path quit = writeScript("quit.ktlo", "quit\n");
  ASSERT_EQ(runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", quit.string()}).status, 0);
  // The waits add up to 2.6 s and the last screen is expected at t+3.1s, which leaves 0.5 s for
  // the start. The screens thus fall at 0.5, 1.5, 2.9 and 3.1 s: three within the countdown and
  // one just after its end.
  const fs::path script = writeScript("countdown.ktlo", "wait 1\nwait 1.4\nwait 0.2\nlog all\n");
  // The build's ports are taken this time: the server listens elsewhere.
  ::setenv("KTLO_SETTING_ServerOuterBase", "http://127.0.0.1:0", 1);
  ::setenv("KTLO_SETTING_ServerInnerBase", "http://127.0.0.1:0", 1);
  SimResult run = runSim({"--sandbox", sandbox.string(), "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto steps = screens(run.output);
  // The start and the three waits make four screens. The log command lets no time pass and adds
  // none.
  ASSERT_EQ(steps.size(), 4u) << run.output;
  EXPECT_TRUE(shows(steps[0], "Button", "跳过 3")) << run.output;
  EXPECT_TRUE(shows(steps[1], "Button", "跳过 2")) << run.output;
  EXPECT_TRUE(shows(steps[2], "Button", "跳过 1")) << run.output;
  EXPECT_FALSE(shows(steps[2], "TabBar"));
  EXPECT_TRUE(shows(steps[3], "TabBar")) << run.output;
  EXPECT_NE(run.output.find("--- t+3.1s"), std::string::npos) << run.output;
  // The advert's picture and the grid's icons came from this run's server.
  const std::string log = run.output.substr(run.output.rfind("> log all"));
  EXPECT_NE(log.find("GET /advert/pictures/spring.png -> 200"), std::string::npos) << log;
  EXPECT_NE(log.find("GET /static/appicon/kaoqin.png -> 200"), std::string::npos) << log;
  // Covers the whole log, so a picture or icon other than the two named above must not fail to
  // load either.
  EXPECT_EQ(log.find("-> 404"), std::string::npos) << log;
}

TEST_F(SimRun, SignedInStartsPastTheAdvertWithTheGestureOffered) {
  const fs::path script = writeScript("gesture.ktlo", "draw 0,1,2,5\ndraw 0,1,2,5\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto steps = screens(run.output);
  // The start and the two drawings make three screens, so steps[2] is what shows after the second
  // drawing.
  ASSERT_EQ(steps.size(), 3u) << run.output;
  EXPECT_FALSE(shows(steps[0], "KLOADLaunchPageView")) << run.output;
  EXPECT_TRUE(shows(steps[0], "GestureLockView")) << run.output;
  EXPECT_TRUE(shows(steps[2], "TabBar")) << run.output;
  EXPECT_FALSE(shows(steps[2], "GestureLockView")) << run.output;
}

// After the launch advert the home page asks for a gesture, drawn twice.
const std::string kOnTheTabs = "wait 4\ndraw 0,1,2,5\ndraw 0,1,2,5\n";

TEST_F(SimRun, ATappedPushOpensItsScreenAndBackReturns) {
  const fs::path script = writeScript("push.ktlo", kOnTheTabs +
                                      "push-tap {\"type\":\"02\",\"businessId\":\"BL001\"}\n"
                                      "back\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto steps = screens(run.output);
  // The start, the wait and the two drawings are 0 to 3, push-tap is 4 and back is 5. A step added
  // to kOnTheTabs moves these indexes and the ones in the scanner test.
  ASSERT_EQ(steps.size(), 6u) << run.output;
  EXPECT_TRUE(shows(steps[3], "TabBar"));
  // The opened screen hides the tab bar; it is back once the screen is popped.
  EXPECT_FALSE(shows(steps[4], "TabBar")) << run.output;
  // The search is limited to the text between the two echoed commands, so an activation reported
  // at the start of the run cannot satisfy it.
  const std::string afterPush = run.output.substr(run.output.find("> push-tap"));
  EXPECT_NE(afterPush.substr(0, afterPush.find("> back")).find("app active"), std::string::npos)
      << "the app did not come back to the foreground";
  EXPECT_TRUE(shows(steps[5], "TabBar")) << run.output;
}

TEST_F(SimRun, ScanHandsAQRPictureToTheShownScanner) {
  // The text mixes Chinese, spaces, a # and a colon, and it must come back from the picture
  // unchanged.
  const std::string text = "会议室 A-301 签到 #14:00";
  const fs::path code = testsupport::qrPicture(text, "code");
  const fs::path script = writeScript("scan.ktlo", kOnTheTabs +
                                      "tap 员工福利\nwait 3\ntap 扫一扫\nwait 2\n"
                                      "scan " + code.string() + "\nwait 1\nalert 确定\n"
                                      "open ScanViewController\nwait 2\n"
                                      "scan " + code.string() + "\nwait 12\n"
                                      "back\nscan " + code.string() + "\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  // The last scan finds no scanner shown and fails the run.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("no camera is capturing"), std::string::npos) << run.output;
  // Counting from the start at 0, the tabs are reached at 3 and the first scanner shows at 7. The
  // scan is 8 and the wait after it 9; the alert is 10, open and its wait 11 and 12, the second
  // scan and its wait 13 and 14, and back is 15.
  const auto steps = screens(run.output);
  // The start, then one screen per step but the failed last one.
  ASSERT_EQ(steps.size(), 16u) << run.output;
  // The bridge scanner, then the container with the text handed back.
  EXPECT_TRUE(shows(steps[7], "Label", "将二维码图像置于矩形方框内，即可自动识别。")) << run.output;
  EXPECT_TRUE(shows(steps[9], "Label", text)) << run.output;
  // The lookup scanner opens a code that is not the service's as its text.
  EXPECT_TRUE(shows(steps[12], "Label", "将二维码放在取景框内，即可自动扫描")) << run.output;
  EXPECT_TRUE(shows(steps[14], "TextView", text)) << run.output;
  EXPECT_NE(run.output.find("the camera reads \"" + text + "\""), std::string::npos) << run.output;
}

TEST_F(SimRun, AFailingStepEndsTheScriptWithStatusOne) {
  // Two of these lines are refused by the parser and three fail when they are carried out. Both
  // sorts must end the run in the same way: status 1, the reason, and the line at which the script
  // stopped.
  const std::pair<std::string, const char*> cases[] = {
      {kOnTheTabs + "tap 没有这个按钮\nscreen\n", "failed: nothing visible shows \"没有这个按钮\""},
      {"wait soon\n", "failed: usage: wait SECONDS"},
      {kOnTheTabs + "back\n", "failed: the navigation bar shows no back control (pop leaves without one)"},
      {kOnTheTabs + "pop\n", "failed: nothing to go back from (the screen is at the root)"},
      {"wait 4\ndraw 0,9\n", "failed: usage: draw N,N,... (nodes 0 to 8)"},
  };
  int n = 0;
  for (auto& [script, reason] : cases) {
    const fs::path file = writeScript("failing" + std::to_string(n++) + ".ktlo", script);
    SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", file.string()});
    EXPECT_EQ(run.status, 1) << script << run.output;
    EXPECT_NE(run.output.find(reason), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the script stopped at line"), std::string::npos) << run.output;
  }
}

// The text of one step's output: from its command line to the next one.
std::string stepOutput(const std::string& output, const std::string& command, std::size_t from = 0) {
  // The line break is part of the search, so asking for "log" does not find "log all". A command
  // that occurs more than once needs from to reach a later occurrence.
  const auto at = output.find("> " + command + "\n", from);
  // A command that did not run gives an empty text, in which a check that something is absent
  // passes as well. Such a check needs a status check or a positive one beside it.
  if (at == std::string::npos) return "";
  const auto next = output.find("\n> ", at + 1);
  return output.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST_F(SimRun, ASessionEndedByTheServerLeavesTheAccountToClearAndTheThirdEmployeeSignsIn) {
  // Cutting kOnTheTabs after its first line break drops the wait for the advert and keeps the two
  // drawings, since a signed-in start is already past the advert.
  const fs::path script = writeScript("logout.ktlo", kOnTheTabs.substr(kOnTheTabs.find('\n') + 1) +
                                                       "fail msgBox/getMsgType logout 您的账号已在其他设备登录\n"
                                                       "tab 2\n"
                                                       "alert 确定\n"
                                                       "wait 3\n"
                                                       "tap zhangsan\n"
                                                       "clear\n"
                                                       "type wang\"wu\\bj\n"
                                                       "tap 请输入ERP密码\n"
                                                       "type Demo@2026\n"
                                                       "tap 登录\n"
                                                       "type 864200\n"
                                                       "tap 登录\n"
                                                       "wait 5\n"
                                                       "log\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // The fault was set for the request that opening this tab sends, so the text from the fail line
  // must show up in this very step.
  EXPECT_NE(stepOutput(run.output, "tab 2").find("\"您的账号已在其他设备登录\""), std::string::npos) << run.output;
  const std::string cleared = stepOutput(run.output, "clear");
  // An empty field is dumped with its placeholder as text. It must also still have the focus,
  // because the script types the next name without tapping the field again.
  EXPECT_NE(cleared.find("TextField (68, 163, 212, 38) \"请输入ERP账号\" focused"), std::string::npos)
      << "the account field is empty again: " << cleared;
  const std::string log = stepOutput(run.output, "log");
  // The name holds a quote and a backslash on purpose. After user= it stands as typed, while in
  // the JSON body both characters are escaped, and the password is replaced by stars.
  EXPECT_NE(log.find(R"(unionLogin user=wang"wu\bj {"userName":"wang\"wu\\bj","password":"***")"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("Demo@2026"), std::string::npos) << "no password in the log";
  EXPECT_EQ(log.find("864200"), std::string::npos) << "no SMS code in the log";
  // This request is sent under the new name, which shows that the sign-in went through to the home
  // page and did not end at the login request.
  EXPECT_NE(log.find(R"(getIndexApplicationList user=wang"wu\bj)"), std::string::npos) << log;
}

TEST_F(SimRun, AHeldReplyArrivesAfterTheUserMovedOnWhileOthersAreAnswered) {
  // The hold comes before the tab that sends the request, so that its reply is caught. Leaving for
  // the first tab and coming back shows that the app stays usable while the reply is out.
  const fs::path script = writeScript("hold.ktlo", kOnTheTabs.substr(kOnTheTabs.find('\n') + 1) +
                                                     "hold msgBox/getMsgType\n"
                                                     "tab 2\n"
                                                     "tab 0\n"
                                                     "log\n"
                                                     "tab 2\n"
                                                     "release msgBox/getMsgType\n"
                                                     "release msgBox/getMsgType\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  // The script is meant to fail at its last line. After the first release nothing is held any
  // more, even though the tab was opened twice.
  EXPECT_EQ(run.status, 1) << "the second release has nothing to let go";
  // Looks at the first visit to the tab, since stepOutput takes the first occurrence when no start
  // is given.
  EXPECT_EQ(stepOutput(run.output, "tab 2").find("\"系统消息\""), std::string::npos) << "the types are held";
  EXPECT_NE(stepOutput(run.output, "log").find("getIndexApplicationList"), std::string::npos)
      << "the home page's reply came while the other waited";
  const auto released = run.output.find("> release msgBox/getMsgType");
  EXPECT_NE(stepOutput(run.output, "release msgBox/getMsgType", released).find("\"系统消息\""), std::string::npos)
      << run.output.substr(released);
  EXPECT_NE(run.output.find("failed: no reply to msgBox/getMsgType is held"), std::string::npos);
  EXPECT_EQ(run.output.find("the network is still busy"), std::string::npos)
      << "a held reply is no request the steps wait for";
}

TEST_F(SimRun, ASwipeOnAMessageRowShowsItsDeleteWhichDeletesIt) {
  const fs::path script = writeScript("swipe.ktlo", kOnTheTabs.substr(kOnTheTabs.find('\n') + 1) +
                                                      "tab 2\n"
                                                      "tap 系统消息\n"
                                                      "swipe 年会报名开始 left\n"
                                                      "tap 删除\n"
                                                      "log\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  // With status 0 all steps have run, so the check below that the row's title is absent cannot
  // pass on an empty text.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(stepOutput(run.output, "swipe 年会报名开始 left").find("\"删除\""), std::string::npos)
      << run.output;
  EXPECT_EQ(stepOutput(run.output, "tap 删除").find("年会报名开始"), std::string::npos) << "the row is gone";
  // The row leaving the screen is half of the proof; the log must also show that the server was
  // asked to delete it.
  EXPECT_NE(stepOutput(run.output, "log").find("msgBox/deleteMsgById"), std::string::npos);
}

TEST_F(SimRun, ADelayedReplyArrivesOnceTheClockHasMovedPastItsRequest) {
  const fs::path script = writeScript("delay.ktlo", kOnTheTabs.substr(kOnTheTabs.find('\n') + 1) +
                                                      "delay msgBox/getMsgType 2\n"
                                                      "tab 2\n"
                                                      "wait 1\n"
                                                      "wait 1\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto steps = screens(run.output);
  // The start, the two drawings, the tab and the two waits make six screens; delay adds none. The
  // tab is therefore index 3, and the screens from there on lie 0.5, 1.5 and 2.5 s after the
  // request, with the 2 s delay ending between the last two.
  ASSERT_EQ(steps.size(), 6u) << run.output;
  EXPECT_FALSE(shows(steps[3], "Label", "系统消息")) << "0.5 s after the request";
  EXPECT_FALSE(shows(steps[4], "Label", "系统消息")) << "1.5 s after the request";
  EXPECT_TRUE(shows(steps[5], "Label", "系统消息")) << run.output.substr(run.output.rfind("> wait 1"));
}

TEST_F(SimRun, TheSecondEmployeeSignedInHasHerOwnGridWithoutTheClockIn) {
  const fs::path script = writeScript("lisi.ktlo", "draw 0,1,2,5\ndraw 0,1,2,5\n");
  SimResult run = runSim(
      {"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--as", "lisi", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // The last screen is the one after the second drawing, when the home page is free of the gesture
  // lock.
  const auto home = screens(run.output).back();
  EXPECT_TRUE(shows(home, "Label", "李四")) << run.output;
  EXPECT_TRUE(shows(home, "CustomGrid", "休假申请"));
  EXPECT_FALSE(shows(home, "CustomGrid", "我的考勤")) << "her list has no attendance";
  // No script is needed here: the unknown account ends the run with status 1 before any step
  // matters.
  SimResult unknown = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--as", "nobody"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.output.find("no account nobody"), std::string::npos) << unknown.output;
}

TEST_F(SimRun, StandardInputStopsAtAFailedStepWithStatusOneAndOfflineStartsWithoutNetwork) {
  // The failing step stands between two screen commands, so the output can show that the first ran
  // and the second did not.
  const fs::path input = writeScript("stdin.ktlo", "screen\ntap 没有这个按钮\nscreen\n");
  const fs::path log = kit::Sandbox::tmp() / "stdin-output.txt";
  // The shell is used for its redirection, because runSim gives the program an empty standard
  // input. The 2>&1 stands last so that errors follow the output into the log.
  const std::string command = std::string(KTLO_SIM_PATH) + " --fresh --offline --sandbox " + sandbox.string() + " < " +
                              input.string() + " > " + log.string() + " 2>&1";
  // The value is a wait status, not the exit code, so it is tested with WIFEXITED before the code
  // is taken out of it.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  // The script has no network command, so this text can only come from --offline.
  EXPECT_NE(text.str().find("network none"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("the script stopped at line 2"), std::string::npos) << text.str();
  // The search begins at the failed tap, because the screen command before it is expected in the
  // output.
  EXPECT_EQ(text.str().find("> screen", text.str().find("> tap")), std::string::npos) << "nothing ran after the failure";
}

TEST_F(SimRun, FreshLeavesAFolderThatIsNoSandboxAlone) {
  const fs::path folder = kit::Sandbox::tmp() / "my-documents";
  fs::create_directories(folder);
  // This file stands for a user's own data: the folder exists but was not made by the simulator,
  // so --fresh must refuse it and leave its content in place.
  std::ofstream(folder / "letter.txt") << "keep me";
  const fs::path script = writeScript("quit.ktlo", "quit\n");
  SimResult run = runSim({"--fresh", "--sandbox", folder.string(), "--script", script.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("not a simulator sandbox"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(folder / "letter.txt"));
}

}  // namespace

TEST_F(SimRun, TheEmployeeBindsBothAccountsFromTheMePageAndTheyAreUnboundAtTheServer) {
  // The last tap text is quoted because the button's title is written with a space in it, unlike
  // the title of the first bind button.
  const fs::path script = writeScript("accounts.ktlo", kOnTheTabs.substr(kOnTheTabs.find('\n') + 1) +
                                                         "tab 3\n"
                                                         "tap 账号管理\n"
                                                         "tap 岚迅账号\n"
                                                         "tap 邮箱/用户名/已验证手机\n"
                                                         "type zhangsan_kt\n"
                                                         "tap 输入密码\n"
                                                         "type Shop@2026\n"
                                                         "return\n"
                                                         "tap 绑定\n"
                                                         "wait 3\n"
                                                         "tap 岚迅钱包\n"
                                                         "tap 邮箱/手机号\n"
                                                         "type zhangsan@lanxun.com\n"
                                                         "tap 岚迅钱包密码\n"
                                                         "type Wallet@2026\n"
                                                         "return\n"
                                                         "tap \"绑 定\"\n"
                                                         "wait 3\n"
                                                         "tap 账号管理\n"
                                                         "back\n"
                                                         "unbind shopping\n"
                                                         "unbind wallet\n"
                                                         "tap 账号管理\n"
                                                         "log\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // The account page is opened three times by the same command. Starting at the second bind button
  // picks the middle one, when both accounts are bound and neither is unbound yet.
  const std::string bound = stepOutput(run.output, "tap 账号管理", run.output.find("> tap \"绑 定\""));
  EXPECT_NE(bound.find("\"zhangsan_kt\""), std::string::npos) << "signed in through the account service" << bound;
  EXPECT_NE(bound.find("\"zhangsan@lanxun.com\""), std::string::npos) << bound;
  // The log is cut off first, so that its lines are not read as part of the last screen. What
  // remains ends with the account page after both accounts were unbound.
  const auto unbound = lastScreen(run.output.substr(0, run.output.rfind("> log")));
  EXPECT_FALSE(shows(unbound, "Label", "zhangsan_kt"));
  EXPECT_TRUE(shows(unbound, "Label", "未绑定"));
  const std::string log = stepOutput(run.output, "log");
  EXPECT_NE(log.find("https POST /applogin_v2"), std::string::npos) << log;
  EXPECT_EQ(log.find("Wallet@2026"), std::string::npos) << "passwords are never printed";
}
namespace {

// Seconds of the simulator's clock from now to the next 10:00 in Shenzhen,
// when the demo work place's rooms are free again.
long untilTenInTheMorning() {
  // China keeps UTC+8 all year, so adding eight hours and taking the remainder of a day gives the
  // local time without a time zone lookup.
  const long chinaNow = static_cast<long>(std::time(nullptr)) + 8 * 3600;
  const long intoDay = chinaNow % 86400;
  // At 09:00 this gives 3600 + 60, and at 11:00 it gives 82800 + 60, which reaches the next
  // morning. The added day keeps the remainder from going negative, and the extra minute sets the
  // target to 10:01, so the result is at least 60.
  return (10 * 3600 - intoDay + 86400) % 86400 + 60;
}

TEST_F(SimRun, AShakeOnTheRoomListOffersAFreeRoomThatBooksOnce) {
  const fs::path script = writeScript(
      "shake.ktlo", kOnTheTabs + "wait " + std::to_string(untilTenInTheMorning()) +
                        "\ntap 会议室预订\nwait 2\nshake\nwait 1\ntap 立即预定\nlog\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // The card after the shake, the booked state after the tap.
  const auto steps = screens(run.output);
  // Guards the index below: with fewer than two screens the unsigned subtraction would wrap to a
  // huge number.
  ASSERT_GE(steps.size(), 2u) << run.output;
  // Counted from the end, because log adds no screen: the last is the tap on the booking button
  // and the one before it is the wait after the shake.
  EXPECT_TRUE(shows(steps[steps.size() - 2], "Label", "别放弃,继续摇一摇试一试")) << run.output;
  EXPECT_TRUE(shows(steps.back(), "Label", "预定成功")) << run.output;
  const std::string log = run.output.substr(run.output.rfind("> log"));
  EXPECT_NE(log.find("shookReserve"), std::string::npos) << log;
}

TEST_F(SimRun, BackAsksTheScreensOwnQuestionWhilePopLeavesWithoutAsking) {
  // The attendance entrance is a label in a view that takes the touch; the
  // type picker's cover then closes with a touch at a free place.
  const std::string edit =
      "tap 我的考勤\nscroll 0 100\ntap \"考勤异常\\n申请\"\ntap 异常类型选择\npick 0 \"外出公干\"\n"
      "drag 160,100 160,100 0.1\n";
  // Inside the quotes the script holds a backslash and an n, which the parser turns into the line
  // break of the label. The cancelled alert must leave the edited form open, or pop would have no
  // unsaved change to pass over.
  const fs::path script = writeScript("back.ktlo", kOnTheTabs + edit + "back\nalert 取消\npop\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // Makes sure that the form was opened at all, because the checks after it speak about leaving
  // it.
  EXPECT_NE(stepOutput(run.output, "tap \"考勤异常\\n申请\"").find("\"考勤异常申请\""), std::string::npos)
      << run.output;
  EXPECT_NE(stepOutput(run.output, "back").find("\"您有未保存信息，是否放弃编辑?\""), std::string::npos) << run.output;
  const std::string stayed = stepOutput(run.output, "alert 取消");
  EXPECT_NE(stayed.find("\"考勤异常申请\""), std::string::npos) << "cancelled, the screen stays: " << stayed;
  const std::string popped = stepOutput(run.output, "pop");
  EXPECT_EQ(popped.find("您有未保存信息"), std::string::npos) << popped;
  EXPECT_NE(popped.find("\"我的考勤\""), std::string::npos) << "pop left without asking: " << popped;
}

TEST_F(SimRun, TheCarPoolListRefreshesLoadsItsNextPageAndItsSearchStripOpens) {
  const fs::path script = writeScript(
      "carpool.ktlo", kOnTheTabs + "scroll 0 200\ntap 员工拼车\nwait 1\nscroll 0 50\nrefresh\nrefresh up\nlog\n"
                                   "tap 搜索起点/终点\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = stepOutput(run.output, "log");
  // Page 2 is what the pull from below asks for. Finding it with status 200 shows that the request
  // was sent and answered, which the screen alone would not prove.
  EXPECT_NE(log.find(R"(listCarInfo user=zhangsan {"page":"2","publishType":"0"} -> 200)"), std::string::npos) << log;
  // The field shows its placeholder and has the focus, so the tap on the strip opened the search
  // ready for typing.
  EXPECT_NE(stepOutput(run.output, "tap 搜索起点/终点").find("\"输入起点/终点\" focused"), std::string::npos)
      << run.output;
}

TEST_F(SimRun, OpenPushesTheToDoListWithoutTheTabBarOverItsBatchBar) {
  const fs::path script = writeScript(
      "todo.ktlo", kOnTheTabs + "open BackLogListViewController\nwait 1\nrefresh\nrefresh up\nlog\nback\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // Only this step's text is parsed, so the screen is the one just after opening and not the home
  // page at the end.
  const auto opened = lastScreen(stepOutput(run.output, "wait 1"));
  EXPECT_FALSE(shows(opened, "TabBar")) << run.output;
  // Stays false when no batch bar is on the screen, so a screen without one fails as well as one
  // whose bar ends above 568, the bottom of the window.
  bool batchBarAtTheBottom = false;
  for (const auto& v : opened)
    if (v.className == "CheckControlBoard") batchBarAtTheBottom = v.frame.y() + v.frame.height() == 568;
  EXPECT_TRUE(batchBarAtTheBottom) << run.output;
  EXPECT_NE(stepOutput(run.output, "log").find(R"(myTaskListSaf user=zhangsan {"userName":"zhangsan","page":"2"})"),
            std::string::npos)
      << "the pull-up asked for the next page: " << run.output;
  EXPECT_TRUE(shows(lastScreen(run.output), "TabBar")) << "back on the home page";
}

TEST_F(SimRun, TheBoardCountsDownAndClosesByItself) {
  // As in the delay test, a step that is no wait takes 0.5 s. The screens thus fall 0.5, 1.5 and 4
  // s after the board opened: the button shows 3, then 2, and the board is gone once its three
  // seconds are over.
  const fs::path script = writeScript("board.ktlo", kOnTheTabs + "board countdown 3\nwait 1\nwait 2.5\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(stepOutput(run.output, "board countdown 3").find("Button (260, 6, 60, 60) \"3\" no-touch"),
            std::string::npos)
      << run.output;
  EXPECT_NE(stepOutput(run.output, "wait 1").find("Button (260, 6, 60, 60) \"2\" no-touch"), std::string::npos)
      << run.output;
  EXPECT_FALSE(shows(lastScreen(run.output), "WebView")) << "the board closed: " << run.output;
}

// The drag starts and ends at 290,36, which makes it a touch. That point is the middle of a 60 by
// 60 frame at (260, 6), where the countdown test finds its button: 260 + 30 and 6 + 30.
TEST_F(SimRun, TheBoardCollapsesIntoItsStripAtTheTop) {
  // The close button shows only its picture: a finger at its place.
  const fs::path script =
      writeScript("collapse.ktlo", kOnTheTabs + "board collapse\nwait 1\ndrag 290,36 290,36 0.1\nwait 1.5\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // The board slid up by all but its last 64 points: its strip lies at the
  // top of the screen.
  const auto collapsed = lastScreen(run.output);
  bool strip = false;
  // The strip is known by its size and place alone. With the board 568 high and 64 of it left, it
  // moves up by 504, which brings a strip lying at 504 inside it to 0 in window coordinates.
  for (const auto& v : collapsed)
    if (v.className == "ImageView" && v.frame.height() == 64 && v.frame.width() == 320 && v.frame.y() == 0) strip = true;
  EXPECT_TRUE(strip) << "the strip shows at the top: " << run.output.substr(run.output.rfind("> drag"));
}

TEST_F(SimRun, EveryAddressOfTheRunNamesItsOwnServer) {
  // Another run holds the build's ports: this one listens elsewhere, and the
  // log collector's requests still reach it.
  ::setenv("KTLO_SETTING_ServerOuterBase", "http://127.0.0.1:0", 1);
  ::setenv("KTLO_SETTING_ServerInnerBase", "http://127.0.0.1:0", 1);
  // Port 0 in the addresses set above lets the system choose a free port, so the run does not
  // depend on which ports are taken.
  const fs::path script = writeScript("addresses.ktlo", "wait 2\nlog all\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ::unsetenv("KTLO_SETTING_ServerOuterBase");
  ::unsetenv("KTLO_SETTING_ServerInnerBase");
  // The variables are removed before this check, because a failing ASSERT leaves the test at once
  // and later runs would inherit them.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("outer server http://127.0.0.1:18080"), std::string::npos) << run.output;
  const std::string log = stepOutput(run.output, "log all");
  EXPECT_NE(log.find("POST /kaasdkservice/sdkdata/boot/configuration -> 200"), std::string::npos) << log;
  EXPECT_NE(log.find("POST /kaalog/receiveMobileAppLog -> 200"), std::string::npos) << log;
}

TEST_F(SimRun, TheDumpReadsAPageAsItIsPaintedAfterItsScriptsChangedIt) {
  // The announced board's page changes its link a moment after it loaded.
  const fs::path page = writeScript("board.html", R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<a id="state" href="#">载入中</a>
<script>
window.addEventListener('load', function () {
  setTimeout(function () { document.getElementById('state').textContent = '节目单已更新'; }, 200);
});
</script></body></html>)");
  ::setenv("KTLO_SETTING_AnnualMeetingPage", ("file://" + page.string()).c_str(), 1);
  // One second is well past the 200 ms after which the page changes its link, so the dump must
  // show the new text.
  const fs::path script = writeScript("page.ktlo", kOnTheTabs + "wait 1\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ::unsetenv("KTLO_SETTING_AnnualMeetingPage");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string step = stepOutput(run.output, "wait 1");
  EXPECT_NE(step.find("WebPageElement (8, 12, 96, 19) \"节目单已更新\""), std::string::npos) << step;
  // The old text must be gone too; a dump that kept the page as it was first loaded would still
  // contain it.
  EXPECT_EQ(step.find("载入中"), std::string::npos) << step;
}

TEST_F(SimRun, AFailedListShowsItsErrorBoardWhoseTextATapRetries) {
  // The fault applies to one request: the first load gets status 500, and the retry is answered
  // normally without another command in between.
  const fs::path script = writeScript(
      "retry.ktlo", kOnTheTabs + "fail myTaskListSaf status 500\ntap 待办审批\nwait 3\n"
                                 "tap \"小LO开小差了，请点击重试\"\nwait 1\nlog\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(stepOutput(run.output, "wait 3").find("\"小LO开小差了，请点击重试\""), std::string::npos) << run.output;
  const std::string log = stepOutput(run.output, "log");
  const auto failed = log.find(R"(myTaskListSaf user=zhangsan {"userName":"zhangsan","page":"1"} -> 500)");
  // The position is the start of the next search, so the test must stop here if nothing was found.
  ASSERT_NE(failed, std::string::npos) << log;
  // Searching from the failed request onwards checks the order as well: the same request has to
  // succeed after it failed, not before.
  EXPECT_NE(log.find(R"(myTaskListSaf user=zhangsan {"userName":"zhangsan","page":"1"} -> 200)", failed), std::string::npos)
      << "the tap on the board's text asked again: " << log;
  EXPECT_EQ(stepOutput(run.output, "wait 1").find("小LO开小差了"), std::string::npos) << run.output;
}

TEST_F(SimRun, TheBookingScreensPageBarsTurnOnATapAndBackAsksToReleaseTheRoom) {
  // "返回修改时间" lies on the second page: it takes a tap once the first
  // page's bar has turned the page.
  const fs::path script = writeScript(
      "booking.ktlo", kOnTheTabs + "tap 会议室预订\nwait 2\ntap 紫荆厅\nwait 2\ntap 填写会议信息\ntap 返回修改时间\nback\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  // This also covers the page bar: if the page had not turned, the tap on the second page's button
  // would find nothing visible and the script would end with status 1.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(stepOutput(run.output, "back").find("\"返回会议室列表将释放已锁定会议室，是否继续？\""), std::string::npos)
      << run.output;
}

TEST_F(SimRun, TheBoardClosesForGoodOnItsButtonAndCanStartAsItsStrip) {
  const fs::path script = writeScript(
      "forever.ktlo", kOnTheTabs + "board forever\nwait 1\ndrag 290,36 290,36 0.1\nwait 1\nboard strip\nboard collapse\n");
  SimResult run = runSim({"--fresh", "--sandbox", sandbox.string(), "--signed-in", "--script", script.string()});
  // The failure is intended and comes from the last line alone; the checks below read the steps
  // that ran before it.
  EXPECT_EQ(run.status, 1) << "the last board finds one laid already: " << run.output;
  EXPECT_TRUE(shows(lastScreen(stepOutput(run.output, "board forever")), "WebView")) << run.output;
  // The script waits 1 s twice, so the search starts at the drag to get the screen after the board
  // was closed.
  EXPECT_FALSE(shows(lastScreen(stepOutput(run.output, "wait 1", run.output.find("> drag"))), "WebView"))
      << "closed for good: " << run.output;
  const std::string strip = stepOutput(run.output, "board strip");
  // The page's 504 points and the strip's 64 fill the 568 of the window. These frames are read
  // straight from the dump, so they are in their superview's coordinates.
  EXPECT_NE(strip.find("WebView (0, 0, 320, 504)"), std::string::npos) << strip;
  EXPECT_NE(strip.find("ImageView (0, 504, 320, 64)"), std::string::npos) << "the strip below the shorter page: " << strip;
  EXPECT_NE(run.output.find("failed: a board lies over the screen already"), std::string::npos) << run.output;
}

}  // namespace
