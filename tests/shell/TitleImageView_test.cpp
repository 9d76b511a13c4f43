// The title-and-picture view: its four arrangements, the cut of a long
// title, re-placing for a new title, the selected look and the tap block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/KLOCustomBasicView.h"
#include "testing/UiDriver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Font;
using kit::Rect;

const Color kGrey = Color::rgb255(0x66, 0x66, 0x66);
const Font kFont = Font::systemFontOfSize(14);
constexpr double kW = 160, kH = 50, kIcon = 25;  // "tab-bar_home" is 25 x 25

// The frame starts at (20, 30) rather than at the origin, so a test can tell the view's own frame,
// given in its superview's coordinates, from its subviews' frames, which start at (0, 0).
std::shared_ptr<KLOCustomBasicView> make(long style, const std::optional<std::string>& title,
                                         const std::optional<std::string>& image,
                                         KLOCustomBasicView::ClickBlock action = nullptr) {
  return KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      Rect(20, 30, kW, kH), Color::whiteColor(), style, title, kFont, kGrey, image, std::move(action));
}

// Rounded up to a whole point because the side-by-side frames expected below are exact sums of
// this width and small whole gaps.
double titleWidth(const std::string& title) { return std::ceil(kit::TextMeasure::sizeWithFont(title, kFont).width); }

TEST(KLOCustomBasicView, WithoutAPictureOneLabelFillsTheView) {
  for (const auto& image : {std::optional<std::string>(), std::optional<std::string>("")}) {
    const auto view = make(0, "全部", image);
    EXPECT_EQ(view->frame(), Rect(20, 30, kW, kH));
    EXPECT_EQ(view->viewRect(), Rect(20, 30, kW, kH));
    EXPECT_EQ(view->backgroundColor(), Color::whiteColor());
    // There is no image view at all in this arrangement, not an empty one, so code that uses
    // imageView() has to allow for null.
    EXPECT_FALSE(view->imageView());
    ASSERT_EQ(view->subviews().size(), 1u);
    const auto& label = view->titleLabel();
    EXPECT_EQ(view->subviews()[0], label);
    EXPECT_EQ(label->frame(), Rect(0, 0, kW, kH));
    EXPECT_EQ(label->text(), "全部");
    EXPECT_EQ(label->font(), kFont);
    EXPECT_EQ(label->textColor(), kGrey);
    EXPECT_EQ(label->backgroundColor(), Color::whiteColor());
    EXPECT_EQ(label->textAlignment(), kit::TextAlignment::Center);
  }
}

TEST(KLOCustomBasicView, EachStylePlacesTitleAndPicture) {
  const std::string title = "会议室";
  const double tw = titleWidth(title);
  // The room for a title beside the picture is 160 - 25 - 2 = 133. A wider title would be cut, and
  // the frames below would no longer follow from its measured width.
  ASSERT_LT(tw, kW - kIcon - 2);
  // Style 0 centres title and picture as one group: the room left over is halved and floored. A
  // title 42 wide leaves 91, so x0 is 45; the label runs from 45 to 89 and the picture starts at
  // 91, two points further on.
  const double x0 = std::floor((kW - kIcon - 2 - tw) / 2);
  struct Case {
    long style;
    Rect label;
    Rect image;
    kit::TextAlignment alignment;
  };
  // Style 1 puts the picture at the left edge and the label at 27, with no centring. Style 2 ends
  // the title at the middle (y 11 to 25) and starts the picture 4 below it; style 3 starts the
  // title at the middle and ends the picture 2 above it.
  const std::vector<Case> cases = {
      {0, Rect(x0, 0, tw + 2, kH), Rect(x0 + tw + 4, (kH - kIcon) / 2, kIcon, kIcon), kit::TextAlignment::Right},
      {1, Rect(kIcon + 2, 0, tw + 2, kH), Rect(0, (kH - kIcon) / 2, kIcon, kIcon), kit::TextAlignment::Right},
      {2, Rect(0, kH / 2 - 14, kW, 14), Rect((kW - kIcon) / 2, kH / 2 + 4, kIcon, kIcon), kit::TextAlignment::Center},
      {3, Rect(0, kH / 2, kW, 14), Rect((kW - kIcon) / 2, kH / 2 - kIcon - 2, kIcon, kIcon),
       kit::TextAlignment::Center},
      // An unknown style lays out as style 0.
      {9, Rect(x0, 0, tw + 2, kH), Rect(x0 + tw + 4, (kH - kIcon) / 2, kIcon, kIcon), kit::TextAlignment::Right},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    const auto view = make(c.style, title, "tab-bar_home");
    ASSERT_TRUE(view->imageView());
    // The order matters as well as the content: the label goes in first, so the picture is drawn
    // over it where the two meet.
    EXPECT_EQ(view->subviews(), (std::vector<std::shared_ptr<kit::View>>{view->titleLabel(), view->imageView()}));
    EXPECT_EQ(view->titleLabel()->frame(), c.label);
    EXPECT_EQ(view->imageView()->frame(), c.image);
    EXPECT_EQ(view->titleLabel()->textAlignment(), c.alignment);
    EXPECT_EQ(view->titleLabel()->text(), title);
  }
}

