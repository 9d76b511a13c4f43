// The placeholder over empty lists and failed pages: its three looks (texts,
// colours, frames, tags) and the tap-to-retry block.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/KTLODefaultView.h"
#include "testing/UiDriver.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Rect;
using kit::testing::UiDriver;

Color hex(int r, int g, int b) { return Color::rgb255(r, g, b); }

// One row of the table below. The factory is kept as a function, so each view is built inside the
// loop, when its row's turn comes. The frame is in the superview's coordinates, the panel in the
// placeholder's own.
struct Look {
  std::string name;
  std::function<std::shared_ptr<KTLODefaultView>()> make;
  Rect frame;
  Color background;
  Rect panel;
  std::string tip;
  Color tipColor;
  double tipSize;
};

TEST(PlaceholderViews, EachKindShowsItsPictureTipColoursAndFrames) {
  const Color white = Color::whiteColor(), grey = hex(0xee, 0xee, 0xee);
  const std::vector<Look> looks = {
      {"tips", [] { return KTLODefaultView::initWithTips_tapAction_frame("暂无会议室", nullptr, {0, 64, 320, 400}); },
       {0, 64, 320, 400}, white, {0, 75, 320, 145}, "暂无会议室", hex(0x99, 0x99, 0x99), 13},
      {"no network", [] { return KTLODefaultView::initWithNoNetCaseViewWithTapAction(nullptr); },
       {0, 0, 320, 568}, grey, {0, 107, 320, 145}, "您的网络好像不太给力，请稍后重试", hex(0xb2, 0xb2, 0xb2), 16},
      {"no data, nil tip", [] { return KTLODefaultView::initWithNoDataCaseViewWithTip(std::nullopt); },
       {0, 0, 320, 568}, grey, {0, 107, 320, 145}, "亲，暂无信息记录", hex(0xb2, 0xb2, 0xb2), 16},
      {"no data, a tip", [] { return KTLODefaultView::initWithNoDataCaseViewWithTip("暂无审批"); },
       {0, 0, 320, 568}, grey, {0, 107, 320, 145}, "暂无审批", hex(0xb2, 0xb2, 0xb2), 16},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    auto view = look.make();
    EXPECT_EQ(view->frame(), look.frame);
    EXPECT_EQ(view->backgroundColor(), look.background);
    // Stops here unless there is exactly one child, since front() on an empty list is undefined.
    ASSERT_EQ(view->subviews().size(), 1u);
    auto panel = view->subviews().front();
    EXPECT_EQ(panel->frame(), look.panel);
    EXPECT_EQ(panel->backgroundColor(), look.background);

    auto picture = std::dynamic_pointer_cast<kit::ImageView>(panel->viewWithTag(KTLODefaultView::kImageTag));
    ASSERT_TRUE(picture);
    // viewWithTag searches the whole subtree, so this check is what proves the picture is a direct
    // child of the panel.
    EXPECT_EQ(picture->superview(), panel.get());
    // Centred across the 320-point panel: (320 - 113) / 2 = 103.5.
    EXPECT_EQ(picture->frame(), Rect(103.5, 0, 113, 135));
    EXPECT_EQ(picture->image(), kit::Image::imageNamed("net-error.png"));
    EXPECT_TRUE(picture->isUserInteractionEnabled());

    auto tip = std::dynamic_pointer_cast<kit::Label>(panel->viewWithTag(KTLODefaultView::kTipTag));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->superview(), panel.get());
    // The tip starts at 145, exactly the panel's height, so it lies wholly outside the panel's
    // bounds. The tap test below relies on this.
    EXPECT_EQ(tip->frame(), Rect(0, 145, 320, 30));
    EXPECT_EQ(tip->text(), look.tip);
    EXPECT_EQ(tip->textColor(), look.tipColor);
    EXPECT_EQ(tip->font(), kit::Font::boldSystemFontOfSize(look.tipSize));
    EXPECT_EQ(tip->textAlignment(), kit::TextAlignment::Center);
    EXPECT_EQ(tip->backgroundColor(), Color::clear());
  }
}

class PlaceholderTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  void show(const std::shared_ptr<KTLODefaultView>& view) { window->addSubview(view); }
  std::shared_ptr<kit::Window> window;
};

TEST_F(PlaceholderTapTest, ATapAnywhereOnThePlaceholderRunsTheBlockWithThePlaceholder) {
  // Raw pointers are enough here: they are compared for identity, and the views outlive the
  // comparisons.
  std::vector<kit::View*> tapped;
  KTLODefaultView::TapBlock retry = [&](const std::shared_ptr<kit::View>& v) { tapped.push_back(v.get()); };
  auto tips = KTLODefaultView::initWithTips_tapAction_frame("点击重试", retry, {0, 0, 320, 568});
  show(tips);
  ASSERT_TRUE(tips->tapG());
  EXPECT_EQ(tips->gestureRecognizers().size(), 1u);

  ASSERT_TRUE(UiDriver::tap(tips));
  // The touch hits the picture, yet the block must still receive the placeholder, so the second
  // entry is tips and not the image view.
  ASSERT_TRUE(UiDriver::tap(tips->viewWithTag(KTLODefaultView::kImageTag)));
  EXPECT_EQ(tapped, (std::vector<kit::View*>{tips.get(), tips.get()}));

  // Clears the window, so that the second placeholder alone is there to take the next touch.
  tips->removeFromSuperview();
  auto noNet = KTLODefaultView::initWithNoNetCaseViewWithTapAction(retry);
  show(noNet);
  // The tip hangs below its panel, so the touch lands on the placeholder itself.
  auto tip = noNet->viewWithTag(KTLODefaultView::kTipTag);
  // A null target converts to window coordinates. The tip's centre is at y = 107 + 145 + 15 = 267,
  // while the panel ends at 107 + 145 = 252.
  ASSERT_TRUE(UiDriver::tapAt(tip->convertPoint_toView(tip->bounds().center(), nullptr)));
  ASSERT_EQ(tapped.size(), 3u);
  EXPECT_EQ(tapped.back(), noNet.get());
}

TEST_F(PlaceholderTapTest, WithoutABlockThePlaceholderDoesNotListenForTaps) {
  // The first two kinds take a block and get null; the no-data kind has no block parameter at all,
  // so it can't be tapped in any case.
  const std::vector<std::shared_ptr<KTLODefaultView>> views = {
      KTLODefaultView::initWithTips_tapAction_frame("暂无数据", nullptr, {0, 0, 320, 568}),
      KTLODefaultView::initWithNoNetCaseViewWithTapAction(nullptr),
      KTLODefaultView::initWithNoDataCaseViewWithTip("暂无数据"),
  };
  for (const auto& view : views) {
    EXPECT_EQ(view->tapG(), nullptr);
    EXPECT_TRUE(view->gestureRecognizers().empty());
    EXPECT_FALSE(view->tapView());
  }
}

TEST_F(PlaceholderTapTest, TheTapRecogniserDoesNotKeepThePlaceholderAlive) {
  int calls = 0;
  std::weak_ptr<KTLODefaultView> weak;
  {
    auto view = KTLODefaultView::initWithTips_tapAction_frame("x", [&](const std::shared_ptr<kit::View>&) { ++calls; },
                                                              {0, 0, 320, 568});
    weak = view;
    show(view);
    // Drops the window's hold on the view. When the scope then ends, the local pointer goes too,
    // and nothing but the recogniser or the block could still keep the view alive.
    view->removeFromSuperview();
  }
  // A strong reference from the recogniser back to its view would form a cycle, and the weak
  // pointer would not expire.
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(calls, 0);
}

}  // namespace
