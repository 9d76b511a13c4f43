// The one-call label, button, image-view and view factories, and the share
// panels' cancel button.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KTLOBaseUtilityHelper.h"
#include "shell/UIButtonCustomer.h"
#include "shell/UIImageViewCustomer.h"
#include "shell/UILabelCustomer.h"
#include "shell/UIViewCustomer.h"
#include "shell/ZButton.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Font;
using kit::Rect;
using kit::TextAlignment;

// The two factories differ in one argument: the first takes no alignment and has to centre by
// itself. Both go through one table, so their other defaults stay alike.
TEST(UILabelCustomer, TitledLabelsAreClearInTheSystemFontAndCentredUnlessTold) {
  const Color grey = Color::rgb255(0x66, 0x66, 0x66);
  const auto centred = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(Rect(0, 0, 91, 52), "1月5日", 14, grey);
  const auto left = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      Rect(10, 0, 200, 20), "会议室", 15, TextAlignment::Left, grey);
  struct Case {
    // Owns the label, so a row stays valid whatever happens to the locals it was made from.
    std::shared_ptr<kit::Label> label;
    Rect frame;
    std::string text;
    double size;
    TextAlignment alignment;
  };
  for (const auto& c : std::vector<Case>{{centred, Rect(0, 0, 91, 52), "1月5日", 14, TextAlignment::Center},
                                         {left, Rect(10, 0, 200, 20), "会议室", 15, TextAlignment::Left}}) {
    // Names the label in a failure, since both rows run through the same checks.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.label->frame(), c.frame);
    EXPECT_EQ(c.label->text(), c.text);
    EXPECT_EQ(c.label->font(), Font::systemFontOfSize(c.size));
    EXPECT_EQ(c.label->textAlignment(), c.alignment);
    EXPECT_EQ(c.label->textColor(), grey);
    EXPECT_EQ(c.label->backgroundColor(), Color::clear());
  }
}

TEST(UILabelCustomer, FormattedTitleShowsNumbersAsTextAndFallsBackToTheSystemFont) {
  const Color blue = Color::rgb255(0x34, 0x58, 0x97);
  // The title arrives as a kit::Value, so a number must be turned into text: 42 becomes "42", with
  // no decimals added. The missing font name selects the system font at the given size.
  const auto number = UILabelCustomer::labelWithFrame_backgroundColor_title_fontName_fontSize_textColor(
      Rect(0, 0, 60, 30), Color::whiteColor(), kit::Value(42), std::nullopt, 13, blue);
  EXPECT_EQ(number->text(), "42");
  EXPECT_EQ(number->backgroundColor(), Color::whiteColor());
  EXPECT_EQ(number->textAlignment(), TextAlignment::Center);
  EXPECT_EQ(number->font(), Font::systemFontOfSize(13));
  EXPECT_EQ(number->textColor(), blue);

  const auto decimal = UILabelCustomer::labelWithFrame_backgroundColor_title_fontName_fontSize_textColor(
      Rect(), std::nullopt, kit::Value(2.5), std::string(""), 12, blue);
  // The fraction stays as it was given, neither rounded nor padded.
  EXPECT_EQ(decimal->text(), "2.5");
  EXPECT_EQ(decimal->font(), Font::systemFontOfSize(12));
  // No colour in means no colour set. That differs from the titled labels above, which receive an
  // explicit clear colour.
  EXPECT_FALSE(decimal->backgroundColor().has_value());

  const auto named = UILabelCustomer::labelWithFrame_backgroundColor_title_fontName_fontSize_textColor(
      Rect(), std::nullopt, kit::Value("请假"), std::string("Helvetica-Bold"), 16, blue);
  EXPECT_EQ(named->text(), "请假");
  // A font name that is given wins over the system font, and the size still applies.
  EXPECT_EQ(named->font(), Font::fontWithName_size("Helvetica-Bold", 16));
  EXPECT_TRUE(named->font().isBold());
}

