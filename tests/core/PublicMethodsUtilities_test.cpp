// Property-list files in the documents folder, JSON texts, the inner-network
// check against the loopback inner server, and the small utilities (toast,
// camera alert, blanks, underline, dates, random letters, table footer).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "core/KTLONetworkAgent.h"
#include "core/PublicMethods.h"
#include "device/CaptureDevice.h"
#include "foundation/BuildSettings.h"
#include "foundation/Date.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/AlertView.h"
#include "ui/AttributedString.h"
#include "ui/ProgressHUD.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

namespace fs = std::filesystem;
using kit::Value;
using kit::testing::UiDriver;
using Text = std::optional<std::string>;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// ---- property-list files -----------------------------------------------------------------

TEST(PublicMethodsFiles, ListsLiveInAFolderOfTheirOwnName) {
  // The name is used twice, for the folder and for the file in it, so "historyWorkplace" becomes
  // historyWorkplace/historyWorkplace.plist. The list mixes a dictionary with a plain text to show
  // that nested and simple entries both survive the round trip.
  const Value history = Value::array({Value::dictionary({{"city", "北京"}, {"code", "BJ01"}}), "旧记录"});
  ASSERT_TRUE(PublicMethods::writeArrayToLocalPlistOfFileName_FromArray("historyWorkplace", history));
  const fs::path file = kit::Sandbox::documents() / "historyWorkplace" / "historyWorkplace.plist";
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(PublicMethods::readArryFromPlistOfFileName("historyWorkplace"), history);

  const Value recent = Value::dictionary({{"name", "总部"}, {"code", "HQ"}});
  ASSERT_TRUE(PublicMethods::writeDicToLocalPlistOfFileName_FromDic("workplaceDic", recent));
  EXPECT_EQ(PublicMethods::readDicFromPlistOfFileName("workplaceDic"), recent);

  // The reply is stored whole, with its "errorCode" beside the "content", and reading returns it
  // in the same form.
  const Value reply = Value::dictionary({{"errorCode", "0"}, {"content", Value::array({"上海"})}});
  ASSERT_TRUE(PublicMethods::workPlaceInfoWriteToDocment(reply));
  EXPECT_TRUE(fs::exists(kit::Sandbox::documents() / "workPlace" / "workPlace.plist"));
  EXPECT_EQ(PublicMethods::workPlaceInfoReadFrameDocment(), reply);

  // Rewriting replaces the whole list and leaves no temporary file beside it.
  ASSERT_TRUE(PublicMethods::writeArrayToLocalPlistOfFileName_FromArray("historyWorkplace", Value::array({1})));
  EXPECT_EQ(PublicMethods::readArryFromPlistOfFileName("historyWorkplace"), Value::array({1}));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) ++files;
  EXPECT_EQ(files, 1u);
}

// Nil is the answer to a missing file, a damaged one and one of the wrong kind alike, so a caller
// cannot tell these cases apart from the result.
TEST(PublicMethodsFiles, MissingOtherKindOrDamagedFilesReadAsNil) {
  EXPECT_TRUE(PublicMethods::readArryFromPlistOfFileName("never").isNil());
  EXPECT_TRUE(PublicMethods::workPlaceInfoReadFrameDocment().isNil());

  ASSERT_TRUE(
      PublicMethods::writeDicToLocalPlistOfFileName_FromDic("meetingSearchRecord", Value::dictionary({{"a", 1}})));
  EXPECT_TRUE(PublicMethods::readArryFromPlistOfFileName("meetingSearchRecord").isNil()) << "a dictionary is no list";

  const fs::path damaged = kit::Sandbox::documents() / "damaged" / "damaged.plist";
  // The folder has to be made by hand, because a file stream does not create missing folders.
  fs::create_directories(damaged.parent_path());
  // The text begins like a real property list and breaks off inside an element, so the reader has
  // to notice the missing end.
  std::ofstream(damaged) << "<?xml version=\"1.0\"?><plist><array><string>cut";
  EXPECT_TRUE(PublicMethods::readArryFromPlistOfFileName("damaged").isNil());
  EXPECT_FALSE(PublicMethods::writeArrayToLocalPlistOfFileName_FromArray("nil", Value())) << "nil has no plist form";
}

