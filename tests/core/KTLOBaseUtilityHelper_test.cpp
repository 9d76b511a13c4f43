// The shared helper: colours from hexadecimal texts, the loading ring on the
// window and on a view, placeholders and the GIF page by tag, and the page
// and click hooks, read back from the analytics log store.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLALibrary.h"
#include "analytics/KLAUtil.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "net/Reachability.h"
#include "shell/AppDelegate.h"
#include "shell/KLGIFLoadingView.h"
#include "shell/KTLODefaultView.h"
#include "shell/KTLOLoadingView.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

using Helper = KTLOBaseUtilityHelper;
using kit::Color;
using kit::Rect;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

TEST(KTLOBaseUtilityHelperColour, PrefixesBlanksAndCaseDoNotChangeTheColour) {
  const Color expected = Color::rgb255(0x3c, 0x8d, 0xdb);
  for (const char* text : {"3C8DDB", "#3c8ddb", " 0X3C8DDB\n", "\t0x3c8ddb ", "#3C8DDBFF"})
    EXPECT_EQ(Helper::colorWithHexString(std::string(text)), expected) << text;
  EXPECT_EQ(Helper::colorWithHexString(std::string("1G22GG")), Color::rgb255(1, 0x22, 0)) << "pairs read to a non-digit";
  EXPECT_EQ(Helper::colorWithHexString(std::string("#e4393")), Color::black()) << "fewer than six digits";
  EXPECT_EQ(Helper::colorWithHexString(std::nullopt), Color::black());
  EXPECT_EQ(Helper::colorWithHexString(std::string("#FFFFFF")).a, 1.0);
}

// The application running with its delegate's window on screen.
class HelperOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::Application::shared().launch(std::make_shared<AppDelegate>()));
    window = AppDelegate::shared()->window();
    ASSERT_TRUE(window);
    host = std::make_shared<kit::View>(Rect(0, 64, 320, 504));
    window->addSubview(host);
  }
  static std::vector<std::shared_ptr<kit::View>> withTag(const kit::View& view, int tag) {
    std::vector<std::shared_ptr<kit::View>> out;
    for (auto& sub : view.subviews())
      if (sub->tag() == tag) out.push_back(sub);
    return out;
  }
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> host;
};

TEST_F(HelperOnScreenTest, TheWindowRingIsCentredOnTheWindowAndShownOnlyOnce) {
  Helper::showLoadingOnSuperview(host);
  Helper::showLoadingOnSuperview(nullptr);
  auto rings = withTag(*window, Helper::kWindowLoadingTag);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<KTLOLoadingView>(rings[0]));
  EXPECT_EQ(rings[0]->frame(), Rect(140, 264, 40, 40));
  EXPECT_TRUE(withTag(*host, Helper::kWindowLoadingTag).empty()) << "the view argument is not used";

  Helper::showLoadingVerticalDistance_onSuperview(100, host);
  rings = withTag(*window, Helper::kWindowLoadingTag);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->frame(), Rect(140, 100, 40, 40));
}

TEST_F(HelperOnScreenTest, DismissingTheWindowRingTurnsTouchesBackOn) {
  window->setUserInteractionEnabled(false);
  const std::size_t before = window->subviews().size();
  Helper::dismissLoadingViewOnSuperview(host);
  EXPECT_TRUE(window->isUserInteractionEnabled());
  EXPECT_EQ(window->subviews().size(), before) << "nothing shown: only the flag changes";

  Helper::showLoadingOnSuperview(host);
  window->setUserInteractionEnabled(false);
  Helper::dismissLoadingViewOnSuperview(nullptr);
  EXPECT_TRUE(window->isUserInteractionEnabled());
  EXPECT_TRUE(withTag(*window, Helper::kWindowLoadingTag).empty());
  EXPECT_EQ(window->subviews().size(), before);
}

TEST_F(HelperOnScreenTest, TheViewRingSits64PointsAboveTheCentreWhenThereIsRoom) {
  Helper::showLoadingVerticalDistanceOnTheview(host);
  Helper::showLoadingVerticalDistanceOnTheview(host);
  auto rings = withTag(*host, Helper::kViewLoadingTag);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->frame(), Rect(140, 168, 40, 40));
  EXPECT_TRUE(withTag(*window, Helper::kViewLoadingTag).empty());

  auto strip = std::make_shared<kit::View>(Rect(0, 0, 200, 100));
  Helper::showLoadingVerticalDistanceOnTheview(strip);
  ASSERT_EQ(withTag(*strip, Helper::kViewLoadingTag).size(), 1u);
  EXPECT_EQ(withTag(*strip, Helper::kViewLoadingTag)[0]->frame(), Rect(80, 30, 40, 40)) << "no room: centred";

  host->setUserInteractionEnabled(false);
  Helper::dismissLoadingViewOnTheSuperview(host);
  EXPECT_TRUE(host->isUserInteractionEnabled());
  EXPECT_TRUE(withTag(*host, Helper::kViewLoadingTag).empty());
}