TEST(UIButtonCustomer, ButtonsCarryTheirBackgroundTitleFontAndRunTheActionOnATap) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  // Both actions capture these by reference, so the counters have to exist for as long as the
  // buttons can be tapped.
  int pictureTaps = 0, colourTaps = 0;
  const Color orange = Color::rgb255(0xff, 0xb9, 0x4f);

  // This factory takes the name of a picture; the next one takes a colour in the same position.
  // The rest of the arguments match.
  const auto picture = UIButtonCustomer::buttonWithFrame_title_titleColor_titleFont_backgroundImage_actionTarget_AndAction(
      Rect(20, 100, 120, 40), "预定", orange, Font::boldSystemFontOfSize(16), "redDot", window.get(),
      [&](kit::Control&) { ++pictureTaps; });
  const auto colour = UIButtonCustomer::buttonWithFrame_title_titleColor_titleFont_backgroundColor_actionTarget_AndAction(
      Rect(180, 100, 120, 40), "取消", Color::whiteColor(), Font::systemFontOfSize(14), orange, window.get(),
      [&](kit::Control&) { ++colourTaps; });
  // Both buttons must be in the key window before the driver can tap them. Their frames, 20 to 140
  // and 180 to 300 across, do not overlap.
  window->addSubview(picture);
  window->addSubview(colour);

  EXPECT_EQ(picture->buttonType(), kit::ButtonType::Custom);
  EXPECT_EQ(picture->frame(), Rect(20, 100, 120, 40));
  EXPECT_EQ(picture->titleForState(kit::ControlStateNormal), "预定");
  EXPECT_EQ(picture->titleColorForState(kit::ControlStateNormal), orange);
  EXPECT_EQ(picture->titleLabel()->font(), Font::boldSystemFontOfSize(16));
  // The picture is dereferenced in the next check, so a name that was not found has to stop the
  // test here.
  ASSERT_TRUE(picture->backgroundImageForState(kit::ControlStateNormal));
  // The size is the picture's own, 12 by 12, and not that of the 120 by 40 button it fills.
  EXPECT_EQ(picture->backgroundImageForState(kit::ControlStateNormal)->size(), (kit::Size{12, 12}));

  EXPECT_EQ(colour->backgroundColor(), orange);
  // The colour variant must leave the image unset, as a background image would cover the colour.
  EXPECT_FALSE(colour->backgroundImageForState(kit::ControlStateNormal));
  EXPECT_EQ(colour->titleLabel()->font(), Font::systemFontOfSize(14));

  ASSERT_TRUE(kit::testing::UiDriver::tap(picture));
  EXPECT_EQ(pictureTaps, 1);
  // Checking the other counter too shows that the tap ran no action but the tapped button's.
  EXPECT_EQ(colourTaps, 0);
  ASSERT_TRUE(kit::testing::UiDriver::tapText("取消"));
  EXPECT_EQ(colourTaps, 1);
}

TEST(UIImageViewCustomer, BordersAndCornersAreSetOnlyAboveTheThresholdButTheViewAlwaysClips) {
  const auto plain = UIImageViewCustomer::imageViewWithFrame_imageName(Rect(10, 10, 25, 25), "tab-bar_home");
  EXPECT_EQ(plain->frame(), Rect(10, 10, 25, 25));
  ASSERT_TRUE(plain->image());
  EXPECT_EQ(plain->image()->size(), (kit::Size{25, 25}));
  // The plain factory leaves clipping off, in contrast to the bordered one below, which turns it
  // on in each row of the table.
  EXPECT_FALSE(plain->clipsToBounds());

  struct Case {
    double width;
    std::optional<Color> color;
    double radius;
    double expectWidth;
    Color expectColor;
    double expectRadius;
  };
  const Color red = Color::redColor();
  // Read from a fresh layer instead of being written out, so the table follows the layer's default
  // should it change.
  const Color layerDefault = kit::Layer().borderColor;
  // A width or radius has to be greater than 0.001 to be applied: 0.001 itself leaves both at 0,
  // while 0.5 and 30 go through. The colour has a condition of its own: in the last row the width
  // is 0, yet red is still set.
  for (const auto& c : std::vector<Case>{{0, std::nullopt, 0, 0, layerDefault, 0},
                                         {0.001, std::nullopt, 0.001, 0, layerDefault, 0},
                                         {0.5, red, 30, 0.5, red, 30},
                                         {0, red, 0, 0, red, 0}}) {
    SCOPED_TRACE(c.width);
    const auto view = UIImageViewCustomer::imageViewWithFrame_imageName_borderWidth_BorderColor_AndcornerRadius(
        Rect(0, 0, 60, 60), "tab-bar_home", c.width, c.color, c.radius);
    EXPECT_TRUE(view->clipsToBounds());
    EXPECT_DOUBLE_EQ(view->layer().borderWidth, c.expectWidth);
    EXPECT_EQ(view->layer().borderColor, c.expectColor);
    EXPECT_DOUBLE_EQ(view->layer().cornerRadius, c.expectRadius);
    EXPECT_TRUE(view->image());
  }
}