// Because a name serves as both folder and file, "../escape" would land beside the documents
// folder and "a/b" would create a folder "a" inside it. Writing must report failure and reading
// must give nil for these names, and the checks after the loop confirm that neither folder was
// made.
TEST(PublicMethodsFiles, ANameCannotReachOutsideTheDocumentsFolder) {
  for (const char* name : {"../escape", "a/b", "..", ".", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(PublicMethods::writeArrayToLocalPlistOfFileName_FromArray(name, Value::array({1})));
    EXPECT_TRUE(PublicMethods::readArryFromPlistOfFileName(name).isNil());
  }
  EXPECT_FALSE(fs::exists(kit::Sandbox::root() / "escape"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "a"));
}

// ---- JSON ------------------------------------------------------------------------------------

TEST(PublicMethodsJson, TextsToContainersOfTheKindAsked) {
  struct Case {
    Text text;
    Value dictionary, array;
  };
  // Each text goes through both parsers, and a default Value() means nil is expected. "7" is not a
  // container, so both refuse it. A list given to the dictionary parser is nil too, and the other
  // way round.
  const Case cases[] = {
      {"{\"a\":1,\"b\":[true]}", Value::dictionary({{"a", 1}, {"b", Value::array({true})}}), Value()},
      {"[1,\"二\"]", Value(), Value::array({1, "二"})},
      {"{\"a\":", Value(), Value()},
      {"7", Value(), Value()},
      {"", Value(), Value()},
      {std::nullopt, Value(), Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("nil"));
    EXPECT_EQ(PublicMethods::dictionaryWithJsonString(c.text), c.dictionary);
    EXPECT_EQ(PublicMethods::arrayWithJsonString(c.text), c.array);
  }
}

TEST(PublicMethodsJson, ContainersToPrettyText) {
  const Value list = Value::array({Value::dictionary({{"dakaMsgEnable", "1"}})});
  // The layout is part of the contract: two blanks per level and a blank on both sides of the
  // colon.
  EXPECT_EQ(PublicMethods::arrayToJson(list), Text("[\n  {\n    \"dakaMsgEnable\" : \"1\"\n  }\n]"));
  // A slash is written with a backslash before it, so "x/y" becomes x\/y; the second backslash
  // here belongs to the C++ literal.
  EXPECT_EQ(PublicMethods::dictionaryToJson(Value::dictionary({{"a", "x/y"}})), Text("{\n  \"a\" : \"x\\/y\"\n}"));
  EXPECT_EQ(PublicMethods::arrayWithJsonString(PublicMethods::arrayToJson(list)), list);
  // The kind is checked before writing: a dictionary handed to the array writer gives no text,
  // even though it could be written as JSON.
  EXPECT_EQ(PublicMethods::arrayToJson(Value::dictionary()), std::nullopt);
  EXPECT_EQ(PublicMethods::dictionaryToJson(Value("text")), std::nullopt);
}

// ---- the inner-network check ------------------------------------------------------------------

class InnerNetworkTest : public ::testing::Test {
 protected:
  // The server must be running before its address can be stored. Wi-Fi is set because the check
  // sends no request on other connections.
  void SetUp() override {
    server = testsupport::startCompanyServer({}, testsupport::plainHttpWithoutDemoData());
    ASSERT_TRUE(server);
    defaults().setObject_forKey(Value(server->baseUrl(loopback::ListenerKind::Inner)), "serverNei");
    defaults().setObject_forKey(Value("1111"), "exit");  // signed in: replies are read
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
  }
  void TearDown() override {
    // GoogleTest calls TearDown() even when an assertion in SetUp() failed, so the server may
    // still be null here.
    if (server) server->stop();
  }

  // Which block ran: "inner", "notInner" or "" once the exchange is over
  // (the agent holds no request any more).
  std::string check() {
    // The blocks append to the text, so a block that ran twice, or both running, would show up as
    // a longer string such as "innernotInner".
    std::string ran;
    PublicMethods::networkInner_notInner([&] { ran += "inner"; }, [&] { ran += "notInner"; });
    // The second condition is needed for replies that run neither block; without it the wait would
    // last the full five seconds and then fail.
    EXPECT_TRUE(harness().pumpUntil(
        [&] { return !ran.empty() || KTLONetworkAgent::sharedInstance().requestsRecord().empty(); }, 5.0));
    // One more round gives a late second block the chance to run before the result is returned.
    harness().pump();
    return ran;
  }
  // The count grows over the life of the server, so a test that makes several checks has to
  // compare it with an earlier value.
  std::size_t asked() { return server->requests().all().size(); }
  // The probe goes out unsealed (a plain request without parameters) and is
  // still accepted: its identity headers open.
  void expectAccepted() {
    auto record = server->requests().last("isInnerServer");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->refused) << record->reason;
  }

  std::unique_ptr<loopback::Server> server;
};

