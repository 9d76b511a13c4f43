// The banner's one line of text and its icon: where reloadBannerWithContext
// puts them for a text, for none, and again for a new text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/AdBannerView.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"

namespace {

using kit::Rect;

// Measures with the font and the 260 by 20 box these tests expect of the banner, so the expected
// widths come from the font at run time instead of being written down as numbers.
double arialWidth(const std::string& text) {
  kit::TextAttributes attributes;
  attributes.font = kit::Font::fontWithName_size("Arial", 14);
  return kit::TextMeasure::boundingRectWithSize_options_attributes(
             text, {260, 20}, kit::StringDrawingTruncatesLastVisibleLine, attributes)
      .width();
}

TEST(Banner, StartsWithAWhiteArialLabelBelowTheIconAndNothingLaidOut) {
  auto banner = AdBannerView::initWithFrame({0, 0, 320, 35});
  ASSERT_EQ(banner->subviews().size(), 2u);
  EXPECT_EQ(banner->subviews()[0], banner->contextLab());
  EXPECT_EQ(banner->subviews()[1], banner->titleImg());
  const auto& label = *banner->contextLab();
  EXPECT_EQ(label.textColor(), kit::Color::whiteColor());
  EXPECT_EQ(label.font(), kit::Font::fontWithName_size("Arial", 14));
  EXPECT_EQ(label.textAlignment(), kit::TextAlignment::Left);
  EXPECT_EQ(label.backgroundColor(), kit::Color::clear());
  EXPECT_EQ(banner->titleImg()->backgroundColor(), kit::Color::clear());
  EXPECT_EQ(label.frame(), Rect());
  EXPECT_EQ(banner->titleImg()->frame(), Rect());
  // Before any reload the text is really empty; a reload with no text puts a single space there
  // instead.
  EXPECT_EQ(label.text(), "");
}

// Nil and empty are separate inputs, hence the optional. The measured width is that of the bare
// text, before the label's 25 points of padding.
struct Case {
  std::optional<std::string> text;
  std::string shown;
  double measured;
};

TEST(Banner, LaysTheLabelRightOfTheMiddleAndTheIconTenPointsLeftOfIt) {
  const std::vector<Case> cases = {
      {std::nullopt, " ", 0},
      {std::string(), " ", 0},
      {std::string("今日会议室已全部订满"), "今日会议室已全部订满", arialWidth("今日会议室已全部订满")},
      {std::string("Notice"), "Notice", arialWidth("Notice")},
  };
  // Both blank cases show a space but measure 0, so the label is still 25 wide: it starts at 185 -
  // 12.5 = 172.5, and the icon spans 146.5 to 162.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    auto banner = AdBannerView::initWithFrame({0, 0, 320, 35});
    EXPECT_EQ(banner->getSizeOfStr(c.text).width, c.measured);
    banner->reloadBannerWithContext(c.text);
    const Rect label = banner->contextLab()->frame();
    EXPECT_DOUBLE_EQ(label.width(), c.measured + 25);
    EXPECT_EQ(label.y(), 5);
    EXPECT_EQ(label.height(), 25);
    // The padding widens the label on both sides of this centre, so the centre stays at 185 for
    // every text in a 320-wide banner.
    EXPECT_DOUBLE_EQ(label.midX(), 160 + 25);
    const Rect icon = banner->titleImg()->frame();
    EXPECT_DOUBLE_EQ(icon.midX(), label.x() - 18);
    // Follows from the centre 18 points away: half of the 16-point icon is 8, which leaves a gap
    // of 10.
    EXPECT_DOUBLE_EQ(icon.maxX(), label.x() - 10);
    EXPECT_EQ(icon.y(), 8);
    EXPECT_EQ(icon.size, kit::Size({16, 16}));
    EXPECT_EQ(banner->contextLab()->text(), c.shown);
  }
  EXPECT_GT(arialWidth("今日会议室已全部订满"), arialWidth("Notice"));
}

TEST(Banner, LongTextIsMeasuredWithinTheBoxAndANilTextMeasuresNothing) {
  auto banner = AdBannerView::initWithFrame({0, 0, 320, 35});
  EXPECT_EQ(banner->getSizeOfStr(std::nullopt), kit::Size());
  const std::string longText(200, 'W');
  const kit::Size size = banner->getSizeOfStr(longText);
  // One line, cut to the box's width.
  EXPECT_LE(size.width, 260);
  // The lower bound rules out a width that fits the box only because it collapsed to little or
  // nothing.
  EXPECT_GT(size.width, 200);
  // Wrapped text would be taller than a single letter, so equal heights show that it stayed on one
  // line.
  EXPECT_EQ(size.height, banner->getSizeOfStr(std::string("W")).height);
}

TEST(Banner, TheOffsetFollowsTheBannersCentreInItsSuperview) {
  // A banner away from x 0 keeps using its centre as the superview sees it.
  auto parent = std::make_shared<kit::View>(Rect(0, 0, 320, 568));
  // The centre is 40 + 200 / 2 = 140 in the superview; taken from the banner's own bounds it would
  // be 100, and the label would centre on 125.
  auto banner = AdBannerView::initWithFrame({40, 100, 200, 35});
  parent->addSubview(banner);
  banner->reloadBannerWithContext(std::string("Hi"));
  EXPECT_DOUBLE_EQ(banner->contextLab()->frame().midX(), 140 + 25);
}

TEST(Banner, ReloadingLaysBothOutAfreshForTheNewText) {
  auto banner = AdBannerView::initWithFrame({0, 0, 320, 35});
  auto icon = kit::Image::imageWithColor(kit::Color::redColor(), {16, 16});
  // Set before either reload, so the image check at the end shows that a new layout moves the icon
  // view without touching its image.
  banner->titleImg()->setImage(icon);
  banner->reloadBannerWithContext(std::string("第一条通知内容比较长"));
  const Rect longLabel = banner->contextLab()->frame();
  banner->reloadBannerWithContext(std::string("短"));
  const Rect shortLabel = banner->contextLab()->frame();
  EXPECT_LT(shortLabel.width(), longLabel.width());
  EXPECT_DOUBLE_EQ(shortLabel.width(), arialWidth("短") + 25);
  EXPECT_DOUBLE_EQ(shortLabel.midX(), longLabel.midX());
  EXPECT_DOUBLE_EQ(banner->titleImg()->frame().maxX(), shortLabel.x() - 10);
  EXPECT_EQ(banner->contextLab()->text(), "短");
  EXPECT_EQ(banner->titleImg()->image(), icon);
  EXPECT_EQ(banner->subviews().size(), 2u);
}

}  // namespace
