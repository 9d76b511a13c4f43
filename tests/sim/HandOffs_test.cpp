// The dump's closing lines: what the app asked the phone to call, text or
// mail, read from the application stand-in and the composers it shows.
#include <gtest/gtest.h>

#include "testing/AppHarness.h"
#include "tools/sim/HandOffs.h"
#include "ui/Application.h"
#include "ui/MessageComposer.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

TEST(HandOffs, ListsCallsMessagesAndMailsTheAppAskedFor) {
  auto root = std::make_shared<kit::ViewController>();
  auto window = std::make_shared<kit::Window>();
  // Composers are presented from this controller later on, so it has to be the root of the visible
  // window first.
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  // The application object is shared, so this also shows that no earlier request is left over to
  // upset the exact comparison below.
  EXPECT_EQ(HandOffs::lines(), "");

  auto& app = kit::Application::shared();
  app.openURL("tel:400%20820%208820");
  app.openURL("http://www.example.com/");
  app.openURL("telprompt://10086");
  app.openURL("mailto:hr@example.com");
  // Lines keep the order of the requests. The scheme and any slashes are dropped, and %20 is
  // decoded to a space.
  EXPECT_EQ(HandOffs::lines(), "call 400 820 8820\ncall 10086\nmail to=hr@example.com\n")
      << "web addresses are no hand-off";

  auto sms = std::make_shared<kit::MessageComposeViewController>();
  sms->setRecipients({"13800138000", "13900139000"});
  // The quotes and the line break must come out escaped, or one composer would spread over several
  // lines.
  sms->setBody(std::string("会议改到\"三楼\"\n明天见"));
  root->presentViewController_animated_completion(sms, false);
  const std::string withSms = HandOffs::lines();
  // Searches for the line instead of comparing the whole text, as the earlier calls may still be
  // listed.
  EXPECT_NE(withSms.find("sms composer to=13800138000,13900139000 subject=\"\" body=\"会议改到\\\"三楼\\\"\\n明天见\" "
                         "attachments=0\n"),
            std::string::npos)
      << withSms;

  sms->dismissViewControllerAnimated_completion(false);
  // Gives the dismissal time to finish on the harness clock before the next composer is presented.
  kit::testing::AppHarness::shared().advance(1);
  auto mail = std::make_shared<kit::MailComposeViewController>();
  mail->setToRecipients({"a@example.com"});
  mail->setCcRecipients({"b@example.com"});
  mail->setSubject(std::string("周报"));
  mail->setMessageBody_isHTML(std::string("本周完成"), false);
  root->presentViewController_animated_completion(mail, false);
  const std::string withMail = HandOffs::lines();
  EXPECT_EQ(withMail.find("sms composer"), std::string::npos) << "the dismissed composer is gone";
  // An empty recipient list keeps its label, so bcc= stays in the line with nothing after it.
  EXPECT_NE(withMail.find("mail composer to=a@example.com cc=b@example.com bcc= subject=\"周报\" body=\"本周完成\" "
                          "attachments=0\n"),
            std::string::npos)
      << withMail;
}

}  // namespace
