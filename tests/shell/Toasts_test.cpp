// Toasts and progress panels: the style table, hiding after the delay on the
// clock, stacking and dismissing the top-most or all panels of a view.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/warningColumn.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Painter.h"
#include "ui/ProgressHUD.h"
#include "ui/TextMeasure.h"
#include "ui/Window.h"

namespace {

using kit::ProgressHUD;
using kit::testing::UiDriver;
using Mode = ProgressHUD::Mode;
using Text = std::optional<std::string>;

// The tests here drive one shared harness, so they move its clock by relative steps and do not
// assume a starting time.
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Gives each test a new window and a new host view, so panels() starts empty whatever the test
// before it left showing.
class ToastsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
    host = std::make_shared<kit::View>(kit::Rect(0, 64, 320, 504));
    window->addSubview(host);
  }
  // Asks again on each call, so the result follows panels as they leave. The order is bottom to
  // top: the oldest is first and back() is the newest, which the stacking tests rely on.
  std::vector<std::shared_ptr<ProgressHUD>> panels() const { return ProgressHUD::allHUDsForView(*host); }

  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> host;
};

// What one style code should produce. An absent label or details means that line is not set at
// all, and errorIcon tells whether the custom view is an image view.
struct StyleRow {
  int code;
  Mode mode;
  bool errorIcon;
  Text label;
  Text details;
  bool hides;
};

TEST_F(ToastsTest, EachStyleCodeBuildsItsPanelAndHidesOnlyTheMessageStyles) {
  const Text message = "网络异常";
  // The message lands in different lines: codes 0 to 2 use it as the label, 3 and 5 put a fixed
  // title there and move it to the details, and 4 uses the details alone. The unlisted code 9
  // gives a bare spinner that drops the message.
  const StyleRow rows[] = {
      {0, Mode::Indeterminate, false, message, std::nullopt, false},
      {1, Mode::CustomView, true, message, std::nullopt, true},
      {2, Mode::CustomView, false, message, std::nullopt, true},
      {3, Mode::CustomView, false, "打卡成功", message, true},
      {4, Mode::CustomView, true, std::nullopt, message, true},
      {5, Mode::CustomView, false, "绑定成功", message, true},
      {9, Mode::Indeterminate, false, std::nullopt, std::nullopt, false},
  };
  const auto icon = kit::Image::imageNamed("icon_error.png");
  ASSERT_TRUE(icon);
  for (const auto& row : rows) {
    SCOPED_TRACE("code " + std::to_string(row.code));
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(row.code, message, host, 3);
    ASSERT_EQ(panels().size(), 1u);
    auto hud = panels().front();
    EXPECT_TRUE(hud->isShowing());
    EXPECT_EQ(hud->mode(), row.mode);
    // The cast also yields null when the panel has no custom view, so this one check covers both
    // the plain text styles and the spinners.
    auto iconView = std::dynamic_pointer_cast<kit::ImageView>(hud->customView());
    EXPECT_EQ(iconView != nullptr, row.errorIcon);
    if (iconView) {
      // Compares pointers, so it needs imageNamed to hand out the same object here as in the
      // lookup before the loop.
      EXPECT_EQ(iconView->image(), icon);
    }
    EXPECT_EQ(hud->labelText(), row.label);
    EXPECT_EQ(hud->detailsLabelText(), row.details);
    ASSERT_EQ(UiDriver::toasts().size(), 1u);

    // The delay starts the hiding and the animation time completes it; a panel stays in its host's
    // list until the fade is over. For the spinner rows this same wait shows that the delay of 3
    // is ignored.
    harness().advance(3 + ProgressHUD::kAnimationDuration);
    if (row.hides) {
      EXPECT_FALSE(hud->isShowing());
      EXPECT_TRUE(panels().empty()) << "a hidden panel leaves its host";
      EXPECT_TRUE(UiDriver::toasts().empty());
    } else {
      EXPECT_TRUE(hud->isShowing()) << "stays until the caller dismisses it";
      // Also clears the host for the next row, which expects to find exactly one panel.
      warningColumn::dissMIssAllHUDFromePlace(host);
      harness().advance(ProgressHUD::kAnimationDuration);
      EXPECT_TRUE(panels().empty());
    }
  }
}