TEST_F(InnerNetworkTest, OffWiFiTheAnswerIsNotInnerWithoutARequest) {
  for (auto status : {kit::NetworkStatus::ReachableViaWWAN, kit::NetworkStatus::ReachableVia4G,
                      kit::NetworkStatus::NotReachable}) {
    kit::Reachability::setNetworkStatus(status);
    std::string ran;
    PublicMethods::networkInner_notInner([&] { ran += "inner"; }, [&] { ran += "notInner"; });
    // Nothing is pumped between the call and this check, so the block has to run inside the call
    // itself.
    EXPECT_EQ(ran, "notInner") << "at once";
  }
  // Pumping before the count gives a request sent by mistake time to go out and be seen.
  harness().pump();
  EXPECT_EQ(asked(), 0u);
}

// "inner" needs both an accepted error code and an "isInner" of 0, as number or text. The "error
// code" row carries isInner 0 and still gives "notInner", so the code outranks the content.
// Replies without a dictionary as content, or that are not JSON, run neither block, so callers
// must not count on one of them being called.
TEST_F(InnerNetworkTest, TheInnerServersReplyDecides) {
  struct Case {
    const char* name;
    loopback::Reply reply;
    const char* ran;
  };
  const Case cases[] = {
      {"inside", loopback::Reply::success(Value::dictionary({{"isInner", 0}})), "inner"},
      {"inside as text", loopback::Reply::success(Value::dictionary({{"isInner", "0"}})), "inner"},
      {"outside", loopback::Reply::success(Value::dictionary({{"isInner", 1}})), "notInner"},
      {"no isInner", loopback::Reply::success(Value::dictionary({{"other", 0}})), "notInner"},
      {"error code",
       loopback::Reply::json(Value::dictionary({{"errorCode", "1"}, {"content", Value::dictionary({{"isInner", 0}})}})),
       "notInner"},
      {"no content", loopback::Reply::json(Value::dictionary({{"errorCode", "0"}})), ""},
      {"content a list", loopback::Reply::success(Value::array({0})), ""},
      {"not JSON", loopback::Reply::text("<html>portal</html>"), ""},
      {"connection dropped", loopback::Reply::dropped(), "notInner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->script("isInnerServer", c.reply);
    const std::size_t before = asked();
    const std::string ran = check();
    // libcurl resends once on a kept-alive connection that died unanswered.
    if (c.reply.dropConnection) ASSERT_GE(asked(), before + 1);
    else ASSERT_EQ(asked(), before + 1);
    const auto record = server->requests().last("isInnerServer");
    ASSERT_TRUE(record);
    // The probe must arrive at the inner listener, the one whose address was stored in
    // "serverNei".
    EXPECT_EQ(record->listener, loopback::ListenerKind::Inner);
    if (!c.reply.dropConnection) expectAccepted();
    EXPECT_EQ(ran, c.ran);
  }
}

TEST_F(InnerNetworkTest, WithoutAStoredAddressTheBuildsInnerServerIsAsked) {
  // This undoes what SetUp() stored. With the key gone, the address can come only from the build
  // setting overridden on the next line.
  defaults().removeObjectForKey("serverNei");
  kit::BuildSettings::override("ServerInnerBase", server->baseUrl(loopback::ListenerKind::Inner));
  server->script("isInnerServer", loopback::Reply::success(Value::dictionary({{"isInner", 0}})));
  const std::string ran = check();
  ASSERT_EQ(asked(), 1u);
  expectAccepted();
  EXPECT_EQ(ran, "inner");
}

// The stored address still points at the stopped server, so the exchange fails as a connection and
// not as a bad reply; that counts as "notInner". TearDown() then stops the server a second time,
// so stop() has to bear repeated calls.
TEST_F(InnerNetworkTest, AServerThatIsDownMeansNotInner) {
  server->stop();
  EXPECT_EQ(check(), "notInner");
}

// ---- small utilities ----------------------------------------------------------------------------

class UtilitiesOnScreenTest : public ::testing::Test {
 protected:
  // The toast is looked for on the key window, so a window has to be made key before the test body
  // runs. The member keeps it alive until the test ends.
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  std::shared_ptr<kit::Window> window;
};

TEST_F(UtilitiesOnScreenTest, TheSaveFailureToastShowsOnTheKeyWindowForTwoSeconds) {
  PublicMethods::saveFailShowInWindows();
  auto toasts = UiDriver::toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].label, "保存设置失败");
  ASSERT_EQ(kit::ProgressHUD::allHUDsForView(*window).size(), 1u);
  harness().advance(1.5);
  EXPECT_EQ(UiDriver::toasts().size(), 1u);
  // 1.5 + 0.5 makes the two seconds of display; the animation time is added because the toast is
  // still present while it fades out.
  harness().advance(0.5 + kit::ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(UiDriver::toasts().empty());
}

