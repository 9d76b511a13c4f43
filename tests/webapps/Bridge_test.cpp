// The portrait container's bridge commands, as a page asks for them: one
// table of addresses and what each does.
#include "H5Support.h"
#include "ThirdFrame/KTLOShare/ShareView.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/Placeholders.h"
#include "webapps/H5BridgeAddress.h"
#include "webapps/PlatformForH5LandscapeViewController.h"

namespace {

using h5test::ContainerTest;

// One outcome is expected per row. None means the container is still on top, with no limit toast,
// no share panel and an unchanged share button.
enum class Effect { None, Pop, Scanner, SharePage, ShareData, ShareShown, ShareRemoved, Limited };

// A row lists its fields in this order and may stop after the effect. The title, address and
// content are compared only when that effect is ShareData.
struct Row {
  const char* what;
  std::string address;
  bool loads;  // the delegate's answer
  Effect effect;
  std::string before = "";  // a command run first
  std::string title = "", shareUrl = "", content = "";
};

class Bridge : public ContainerTest {
 protected:
  // What the container shows after a command, read from the screen.
  Effect effectOf(PlatformForH5ViewController& c, bool shareWasShown) {
    // This comes first because a command that leaves the container changes the top controller.
    // Whatever is on top other than the scanner, even nothing, counts as Pop.
    if (nav->topViewController().get() != &c) {
      auto top = nav->topViewController();
      if (top && top->className() == "OpenScanViewController") return Effect::Scanner;
      return Effect::Pop;
    }
    if (hasToast("分享功能受限[112]")) return Effect::Limited;
    // The panel's text tells the two kinds of sharing apart: this fixed slogan means the page
    // itself was shared, and other text, or none, means the command brought its own data.
    if (auto panel = c.sharePanel())
      return panel->shareContent() == std::optional<std::string>("岚迅LO-轻松办公·快乐生活")
                 ? Effect::SharePage
                 : Effect::ShareData;
    // The button's state alone cannot show an effect, so it is compared with the state the caller
    // read just before the command.
    const bool shown = c.navigationItem()->rightBarButtonItem() == c.share();
    if (shown != shareWasShown) return shown ? Effect::ShareShown : Effect::ShareRemoved;
    return Effect::None;
  }
};

TEST_F(Bridge, CommandAddressesDoWhatTheTableSays) {
  const std::string page = "127.0.0.1:" + std::to_string(server->port(loopback::ListenerKind::Outer)) + "/h5/welfare.html";
  const std::string share = "objc://openShareTitle:h5Url:imgUrl:content:";
  const std::vector<Row> rows = {
      {"no \":/\" after the name", "objc://backToHomePage:", false, Effect::None},
      {"back", "objc://backToHomePage::/", false, Effect::Pop},
      {"back with an argument", "objc://backToHomePage::/anything", false, Effect::Pop},
      {"back in three pieces", "objc://backToHomePage::/a:/b", false, Effect::None},
      {"scanner on a trusted page", "objc://openScannerOfH5Platform::/", false, Effect::Scanner},
      {"share the page", "objc://openShare::/", false, Effect::SharePage},
      {"remove the share button", "objc://shareHinden::/", false, Effect::ShareRemoved},
      {"show the share button", "objc://shareShow::/", false, Effect::ShareShown, "objc://shareHinden::/"},
      {"unknown command", "objc://deleteEverything::/", false, Effect::None},
      {"scheme in capitals", "OBJC://backToHomePage::/", true, Effect::None},
      {"http loads", "http://" + page, true, Effect::None},
      {"https loads", "https://127.0.0.1:1/x", true, Effect::None},
      {"undecodable escape", "objc://backToHomePage::/%E4%B8", true, Effect::None},
      {"share in three pieces", share + ":/t:/u", false, Effect::Limited},
      {"share in four pieces", share + ":/t:/u:/i", false, Effect::Limited},
      {"share in five pieces, no picture", share + ":/%E7%A6%8F%E5%88%A9:/" + page + ":/:/%E5%86%85%E5%AE%B9", false,
       Effect::ShareData, "", "福利", "http://" + page, "内容"},
      {"share in six pieces", share + ":/t:/:/:/c:/sixth", false, Effect::ShareData, "", "t", "http://", "c"},
      {"share cut to three pieces at \"://\"", share + ":/t:/http://u:/i:/c", false, Effect::Limited},
      {"share cut to two pieces at \"://\"", share + ":/http://u:/i:/c:/d", false, Effect::None},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto c = open("201");
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->jsAvailable());
    auto web = webOf(*c);
    if (!row.before.empty()) web->navigateFromPage(row.before);
    // Read after the preparatory command, so that hiding the button first is not taken for the
    // effect of the row's own command.
    const bool shareWasShown = c->navigationItem()->rightBarButtonItem() == c->share();
    EXPECT_EQ(web->navigateFromPage(row.address), row.loads);
    harness().advance(1);
    EXPECT_EQ(effectOf(*c, shareWasShown), row.effect);
    if (row.effect == Effect::ShareData) {
      auto panel = c->sharePanel();
      EXPECT_EQ(panel->shareTitle(), row.title);
      EXPECT_EQ(panel->shareUrl(), row.shareUrl);
      EXPECT_EQ(panel->shareContent(), row.content);
      EXPECT_TRUE(panel->shareImage());  // the application picture
    }
    if (row.effect == Effect::SharePage) {
      EXPECT_EQ(c->sharePanel()->shareUrl(), url("/h5/welfare.html"));
    }
    // A fresh container for the next row.
    nav->popToRootViewControllerAnimated(false);
    // Moves the clock on before the next row, since effectOf looks for the toast first and one
    // left on screen would be read as Limited.
    harness().advance(3.5);
    for (auto panel : kit::testing::UiDriver::findClass("ShareView", false)) panel->removeFromSuperview();
  }
}

