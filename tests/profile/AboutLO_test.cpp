// The about page's recommendation through the mail and message composers,
// and the icon that a tap enlarges while the share control waits.
#include "tests/profile/SettingsTestSupport.h"

#include "foundation/BuildSettings.h"
#include "profile/AboutLOViewController.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/MessageComposer.h"

namespace {

using namespace settingstest;

// Each test opens the page through openPage, drives the share control with recommendBy, and reads
// what was presented from the tab controller through composer.
class AboutLO : public SettingsApp {
 protected:
  // Both can-send switches are static, so a test that turns them off would leave later tests
  // without composers. Turning them on here covers a test that stops early too.
  void TearDown() override {
    kit::MailComposeViewController::setCanSendMail(true);
    kit::MessageComposeViewController::setCanSendText(true);
  }
  // Returns once the page's own request has been answered and the clock has moved on by 3, so the
  // steps that follow don't race with the page's loading.
  std::shared_ptr<AboutLOViewController> openPage() {
    auto page = openOnMeTab<AboutLOViewController>();
    EXPECT_TRUE(answered(*page->netRequest()));
    harness().advance(3);
    return page;
  }
  // The share control, then the sheet's button.
  void recommendBy(AboutLOViewController& page, const std::string& button) {
    // A failed ASSERT leaves this helper but not the test that called it, which is why the callers
    // go on to check the composer or the toast themselves.
    ASSERT_TRUE(Ui::tap(*page.clickButton()));
    auto sheets = Ui::actionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->title(), std::optional<std::string>("分享KTLO给你的小伙伴们"));
    ASSERT_TRUE(Ui::answerAlert(button));
    harness().advance(1);
  }
  // Gives null both when nothing is presented and when the presented controller is of another
  // class, so one ASSERT_TRUE in the test covers the two.
  template <class Composer>
  std::shared_ptr<Composer> composer() {
    return std::dynamic_pointer_cast<Composer>(app->tabVC()->presentedViewController());
  }
};

TEST_F(AboutLO, TheMailCarriesTheQRCodeAndTheInstallPage) {
  auto page = openPage();
  recommendBy(*page, "邮件");
  auto mail = composer<kit::MailComposeViewController>();
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->mail().subject, std::optional<std::string>("hi，知道吗，岚迅人有自己的移动办公APP了"));
  EXPECT_TRUE(mail->mail().bodyIsHTML);
  EXPECT_NE(mail->mail().body->find(kit::BuildSettings::get("InstallPageUrl")), std::string::npos);
  ASSERT_EQ(mail->mail().attachments.size(), 1u);
  EXPECT_EQ(mail->mail().attachments[0].fileName, "qrcode-4.png");
  EXPECT_FALSE(mail->mail().attachments[0].data.empty());

  struct Case {
    kit::MailComposeResult result;
    const char* toast;  // null: none
  };
  // The first round finishes the composer opened above. Each later round finds mail empty, because
  // the round before reset it, and has to go through the share sheet again.
  for (const Case& c : {Case{kit::MailComposeResult::Sent, "分享成功"},
                        Case{kit::MailComposeResult::Failed, "发送邮件失败了，试试短信分享吧~"},
                        Case{kit::MailComposeResult::Cancelled, nullptr}}) {
    if (!mail) {
      recommendBy(*page, "邮件");
      mail = composer<kit::MailComposeViewController>();
      ASSERT_TRUE(mail);
    }
    mail->finishWithResult(c.result);
    harness().advance(1);
    EXPECT_FALSE(app->tabVC()->presentedViewController()) << "the composer goes in every case";
    if (c.toast) { EXPECT_TRUE(msgtest::hasToast(c.toast)) << c.toast; }
    // A cancelled mail must leave no toast at all, so the failure toast of the previous round has
    // to be gone by now. The clock has moved 1 + 2 + 1 + 1 = 5 since that round's finish.
    if (!c.toast) { EXPECT_TRUE(Ui::toasts().empty()); }
    mail.reset();
    harness().advance(2);
  }
}

TEST_F(AboutLO, TheMessageCarriesTheInstallPage) {
  auto page = openPage();
  recommendBy(*page, "短信");
  auto message = composer<kit::MessageComposeViewController>();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->body(), std::optional<std::string>(AboutLOViewController::messageBody()));
  EXPECT_NE(message->body()->find(kit::BuildSettings::get("InstallPageUrl")), std::string::npos);
  message->finishWithResult(kit::MessageComposeResult::Sent);
  harness().advance(1);
  EXPECT_FALSE(app->tabVC()->presentedViewController());
  EXPECT_TRUE(msgtest::hasToast("分享成功"));
}

TEST_F(AboutLO, ADeviceThatCannotSendSaysSoAndOpensNoComposer) {
  // The switches go off before the page opens, so the page sees a device without mail or text from
  // its start.
  kit::MailComposeViewController::setCanSendMail(false);
  kit::MessageComposeViewController::setCanSendText(false);
  auto page = openPage();
  recommendBy(*page, "邮件");
  EXPECT_TRUE(msgtest::hasToast("你还没有设置邮箱账号呢~"));
  harness().advance(2);
  recommendBy(*page, "短信");
  EXPECT_TRUE(msgtest::hasToast("本设备好像不能发送短信哦~"));
  // One check after both attempts is enough, since nothing in the test would dismiss a composer
  // that had opened.
  EXPECT_FALSE(app->tabVC()->presentedViewController());
}

TEST_F(AboutLO, TheEnlargedIconHoldsTheShareControlUntilATapShrinksIt) {
  auto page = openPage();
  ASSERT_TRUE(Ui::tap(*page->iconImg()));
  // The extra 0.1 carries the clock past the end of the animation, so the frame read below is the
  // final one.
  harness().advance(AboutLOViewController::kZoomDuration + 0.1);
  EXPECT_TRUE(page->isScale());
  // The icon grows from 60 to 140 around its horizontal middle while its top stays at 49: 130 + 30
  // and 90 + 70 both give 160.
  EXPECT_EQ(page->iconImg()->frame(), kit::Rect(90, 49, 140, 140));
  EXPECT_FALSE(page->clickButton()->isEnabled());

  ASSERT_TRUE(Ui::tap(*page->lab(0)->superview()));  // anywhere on the page
  harness().advance(AboutLOViewController::kZoomDuration + 0.1);
  EXPECT_FALSE(page->isScale());
  EXPECT_EQ(page->iconImg()->frame(), kit::Rect(130, 49, 60, 60));
  EXPECT_TRUE(page->clickButton()->isEnabled());
}

TEST_F(AboutLO, TheServiceLineAndMailboxAreTextThatOpensNothing) {
  auto page = openPage();
  for (std::size_t label : {14u, 15u}) {
    SCOPED_TRACE(label);
    // The tap's result is left unchecked, because a plain label may not take the touch. What
    // counts is that no address is opened and nothing is presented.
    Ui::tap(*page->lab(label));
    harness().advance(1);
    EXPECT_TRUE(kit::Application::shared().openedURLs().empty());
    EXPECT_FALSE(app->tabVC()->presentedViewController());
  }
}

}  // namespace