TEST(KLOCustomBasicView, ATitleWiderThanTheRoomIsCutAndTheGroupStartsAtTheLeftEdge) {
  const auto view = make(0, "二零二六年一月五日星期一上午九点整的例会", "tab-bar_home");
  // The title counts as 133 wide whatever its text measures, so nothing is left to halve and x0 is
  // 0. The label is then 135 wide and the picture starts at 137.
  const double room = kW - kIcon - 2;
  EXPECT_EQ(view->titleLabel()->frame(), Rect(0, 0, room + 2, kH));
  EXPECT_EQ(view->imageView()->frame(), Rect(room + 4, (kH - kIcon) / 2, kIcon, kIcon));
}

TEST(KLOCustomBasicView, ResetTitlePlacesTheViewsAgainForTheNewText) {
  const auto beside = make(0, "会议室", "tab-bar_home");
  // The new title is shorter, so a larger x0 is expected. Changing only the text and keeping the
  // old frames would fail here.
  beside->resetTitle("全部");
  const double tw = titleWidth("全部");
  const double x0 = std::floor((kW - kIcon - 2 - tw) / 2);
  EXPECT_EQ(beside->titleLabel()->text(), "全部");
  EXPECT_EQ(beside->titleLabel()->frame(), Rect(x0, 0, tw + 2, kH));
  EXPECT_EQ(beside->imageView()->frame(), Rect(x0 + tw + 4, (kH - kIcon) / 2, kIcon, kIcon));

  // Style 2 sits two points higher after a reset.
  const auto stacked = make(2, "审批", "tab-bar_home");
  stacked->resetTitle("待审批");
  // The label moves from y 11 to 9 and the picture from 29 to 27, so the gap of 4 between them
  // stays.
  EXPECT_EQ(stacked->titleLabel()->frame(), Rect(0, kH / 2 - 14 - 2, kW, 14));
  EXPECT_EQ(stacked->imageView()->frame(), Rect((kW - kIcon) / 2, kH / 2 + 2, kIcon, kIcon));

  const auto textOnly = make(0, "会议室", std::nullopt);
  textOnly->resetTitle("新的标题");
  EXPECT_EQ(textOnly->titleLabel()->text(), "新的标题");
  EXPECT_EQ(textOnly->titleLabel()->frame(), Rect(0, 0, kW, kH));
}

TEST(KLOCustomBasicView, SelectedLookShowsThePictureAndColoursTheTitleWhenGiven) {
  const auto view = make(0, "会议室", "tab-bar_home");
  view->setSelectedWithColorStr_imageName(std::string("#E4393C"), "tab-bar_home_pressed");
  // Sources are compared rather than pointers, so the check does not depend on imageNamed
  // returning the same object twice.
  EXPECT_EQ(view->imageView()->image()->source(), kit::Image::imageNamed("tab-bar_home_pressed")->source());
  EXPECT_EQ(view->titleLabel()->textColor(), Color::rgb255(0xE4, 0x39, 0x3C));

  // Without a colour the title keeps the one set last, not the grey it was made with. A caller
  // going back to the normal look must pass the normal colour itself.
  view->setSelectedWithColorStr_imageName(std::nullopt, "tab-bar_home");
  EXPECT_EQ(view->imageView()->image()->source(), kit::Image::imageNamed("tab-bar_home")->source());
  EXPECT_EQ(view->titleLabel()->textColor(), Color::rgb255(0xE4, 0x39, 0x3C));
}

TEST(KLOCustomBasicView, ATapCallsTheBlockWithTheViewAndAViewWithoutABlockTakesNone) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  // Declared before the views because the block holds it by reference and must not outlive it.
  std::vector<kit::View*> tapped;
  const auto tappable = make(3, "打卡", "tab-bar_home", [&](const std::shared_ptr<kit::View>& v) { tapped.push_back(v.get()); });
  const auto quiet = make(3, "记录", "tab-bar_home");
  // Both views are made with the same frame. Left there, the one added second would cover the
  // first and receive its taps.
  quiet->setFrame(Rect(20, 200, kW, kH));
  window->addSubview(tappable);
  window->addSubview(quiet);

  ASSERT_TRUE(kit::testing::UiDriver::tap(tappable));
  ASSERT_TRUE(kit::testing::UiDriver::tapAt({25, 35}));  // a corner, away from title and picture
  EXPECT_EQ(tapped, (std::vector<kit::View*>{tappable.get(), tappable.get()}));

  EXPECT_TRUE(quiet->gestureRecognizers().empty());
  EXPECT_FALSE(quiet->clickView());
  // The result of this tap is ignored; what counts is that the other view's block did not run.
  kit::testing::UiDriver::tap(quiet);
  EXPECT_EQ(tapped.size(), 2u);

  // A block set later is the one a tap reaches.
  int later = 0;
  // Setting a block replaces the one from construction instead of adding to it, which is why the
  // old count stays at 2.
  tappable->setTapView([&](const std::shared_ptr<kit::View>&) { ++later; });
  ASSERT_TRUE(kit::testing::UiDriver::tap(tappable));
  EXPECT_EQ(later, 1);
  EXPECT_EQ(tapped.size(), 2u);
}

}  // namespace