// A status that is not yet determined raises no alert, just like granted access; Restricted and
// Denied are the two that do.
TEST_F(UtilitiesOnScreenTest, TheCameraAlertOnlyWhenAccessIsRefused) {
  using Status = kit::CaptureDevice::AuthorizationStatus;
  struct Case {
    Status status;
    bool alerts;
  };
  for (const Case c : {Case{Status::NotDetermined, false}, Case{Status::Authorized, false},
                       Case{Status::Restricted, true}, Case{Status::Denied, true}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, c.status);
    PublicMethods::checkCameraSwitch();
    auto alerts = UiDriver::alerts();
    ASSERT_EQ(alerts.size(), c.alerts ? 1u : 0u);
    if (!c.alerts) continue;
    // The title is an empty text and not nil, and the comparison tells the two apart.
    EXPECT_EQ(alerts[0]->title(), Text(""));
    EXPECT_EQ(alerts[0]->message(), Text("相机权限未开启,请在 设置->隐私->相机 开启权限后重试"));
    ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
    // The alert has to be answered and its dismissal finished before the next round. Otherwise the
    // one from Restricted would still be up for Denied, and the count would be 2 instead of 1.
    ASSERT_TRUE(UiDriver::answerAlert("确定"));
    harness().advance(kit::AlertView::kDismissDuration);
  }
}

TEST(PublicMethodsSmall, BlanksUnderlineDatesAndLetters) {
  // Blanks inside the text go as well as those at the ends.
  EXPECT_EQ(PublicMethods::delSpace(std::string(" 北京 西站 ")), "北京西站");
  EXPECT_EQ(PublicMethods::delSpace(std::string("a\tb")), "a\tb") << "only the blank U+0020";
  // A missing text gives an empty string, so the caller always gets text back.
  EXPECT_EQ(PublicMethods::delSpace(std::nullopt), "");

  const auto underlined = PublicMethods::addnderline(std::string("查看详情"));
  EXPECT_EQ(underlined.string(), "查看详情");
  ASSERT_EQ(underlined.runs().size(), 1u);
  // The range counts characters and not bytes: the four characters take 12 bytes in UTF-8, yet the
  // length is 4.
  EXPECT_EQ(underlined.runs()[0].range, (kit::Range{0, 4}));
  EXPECT_EQ(underlined.runs()[0].attributes.underlineStyle, std::optional<int>(kit::UnderlineStyleSingle));

  // 2026-01-05 20:00 UTC is already the 6th in Shanghai.
  EXPECT_EQ(PublicMethods::getDateStrWithNsdate(kit::Date::fromSeconds(1767643200)), Text("2026-01-06"));
  EXPECT_EQ(PublicMethods::getDateStrWithNsdate(std::nullopt), std::nullopt);

  // The argument is the number of letters, not of bits: 32 gives 32 capitals.
  const std::string letters = PublicMethods::ret32bitString(32);
  ASSERT_EQ(letters.size(), 32u);
  for (char c : letters) EXPECT_TRUE(c >= 'A' && c <= 'Z') << c;
  std::set<std::string> seen;
  for (int i = 0; i < 4; ++i) seen.insert(PublicMethods::ret32bitString(32));
  // It is enough that the four texts are not all the same. With 26 letters in 32 places, a chance
  // failure is practically ruled out.
  EXPECT_GT(seen.size(), 1u) << "random";
  EXPECT_EQ(PublicMethods::ret32bitString(0), "");
  // A negative length is treated like zero and gives an empty text.
  EXPECT_EQ(PublicMethods::ret32bitString(-3), "");
}

TEST(PublicMethodsSmall, AnEmptyClearFooterEndsTheTable) {
  kit::TableView table(kit::Rect(0, 0, 320, 400));
  // The table starts without a footer, so the one found after the call must come from
  // setExtraCellLineHidden().
  EXPECT_FALSE(table.tableFooterView());
  PublicMethods::setExtraCellLineHidden(table);
  ASSERT_TRUE(table.tableFooterView());
  EXPECT_EQ(table.tableFooterView()->backgroundColor(), kit::Color::clear());
  EXPECT_TRUE(table.tableFooterView()->subviews().empty());
}

}  // namespace
