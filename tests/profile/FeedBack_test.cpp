// The feedback form: what it refuses before asking the server, what it
// posts (the trimmed text and the device facts) and how it ends.
#include "tests/profile/SettingsTestSupport.h"

#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "profile/FeedBackViewController.h"
#include "profile/SystemSetViewController.h"
#include "server/FormText.h"
#include "ui/Button.h"

namespace {

using namespace settingstest;

// The form is opened from the settings list and not on its own, because a successful submit has to
// return to that list. Leaving the tab's screen between cases lets openForm start over.
class FeedBack : public SettingsApp {
 protected:
  std::shared_ptr<FeedBackViewController> openForm() {
    auto settings = openOnMeTab<SystemSetViewController>();
    settings->moveToNewController("FeedBackViewController");
    harness().advance(1);
    return std::dynamic_pointer_cast<FeedBackViewController>(navAt(3)->topViewController());
  }
  void submit(FeedBackViewController& form) {
    ASSERT_TRUE(Ui::tap(*form.submitButton()));
    ASSERT_TRUE(answered(*form.netRequest()));
  }
  // Joins the text to itself the given number of times; zero gives an empty string.
  std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  }
};

TEST_F(FeedBack, TheFormRefusesAnEmptyTooShortOrTooLongText) {
  struct Case {
    const char* what;
    std::optional<std::string> typed;  // nil: the prompt left as it is
    const char* toast;
    // What the text view holds after the submit. Blanks at the ends are gone even when the text is
    // refused, so "  abcdefghi " followed by a wide blank becomes nine letters, one short of the
    // limit.
    std::string shownAfter;
  };
  // Two characters 2000 times make 4000, or 12000 bytes in UTF-8.
  const std::string tooLong = repeated("意见", 2000);
  const Case cases[] = {
      {"the prompt", std::nullopt, "请输入您的宝贵建议！", "请输入您的意见和建议,不少于10个字"},
      {"blanks only", std::string(" \t\u3000 "), "请输入您的宝贵建议！", ""},
      {"nine letters between blanks", std::string("  abcdefghi \u3000"), "意见和建议不能少于10个字！", "abcdefghi"},
      {"too long to seal", tooLong, FeedBackViewController::kTooLongText, tooLong},
  };
  auto form = openForm();
  ASSERT_TRUE(form);
  // One form serves the whole list, so the untouched prompt has to be the first case: later texts
  // replace it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.typed) {
      form->feedBackView()->setText(*c.typed);
      form->feedBackView()->setTextColor(PublicMethods::hexStringToColor("#333333"));
    }
    submit(*form);
    EXPECT_TRUE(msgtest::waitFor([&] { return msgtest::hasToast(c.toast); }));
    EXPECT_EQ(form->feedBackView()->text(), c.shownAfter);
    EXPECT_TRUE(server().requests().named("opinionFeedback").empty()) << "nothing is posted";
    EXPECT_EQ(navAt(3)->topViewController(), form);
    // The first two cases expect the same toast. Moving the clock on lets the first one go, so
    // that it can't pass for the second.
    harness().advance(3);
  }
}

