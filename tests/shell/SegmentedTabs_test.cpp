// The scrolling strip of date tabs: tab widths, the selected look, the
// selection block and the scrolling that keeps the selection in sight.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PublicMethods.h"
#include "shell/KLOCustomTapViewSegment.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Rect;
using kit::testing::UiDriver;

// Builds strips of generated date texts at one fixed width and reads back their frames, colours,
// underline and scroll offset. Selection is driven three ways: by the starting index, by a real
// tap through a window, and by calling the strip directly. Expected positions are worked out from
// the tab's unit length, so they follow the width. Where a selection may scroll, the tests let the
// animation run out before they read the offset.
const Color kDefault = Color::rgb255(0x66, 0x66, 0x66);
constexpr double kW = 320;

// Texts count up from 5, so index i reads i + 5: dates(3) gives 5日, 6日 and 7日. The tap test relies
// on this when it finds a tab by its text.
std::vector<std::string> dates(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(std::to_string(i + 5) + "日");
  return out;
}

std::shared_ptr<KLOCustomTapViewSegment> strip(int n, long index = 0, double height = 52) {
  return KLOCustomTapViewSegment::initWithFrame_dataSource_defaultTextColor_defaultSelectedTapIndex(
      Rect(0, 0, kW, height), dates(n), kDefault, index);
}

// The views on a tab other than its own text: its underline, if any.
std::size_t underlinesOn(const kit::Label& label) { return label.subviews().size(); }

// Frames come back through centre and size, a rounding apart.
void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
  EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
  EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
  EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// The extra 0.05 carries the clock past the end of the scroll animation, so the offset read next
// is the resting one.
void settle() { kit::testing::AppHarness::shared().advance(kit::ScrollView::kAnimationDuration + 0.05); }

TEST(KLOCustomTapViewSegment, TabsShareTheScreenUpToThreeAndAreThreeAndAHalfToAScreenBeyond) {
  struct Case {
    int n;
    double unit;
    kit::Size content;
  };
  // With 320 across, three tabs are 106.67 wide each and four are 91.43, which makes a content
  // width of 365.71. Up to three tabs the content size stays at its default, so there is nothing
  // to scroll.
  for (const auto& c : std::vector<Case>{{1, kW, {}},
                                         {2, kW / 2, {}},
                                         {3, kW / 3, {}},
                                         {4, kW / 3.5, {4 * kW / 3.5, 0}},
                                         {7, kW / 3.5, {7 * kW / 3.5, 0}}}) {
    SCOPED_TRACE(c.n);
    const auto s = strip(c.n);
    EXPECT_DOUBLE_EQ(s->unitLength(), c.unit);
    EXPECT_EQ(s->contentSize(), c.content);
    EXPECT_EQ(s->backgroundColor(), Color::whiteColor());
    EXPECT_FALSE(s->showsHorizontalScrollIndicator());
    ASSERT_EQ(s->labelsArray().size(), static_cast<std::size_t>(c.n));
    std::size_t separators = 0;
    for (const auto& view : s->subviews()) {
      // Tabs and separators are both direct subviews of the strip, and whatever is not a label is
      // taken for a separator. The underline sits inside its label, so it is not counted here.
      if (std::dynamic_pointer_cast<kit::Label>(view)) continue;
      // Separators are expected in left-to-right order, the first at the end of tab 0. Each is 14
      // high and centred: (52 - 14) / 2 = 19.
      expectNear(view->frame(), Rect((separators + 1) * c.unit, (52 - 14) / 2.0, 1, 14));
      EXPECT_EQ(view->backgroundColor(), Color::rgb255(0xb5, 0xb5, 0xb5));
      ++separators;
    }
    // Separators stand between tabs only, so a single tab has none.
    EXPECT_EQ(separators, static_cast<std::size_t>(c.n - 1));
    for (int i = 0; i < c.n; ++i) {
      const auto& label = s->labelsArray()[i];
      expectNear(label->frame(), Rect(i * c.unit, 0, c.unit, 52));
      EXPECT_EQ(label->text(), dates(c.n)[i]);
      EXPECT_EQ(label->font(), kit::Font::systemFontOfSize(14));
      EXPECT_EQ(label->textAlignment(), kit::TextAlignment::Center);
      EXPECT_TRUE(label->isUserInteractionEnabled());
    }
  }
  // No tabs at all takes the three-and-a-half rule, not a division by the count.
  EXPECT_DOUBLE_EQ(strip(0)->unitLength(), kW / 3.5);
  EXPECT_TRUE(strip(0)->labelsArray().empty());
}