TEST(UIViewCustomer, PlainViewTakesItsColourFromTheHexText) {
  // The blank before the hash and the newline after the digits must be trimmed before parsing.
  // What remains gives the channels 228, 57 and 60.
  const auto view = UIViewCustomer::viewWithFrame_backgroundColorStr(Rect(0, 51, 320, 1), std::string(" #E4393C\n"));
  EXPECT_EQ(view->frame(), Rect(0, 51, 320, 1));
  EXPECT_EQ(view->backgroundColor(), Color::rgb255(0xE4, 0x39, 0x3C));
  EXPECT_TRUE(view->subviews().empty());
  // A missing colour text is compared with the parser's own answer for it, so this test fixes the
  // agreement between the two and not a particular fallback colour.
  EXPECT_EQ(UIViewCustomer::viewWithFrame_backgroundColorStr(Rect(), std::nullopt)->backgroundColor(),
            KTLOBaseUtilityHelper::colorWithHexString(std::nullopt));
}

TEST(ZButton, StyleZeroClipsWithAnOrangeTitleAndBorderColour) {
  const Color orange = Color::rgb255(0xff, 0xb9, 0x4f);
  // Both constructors, with and without a frame, have to reach the same configuration; neither
  // call sets a style.
  for (const auto& button : {std::make_shared<ZButton>(), std::make_shared<ZButton>(Rect(15, 200, 290, 44))}) {
    EXPECT_EQ(button->style(), 0u);
    EXPECT_TRUE(button->clipsToBounds());
    EXPECT_EQ(button->titleColorForState(kit::ControlStateNormal), orange);
    EXPECT_EQ(button->layer().borderColor, orange);
  }
  auto cancel = std::make_shared<ZButton>();
  // The title is set after construction and must pick up the colour that the constructor has
  // already stored for the normal state.
  cancel->setTitle_forState("取 消", kit::ControlStateNormal);
  EXPECT_EQ(cancel->currentTitle(), "取 消");
  EXPECT_EQ(cancel->currentTitleColor(), orange);
}

TEST(ZButton, OtherStylesAreStoredAndChangeNothingMore) {
  auto button = std::make_shared<ZButton>();
  // Overwrites what style 0 has set up, so that anything configured again by the next call will
  // show.
  button->setTitleColor_forState(Color::black(), kit::ControlStateNormal);
  button->layer().borderColor = Color::whiteColor();
  button->setClipsToBounds(false);

  // Setting a style configures the button again: clipping, switched off just above, comes back on.
  // The orange is tied to style 0, so the black title and white border survive.
  button->setStyle(1);
  EXPECT_EQ(button->style(), 1u);
  EXPECT_TRUE(button->clipsToBounds());  // configure ran again
  EXPECT_EQ(button->titleColorForState(kit::ControlStateNormal), Color::black());
  EXPECT_EQ(button->layer().borderColor, Color::whiteColor());

  // Going back to 0 applies the orange again over the black that was set by hand.
  button->setStyle(0);
  EXPECT_EQ(button->titleColorForState(kit::ControlStateNormal), Color::rgb255(0xff, 0xb9, 0x4f));
}

}  // namespace