TEST_F(FeedBack, TenChineseCharactersArePostedWithTheDeviceFactsAndTheFormReturns) {
  struct Case {
    kit::NetworkStatus link;
    std::optional<std::string> radio;
    const char* networkType;
  };
  const Case cases[] = {
      {kit::NetworkStatus::ReachableViaWiFi, std::nullopt, "wifi"},
      {kit::NetworkStatus::ReachableViaWWAN, std::string(kit::radio::kLTE), kit::radio::kLTE},
  };
  kit::DeviceProfile::current().setMachine("iPhone6,2");
  const std::string text = "打卡页面希望显示出勤";
  // Ten is the shortest length accepted, so this text sits right on the limit. It takes 30 bytes
  // in UTF-8, and the nine-letter case above covers the other side.
  ASSERT_EQ(kit::utf16Length(text), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.networkType);
    // The link and the radio are set before the form opens. On WiFi the radio is nil and "wifi" is
    // posted; on the mobile link the radio's own constant is posted.
    kit::Reachability::setNetworkStatus(c.link);
    kit::DeviceProfile::current().setRadioAccessTechnology(c.radio);
    // Forgets the previous case's post, so last below can't return it when nothing new was sent.
    server().requests().clear();
    auto form = openForm();
    ASSERT_TRUE(form);
    // A wide blank before the text and a plain one after it must both be missing from what is
    // posted.
    ASSERT_TRUE(Ui::typeInto(*form->feedBackView(), "\u3000" + text + " "));
    submit(*form);
    auto record = server().requests().last("opinionFeedback");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->refused) << record->reason;
    EXPECT_EQ(record->userName, "zhangsan");
    EXPECT_EQ(record->params["userName"].asString(), "zhangsan");
    // The content is still percent-encoded when it is read from the record, so it is decoded here
    // before the comparison.
    EXPECT_EQ(loopback::FormText::percentDecode(record->params["content"].asString()), std::optional<std::string>(text));
    EXPECT_EQ(record->params["systemType"].asString(), "iOS");
    EXPECT_EQ(record->params["systemVersion"].asString(), kit::DeviceProfile::current().systemVersion());
    EXPECT_EQ(record->params["appVersion"].asString(), "3.2.0");
    // The name shown for "iPhone6,2", the machine set above, and not the identifier itself.
    EXPECT_EQ(record->params["equipType"].asString(), "iPhone 5s");
    EXPECT_EQ(record->params["networkType"].asString(), c.networkType);
    EXPECT_TRUE(msgtest::hasToast("反馈意见提交成功！"));
    harness().advance(1);
    EXPECT_EQ(navAt(3)->topViewController()->className(), "SystemSetViewController") << "back on the settings list";
    leaveMeTabScreen();
    harness().advance(3);
  }
}

TEST_F(FeedBack, ARefusalOrAFailedRequestKeepsTheFormAndTheText) {
  struct Case {
    const char* what;
    std::optional<loopback::Reply> reply;  // none: the server cannot be reached
    const char* toast;
  };
  // An unusable reply and an unreachable server share their wording and differ in the code, 1119
  // against 1118. The unreachable case has to stay last, since the addresses it overwrites are not
  // put back within the loop.
  const Case cases[] = {
      {"a refusal", loopback::Reply::error("提交过于频繁，请稍后再试"), "提交过于频繁，请稍后再试"},
      {"an empty reply", loopback::Reply::text("down", "text/plain", 500), "小LO开小差了，请稍后再试.\n（错误码：1119）"},
      {"a failed request", std::nullopt, "小LO开小差了，请稍后再试.\n（错误码：1118）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.reply) {
      server().script("opinionFeedback", *c.reply);
    } else {
      // Both addresses are replaced, so the request fails whichever of the two the app picks.
      for (const char* key : {"serverNei", "serverWai"})
        kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("http://127.0.0.1:1"), key);
    }
    auto form = openForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(Ui::typeInto(*form->feedBackView(), "会议室预订希望支持按周重复"));
    submit(*form);
    EXPECT_TRUE(msgtest::hasToast(c.toast));
    EXPECT_EQ(navAt(3)->topViewController(), form);
    // The text must survive the failure so that the user can submit it again without retyping.
    EXPECT_EQ(form->feedBackView()->text(), "会议室预订希望支持按周重复");
    leaveMeTabScreen();
    harness().advance(3);
  }
}

// An identifier without an entry comes back unchanged, as "iPhone7,2" does, so a new device still
// posts something that can be told apart.
TEST_F(FeedBack, TheDeviceIsNamedByItsMachineIdentifier) {
  const std::pair<const char*, const char*> names[] = {
      {"iPhone6,2", "iPhone 5s"}, {"iPhone5,3", "iPhone 5c"},          {"iPhone3,3", "iPhone 4 (CDMA)"},
      {"iPad2,5", "iPad Mini (WiFi)"}, {"x86_64", "Simulator"}, {"iPhone7,2", "iPhone7,2"},
  };
  for (const auto& [machine, name] : names) EXPECT_EQ(FeedBackViewController::equipTypeFor(machine), name) << machine;
}

}  // namespace