TEST(KLOCustomTapViewSegment, TheSelectedTabHasTheSkinColourAndAnUnderlineAndABadIndexSelectsTheFirst) {
  const auto skin = PublicMethods::getSkinColor();
  ASSERT_TRUE(skin);
  struct Case {
    int n;
    long index;
    long selected;
  };
  // Index 5 of five tabs is one past the end, 7 of three is far past it and -1 is below the range;
  // all three fall back to tab 0.
  for (const auto& c : std::vector<Case>{{5, 2, 2}, {5, 5, 0}, {3, 7, 0}, {4, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.n << " tabs, index " << c.index);
    const auto s = strip(c.n, c.index, 51);
    ASSERT_EQ(s->lastSelected(), s->labelsArray()[c.selected]);
    EXPECT_EQ(s->skinColor(), skin);
    for (int i = 0; i < c.n; ++i) {
      const auto& label = s->labelsArray()[i];
      EXPECT_EQ(label->textColor(), i == c.selected ? *skin : kDefault);
      EXPECT_EQ(underlinesOn(*label), i == c.selected ? 1u : 0u);
    }
    const auto& line = s->selectedLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->superview(), s->labelsArray()[c.selected].get());
    // The frame is in the label's own coordinates. With five tabs x is (91.43 - 80) / 2 = 5.71,
    // with three it is 13.33, and y is 49.5 so that the line ends on the bottom edge.
    expectNear(line->frame(), Rect((s->unitLength() - 80) / 2, 51 - 1.5, 80, 1.5));
    EXPECT_EQ(line->backgroundColor(), skin);
  }
}

TEST(KLOCustomTapViewSegment, ATapTellsTheBlockTheIndexThenSelectsAndRetappingRedrawsTheUnderline) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  const auto s = strip(3);
  window->addSubview(s);
  std::vector<long> told;
  s->setSelectedAction([&](long index) {
    told.push_back(index);
    // The block runs before the tab is selected.
    EXPECT_NE(s->lastSelected(), s->labelsArray()[index]);
  });

  ASSERT_TRUE(UiDriver::tapText("7日"));
  EXPECT_EQ(told, (std::vector<long>{2}));
  EXPECT_EQ(s->lastSelected(), s->labelsArray()[2]);
  EXPECT_EQ(underlinesOn(*s->labelsArray()[0]), 0u);
  EXPECT_EQ(s->labelsArray()[0]->textColor(), kDefault);
  // Holding the old underline keeps it alive, so the later comparison is between two live objects
  // and its missing superview can be checked.
  const auto firstLine = s->selectedLine();

  // The first block expects the tapped tab not to be selected yet, which a second tap on the same
  // tab would break, so a plain recorder replaces it.
  s->setSelectedAction([&](long index) { told.push_back(index); });
  ASSERT_TRUE(UiDriver::tapText("7日"));
  EXPECT_EQ(told, (std::vector<long>{2, 2}));
  EXPECT_NE(s->selectedLine(), firstLine);
  EXPECT_FALSE(firstLine->superview());
  // One underline, not two: the redraw takes the old one off before the new one counts.
  EXPECT_EQ(underlinesOn(*s->labelsArray()[2]), 1u);

  // Three tabs fit the screen: nothing ever scrolls.
  ASSERT_TRUE(UiDriver::tapText("5日"));
  // Waiting first means that a scroll wrongly started would have shown up in the offset.
  settle();
  EXPECT_EQ(s->contentOffset(), (kit::Point{0, 0}));
  EXPECT_EQ(told, (std::vector<long>{2, 2, 0}));
}

TEST(KLOCustomTapViewSegment, SelectingOffEitherEdgeScrollsTheTabIntoSight) {
  const double u = kW / 3.5;
  const auto s = strip(7);
  struct Step {
    long select;
    double expectedX;
    const char* why;
  };
  // Each step starts from the offset the one before it left, so the order matters. One unit is
  // 91.43 and the largest offset is 640 - 320 = 320. Tab 3 ends at 365.71, beyond 320, so the
  // strip moves to 274.29. From offset 320, tab 3 begins to the left of the view, and 45.71 puts
  // its right edge on the right edge of the screen.
  const std::vector<Step> steps = {
      {2, 0, "in sight: no scroll"},
      {3, 3 * u, "off the right edge, four or more to the end: to the tab"},
      {6, 7 * u - kW, "one of the last three off the right edge: to the end"},
      {2, 0, "off the left edge below index 3: to the start"},
      {4, 7 * u - kW, "one of the last three: to the end"},
      {3, 3 * u - (kW - u), "index 3 off the left edge: to the right edge"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.why);
    s->setSelected(s->labelsArray()[step.select]);
    settle();
    EXPECT_NEAR(s->contentOffset().x, step.expectedX, 1e-9);
    EXPECT_EQ(s->contentOffset().y, 0);
    EXPECT_EQ(s->lastSelected(), s->labelsArray()[step.select]);
  }
}

TEST(KLOCustomTapViewSegment, TheStripHoldsItsTabsButNotItsScreen) {
  auto screen = std::make_shared<int>(0);
  std::weak_ptr<int> weakScreen = screen;
  std::weak_ptr<KLOCustomTapViewSegment> weakStrip;
  {
    // This is the only strong reference to the strip, and it ends with the block. A recogniser or
    // label holding the strip strongly would form a cycle and keep it alive.
    auto s = strip(4);
    weakStrip = s;
    // The strip keeps this block, so the block captures its screen weakly and locks it for each
    // call.
    s->setSelectedAction([weakScreen](long) {
      if (auto alive = weakScreen.lock()) ++*alive;
    });
    // Handing the tab's own recogniser to tap() runs the selection without a window or a touch.
    s->tap(*s->labelsArray()[1]->gestureRecognizers().front());
    EXPECT_EQ(*screen, 1);
    EXPECT_EQ(s->lastSelected(), s->labelsArray()[1]);
  }
  EXPECT_TRUE(weakStrip.expired());  // the recognisers refer back weakly
}

}  // namespace