TEST_F(ToastsTest, AMessageHidesOnlyWhenTheClockReachesTheDelay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, "已提交", host, 2);
  // Runs pending work without moving the clock, so a hide that was posted at once instead of timed
  // would show up here.
  harness().pump();
  ASSERT_EQ(UiDriver::toasts().size(), 1u) << "nothing moves without the clock";
  harness().advance(1.9);
  ASSERT_EQ(UiDriver::toasts().size(), 1u);
  EXPECT_EQ(UiDriver::toasts()[0].label, "已提交");
  harness().advance(0.1);
  // The two lists part at this moment: toasts() drops a panel as soon as it starts to hide, while
  // panels() keeps it until the fade ends.
  EXPECT_TRUE(UiDriver::toasts().empty()) << "on its way out at 2 s";
  EXPECT_EQ(panels().size(), 1u) << "fading";
  harness().advance(ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(panels().empty());
}

TEST_F(ToastsTest, ANilMessageShowsAnEmptyTextPanelThatStillHides) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::nullopt, host, 2);
  ASSERT_EQ(panels().size(), 1u);
  auto hud = panels().front();
  EXPECT_EQ(hud->labelText(), std::nullopt);
  EXPECT_EQ(hud->detailsLabelText(), std::nullopt);
  EXPECT_EQ(hud->mode(), Mode::CustomView);
  // A text panel uses the custom view mode with no custom view in it, so the mode alone does not
  // mean that there is a view to read.
  EXPECT_EQ(hud->customView(), nullptr);
  EXPECT_TRUE(hud->isShowing());
  harness().advance(2 + ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(panels().empty());
}

TEST_F(ToastsTest, TwoPanelsOnOneViewAndDismissingHidesOnlyTheTopOne) {
  // The delay of 0 does not hide these, because style 0 has no timed hide. Otherwise the first
  // panel could be gone before the second is counted.
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, "加载中", host, 0);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, "提交中", host, 0);
  ASSERT_EQ(panels().size(), 2u);
  auto bottom = panels()[0], top = panels()[1];
  EXPECT_EQ(top->labelText(), "提交中");

  warningColumn::dissMissHUDFromPlace(host);
  harness().advance(ProgressHUD::kAnimationDuration);
  EXPECT_FALSE(top->isShowing());
  EXPECT_TRUE(bottom->isShowing());
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(panels()[0], bottom);

  // Each call takes one panel, so the second call reaches the one that was underneath.
  warningColumn::dissMissHUDFromPlace(host);
  harness().advance(ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(panels().empty());
}

TEST_F(ToastsTest, AToastThatHidItselfIsNotTheOneDismissedLater) {
  warningColumn::showHUDWithTitle_inPlace("正在加载", host);
  // The toast goes above the spinner and hides by itself after 2 s. The later dismissal must then
  // reach the spinner and not spend itself on a panel that has already gone.
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, "请求失败", host, 2);
  harness().advance(2 + ProgressHUD::kAnimationDuration);
  ASSERT_EQ(UiDriver::toasts().size(), 1u);
  // The titled spinner keeps its title in the details line and leaves the label unset, so it is
  // looked up there.
  EXPECT_EQ(UiDriver::toasts()[0].details, "正在加载");

  warningColumn::dissMissHUDFromPlace(host);
  harness().advance(ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(UiDriver::toasts().empty()) << "the spinner, not the hidden toast, was dismissed";
  EXPECT_TRUE(panels().empty());
}

TEST_F(ToastsTest, ATitledSpinnerStaysUntilAllPanelsAreDismissed) {
  warningColumn::showHUDWithTitle_inPlace("正在上传", host);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, "加载中", host, 0);
  // The 60 s delay outlasts the 30 s step below, so this panel is still showing when all three are
  // dismissed together.
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, "已保存", host, 60);
  ASSERT_EQ(panels().size(), 3u);
  auto titled = panels()[0];
  EXPECT_EQ(titled->mode(), Mode::Indeterminate);
  EXPECT_EQ(titled->labelText(), std::nullopt);
  EXPECT_EQ(titled->detailsLabelText(), "正在上传");

  harness().advance(30);
  EXPECT_EQ(UiDriver::toasts().size(), 3u);
  warningColumn::dissMIssAllHUDFromePlace(host);
  // All three count as hidden at once, but they leave the host only after the animation below.
  EXPECT_TRUE(UiDriver::toasts().empty());
  harness().advance(ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(panels().empty());
}