TEST_F(HelperOnScreenTest, PlaceholdersGoOnTopUnderTheCallersTagOnceEach) {
  std::vector<kit::View*> retried;
  auto retry = [&](const std::shared_ptr<kit::View>& v) { retried.push_back(v.get()); };
  host->addSubview(std::make_shared<kit::View>(Rect(0, 0, 320, 504)));

  Helper::showDefaultViewTips_tapAction_tag_onSuperView("暂无会议室", retry, 700, host);
  Helper::showDefaultViewTips_tapAction_tag_onSuperView("暂无会议室", retry, 700, host);
  auto shown = withTag(*host, 700);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(host->subviews().back(), shown[0]) << "in front";
  EXPECT_EQ(shown[0]->frame(), host->bounds());
  ASSERT_TRUE(std::dynamic_pointer_cast<KTLODefaultView>(shown[0]));
  ASSERT_TRUE(kit::testing::UiDriver::tap(shown[0]));
  EXPECT_EQ(retried, std::vector<kit::View*>{shown[0].get()});
  Helper::dismissDefaultViewWithTag_OnSuperview(700, host);
  EXPECT_TRUE(withTag(*host, 700).empty());

  Helper::showNoNetDefaultViewTapAction_tag_onSuperView(retry, 701, host);
  ASSERT_EQ(withTag(*host, 701).size(), 1u);
  EXPECT_TRUE(kit::testing::UiDriver::findText("您的网络好像不太给力，请稍后重试"));
  Helper::dismissNoNetDefaultViewWithTag_OnSuperview(701, host);
  EXPECT_TRUE(withTag(*host, 701).empty());

  Helper::showNoDataDefaultViewTips_tag_onSuperView(std::nullopt, 702, host);
  ASSERT_EQ(withTag(*host, 702).size(), 1u);
  EXPECT_TRUE(kit::testing::UiDriver::findText("亲，暂无信息记录"));
  Helper::dismissNoDataDefaultViewWithTag_OnSuperview(702, host);
  EXPECT_TRUE(withTag(*host, 702).empty());
}

TEST_F(HelperOnScreenTest, TheGifPageIsShownOnceAndRemovedByItsTag) {
  Helper::showGifImageLoadingOnView(host);
  Helper::showGifImageLoadingOnView(host);
  auto pages = withTag(*host, Helper::kGifLoadingTag);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_TRUE(std::dynamic_pointer_cast<KLGIFLoadingView>(pages[0]));
  Helper::dismissGifImageOnView(host);
  EXPECT_TRUE(withTag(*host, Helper::kGifLoadingTag).empty());
}

kit::Value storedEvents() {
  kit::Value result = KLADataService::getDataService().queryLogFormTable_limit("KLALOG", 1000);
  if (result.isNil()) return kit::Value::array();
  return kit::Value::fromJSON(result["bodys"].asString());
}

TEST(KTLOBaseUtilityHelperAnalytics, ClicksAndPagesReachTheAnalyticsLog) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  KLALibrary::setCrashReportEnabled(false);
  KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy("12345", "0123456789abcdef0123456789abcdef",
                                                                 "App Store", 2);
  ASSERT_TRUE(harness().pumpUntil([] { return KLAUtil::getSessionTimes() >= 1; }));

  Helper::addClickEventWithID("4_首页-圆盘打卡");
  Helper::endPageView("3_我的");  // never begun: nothing
  Helper::beginPageView("3_首页");
  harness().advance(2.5);
  Helper::endPageView("3_首页");

  kit::Value rows = storedEvents();
  ASSERT_EQ(rows.count(), 2u);
  EXPECT_EQ(rows[0]["a"].asString(), "4_首页-圆盘打卡");
  EXPECT_EQ(rows[1]["a"].asString(), "3_首页");
  EXPECT_EQ(rows[1]["dt"].asInteger(), 2500);
}

}  // namespace
