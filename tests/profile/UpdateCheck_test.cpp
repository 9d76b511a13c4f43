// The update check's answers as the settings list and the about page show
// them: no update, an optional and a forced one, compared part by part with
// the installed 3.2.0 (so 3.10 is newer).
#include "tests/profile/SettingsTestSupport.h"

#include "profile/AboutLOViewController.h"
#include "profile/SystemSetViewController.h"
#include "ui/Label.h"

namespace {

using namespace settingstest;
using loopback::Reply;
using kit::Value;

constexpr const char* kNotes = "1. 修复已知问题";
constexpr const char* kUpToDate = "当前为最新版本，无需更新。";
constexpr const char* kOptional = "发现新版本，是否更新？";
constexpr const char* kForced = "发现新版本，请点击“确定”更新";

// One answer of the version service with what both screens should make of it. settingsAlert is
// null where the settings list shows no alert, and upToDateToast tells whether it says so with a
// toast instead.
struct Answer {
  const char* versionName;
  const char* forcedMark;
  const char* settingsAlert;  // null: none
  bool upToDateToast;
  const char* aboutState;
};

// The mark matters only for a newer version: 3.2.0 equals the installed one and stays up to date
// despite its "1". 3.10 is newer because 10 is compared with 2 in the second part. Mark "2" keeps
// the settings list silent, while the about page still reports the new version.
const Answer kAnswers[] = {
    {"3.1.6", "0", nullptr, true, "已是最新版本"},
    {"3.2.0", "1", nullptr, true, "已是最新版本"},
    {"3.10", "0", kOptional, false, "发现新版本"},
    {"3.3.0", "1", kForced, false, "发现新版本"},
    {"3.3.0", "2", nullptr, false, "发现新版本"},
};

Reply release(const Answer& a) {
  return Reply::success(Value::dictionary({{"versionName", a.versionName}, {"forcedMark", a.forcedMark}, {"content", kNotes}}));
}

class UpdateCheck : public SettingsApp {
 protected:
  void SetUp() override {
    SettingsApp::SetUp();
    // Records the exit status, so that the forced update's exit can be checked without ending the
    // test process.
    AppDelegate::setExitHandler([this](int status) { exits.push_back(status); });
  }
  // The handler captures this, so it has to be removed before the fixture is destroyed.
  void TearDown() override { AppDelegate::setExitHandler(nullptr); }
  std::vector<int> exits;
};

TEST_F(UpdateCheck, TheSettingsListAndTheAboutPageTellTheThreeAnswers) {
  for (const Answer& a : kAnswers) {
    SCOPED_TRACE(std::string(a.versionName) + " forced " + a.forcedMark);
    server().script("version", release(a));
    auto settings = openOnMeTab<SystemSetViewController>();
    ASSERT_TRUE(Ui::selectRow(*settings->setTab(), 0, 3));
    ASSERT_TRUE(answered(*settings->netRequest()));
    auto record = server().requests().last("version");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->params["type"].asString(), "iphone");
    EXPECT_EQ(msgtest::hasToast(kUpToDate), a.upToDateToast);
    if (a.settingsAlert) {
      ASSERT_EQ(alertTitles(), std::vector<std::string>{a.settingsAlert});
      auto alert = Ui::alerts().back();
      EXPECT_EQ(alert->message(), std::optional<std::string>(kNotes));
      // This compares pointers, not text. It works because the table holds the constant kForced
      // itself; the same words typed into the table as a literal need not compare equal.
      EXPECT_EQ(alert->numberOfButtons(), a.settingsAlert == kForced ? 1 : 2);
      ASSERT_TRUE(Ui::answerAlert(a.settingsAlert == kForced ? "确定" : "取消"));
    } else {
      EXPECT_TRUE(alertTitles().empty());
    }
    // Gives this round's toast time to go: the 3.3.0 row with mark "2" expects no up-to-date
    // toast, and its check must not meet an old one.
    harness().advance(3);

    // The about page runs a check of its own as it opens, so the answer is scripted a second time
    // before the page is pushed.
    server().script("version", release(a));
    settings->moveToNewController("AboutLOViewController");
    harness().advance(1);
    auto about = std::dynamic_pointer_cast<AboutLOViewController>(navAt(3)->topViewController());
    ASSERT_TRUE(about);
    ASSERT_TRUE(answered(*about->netRequest()));
    EXPECT_EQ(Ui::textOf(*about->lab5()), "3.2.0");
    EXPECT_EQ(Ui::textOf(*about->lab7()), a.aboutState);
    EXPECT_TRUE(alertTitles().empty()) << "the about page only tells";
    // Two screens were pushed in this round, so two are popped: the about page, then the settings
    // list.
    leaveMeTabScreen();
    leaveMeTabScreen();
  }
  // Only the forced alert's button installed, and it ended the app.
  EXPECT_EQ(exits, std::vector<int>{0});
  const auto& opened = kit::Application::shared().openedURLs();
  ASSERT_FALSE(opened.empty());
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // address after it open.
  EXPECT_EQ(opened.back().rfind("itms-services://?action=download-manifest&url=", 0), 0u) << opened.back();
}

TEST_F(UpdateCheck, WithoutALoginKeyTheAboutPageAsksOnlyForTheToken) {
  // Removed before the page opens, because opening it starts the check. The token is then asked
  // for once and the version request never follows.
  defaults().removeObjectForKey("randomNum");
  auto about = openOnMeTab<AboutLOViewController>();
  ASSERT_TRUE(answered(*about->netRequest()));
  EXPECT_EQ(server().requests().named("getRandomToken").size(), 1u);
  EXPECT_TRUE(server().requests().named("version").empty());
}

TEST_F(UpdateCheck, TheAboutPageSaysWhyACheckFailed) {
  struct Case {
    const char* message;
    Reply reply;
    const char* toast;
  };
  // The first two cases fail at the version request, the third already at the token request before
  // it. A refusal with a message shows that message; an empty object shows the general text with
  // the code of the step that failed, 0401 or 0000.
  const Case cases[] = {
      {"version", Reply::error("版本服务维护中"), "版本服务维护中"},
      {"version", Reply::text("{}", "application/json;charset=UTF-8"), "小LO开小差了，请稍后再试.\n（错误码：0401）"},
      {"getRandomToken", Reply::text("{}", "application/json;charset=UTF-8"),
       "小LO开小差了，请稍后再试.\n（错误码：0000）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    server().script(c.message, c.reply);
    auto about = openOnMeTab<AboutLOViewController>();
    ASSERT_TRUE(answered(*about->netRequest()));
    EXPECT_TRUE(msgtest::hasToast(c.toast));
    // A failed check leaves the state label at the up-to-date text, so the toast alone tells the
    // user of the failure.
    EXPECT_EQ(Ui::textOf(*about->lab7()), "已是最新版本");
    leaveMeTabScreen();
    harness().advance(3);
  }
}

}  // namespace