// A view on the host added after the toast, as a screen's full-size
// placeholder is, and one on the host's superview (the screen's view when
// the toast went on a part of it).
std::shared_ptr<kit::View> whiteCover(const kit::Rect& frame) {
  auto cover = std::make_shared<kit::View>(frame);
  cover->setBackgroundColor(kit::Color::whiteColor());
  return cover;
}

TEST_F(ToastsTest, AToastStaysAboveViewsAddedAfterItOnItsHostAndAboveIt) {
  auto part = std::make_shared<kit::View>(kit::Rect(0, 100, 320, 300));
  host->addSubview(part);
  // The cover goes on the host in both cases. It is a sibling of the toast in the first, and a
  // sibling of the view holding the toast in the second, where order among the toast's own
  // siblings is not enough to keep it in front.
  struct Case {
    const char* name;
    std::shared_ptr<kit::View> place;
  } cases[] = {{"a placeholder on the toast's own host", host}, {"a placeholder on the host's superview", part}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, "小LO开小差了，请稍后再试.\n（错误码：0708）",
                                                                     c.place, 3);
    auto hud = ProgressHUD::allHUDsForView(*c.place).back();
    auto cover = whiteCover(host->bounds());
    host->addSubview(cover);
    // The panel's frame is read next, so the layout has to be settled first.
    window->layoutIfNeeded();
    // Converting to a null view gives window coordinates. With the window rendered at scale 1, one
    // point is one pixel and the result can index the picture directly.
    const kit::Rect panel = hud->panel()->convertRect_toView(hud->panel()->bounds(), nullptr);
    const kit::Point middle = panel.center();
    auto picture = kit::Painter::render(*window, 1);
    // Samples 3 points below the panel's top edge, halfway across, to stay clear of the text. The
    // white cover would add up to 765 there; the limit of 384 asks for darker than mid-grey on
    // average.
    const auto pixel = picture->pixelAt(static_cast<int>(middle.x), static_cast<int>(panel.minY() + 3));
    EXPECT_LT(pixel.r + pixel.g + pixel.b, 3 * 128) << "the dark panel shows over the white placeholder";

    // Removes the cover and lets the toast run out, so the second case starts with a clear host.
    cover->removeFromSuperview();
    harness().advance(3 + ProgressHUD::kAnimationDuration);
  }
}

TEST_F(ToastsTest, ALongTextWrapsInsideThePanelWhereAShortOneTakesOneLine) {
  const std::string longText = "意见和建议内容过长，请精简后再提交";
  const std::string shortText = "已保存";
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, shortText, host, 3);
  auto shortHud = panels().back();
  // The short toast serves as the yardstick for one line. It is still showing when the long one is
  // added, since the clock does not move, so back() is needed to pick the newer panel.
  const double lineHeight = shortHud->label()->frame().height();
  ASSERT_GT(lineHeight, 0);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, longText, host, 3);
  auto hud = panels().back();
  const auto& label = hud->label();
  // Guards the test itself: a text that fits on one line would prove nothing about wrapping.
  ASSERT_GT(kit::TextMeasure::sizeWithFont(longText, label->font()).width, label->frame().width())
      << "the text is wider than a panel's line";
  // One point of slack allows for rounding of the line heights.
  EXPECT_GE(label->frame().height(), 2 * lineHeight - 1) << "two lines, not one cut with an ellipsis";
  EXPECT_LE(label->frame().maxX(), hud->panel()->bounds().width());
  // The height limit of 1e6 is in effect none, so this is the full height the text needs at the
  // label's width.
  const double wrappedHeight =
      kit::TextMeasure::sizeWithFont_constrainedToSize(longText, label->font(), {label->frame().width(), 1e6}).height;
  EXPECT_GE(label->frame().height() + 0.5, wrappedHeight) << "every line of the text is inside the label";
  EXPECT_LE(hud->panel()->frame().width(), host->bounds().width());
}

}  // namespace