TEST_F(Bridge, ASharedPictureIsFetchedBeforeThePanelOpens) {
  auto c = open("201");
  const std::string host = "127.0.0.1:" + std::to_string(server->port(loopback::ListenerKind::Outer));
  webOf(*c)->navigateFromPage("objc://openShareTitle:h5Url:imgUrl:content::/t:/" + host + "/h5/welfare.html:/" + host +
                              "/h5/welfare.png:/c");
  // The picture comes over a real connection, so this pumps until the panel shows, for at most 10
  // seconds, instead of advancing the clock by a fixed step.
  ASSERT_TRUE(harness().pumpUntil([&] { return c->sharePanel() && c->sharePanel()->bShow(); }, 10));
  ASSERT_TRUE(c->sharePanel()->shareImage());
  // The width is checked as well as the presence, because a share without a picture still gets the
  // application picture.
  EXPECT_EQ(c->sharePanel()->shareImage()->pixelWidth(), 80);
}

TEST_F(Bridge, TheLandscapeContainerOnlyLeavesAndScans) {
  auto c = open<PlatformForH5LandscapeViewController>("32", "PlatformForH5LandscapeViewController");
  ASSERT_TRUE(c);
  auto web = webOf(*c);
  // The button before any command; each ignored command must leave this same one in place.
  const auto right = c->navigationItem()->rightBarButtonItem();
  for (const char* ignored : {"objc://shareShow::/", "objc://openShare::/",
                              "objc://openShareTitle:h5Url:imgUrl:content::/t:/u:/i:/c", "objc://openShareTitle:h5Url::/t"}) {
    SCOPED_TRACE(ignored);
    EXPECT_FALSE(web->navigateFromPage(ignored));
    EXPECT_EQ(c->navigationItem()->rightBarButtonItem(), right);
    EXPECT_FALSE(c->sharePanel());
    EXPECT_FALSE(hasToast("分享功能受限[112]"));
  }
  EXPECT_FALSE(web->navigateFromPage("objc://openScannerOfH5Platform::/"));
  harness().advance(1);
  EXPECT_EQ(nav->topViewController()->className(), "OpenScanViewController");
  // The scanner is popped so that the container is on top again. Otherwise the last check would
  // pass without the back command doing anything.
  nav->popViewControllerAnimated(false);
  harness().advance(1);
  EXPECT_FALSE(web->navigateFromPage("objc://backToHomePage::/"));
  harness().advance(1);
  EXPECT_NE(nav->topViewController(), c);
}

}  // namespace
