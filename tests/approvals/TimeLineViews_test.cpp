// The two time-line views that no screen places: the cell that lists the
// steps after the application as lines of views, and the animated time
// line whose marks draw one after another.
#include <gtest/gtest.h>

#include "approvals/TimeLineCell.h"
#include "approvals/TimeLineViewControl.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Label.h"
#include "ui/LayerAnimation.h"
#include "ui/ShapeLayer.h"

namespace {

using bltest::harness;

// Fills each view with made-up steps and checks the geometry, colours and layers it builds. The
// cell tests count the content view's subviews first, so that they look at nothing but what the
// fill call appended, in the order it was appended. The control tests share one four-step time
// line whose status number says how many steps are reached. Their drawing runs on the harness
// clock, so an expectation after an advance holds for the sum of the advances made so far in that
// test, and reordering them changes what is seen.
kit::Value step(const char* task, const char* approver, const char* end) {
  return kit::Value::dictionary({{"taskName", task}, {"submitUserName", approver}, {"endTime", end}});
}

// The views a call added to the cell, in order.
std::vector<std::shared_ptr<kit::View>> added(const kit::View& view, std::size_t before) {
  // The count must come from the same view before the call, since it becomes an offset into the
  // present list: with 1 before and 10 now, the last 9 are returned.
  const auto& all = view.subviews();
  return {all.begin() + static_cast<long>(before), all.end()};
}
// The cast gives null for a view that is no label, which drops it. The order is kept, and the
// index checks on texts and positions depend on that.
std::vector<std::shared_ptr<kit::Label>> labelsOf(const std::vector<std::shared_ptr<kit::View>>& views) {
  std::vector<std::shared_ptr<kit::Label>> out;
  for (const auto& sub : views)
    if (auto label = std::dynamic_pointer_cast<kit::Label>(sub)) out.push_back(label);
  return out;
}

TEST(TimeLineCell, ListsTheStepsAfterTheApplicationWithAJointBetweenLines) {
  auto cell = TimeLineCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "TimeLineCell");
  const kit::Value steps = kit::Value::array({step("提交申请", "zhangsan", "2026-01-04 09:00:00"),
                                              step("部门经理审批", "wangqiang", "2026-01-04 10:30:00"),
                                              step("财务审核", "qianqi", "")});
  // Taken before the fill because a new cell may already hold subviews of its own.
  const std::size_t before = cell->contentView()->subviews().size();
  cell->cellCreateWithData_WithAnimation(steps, true);
  EXPECT_FALSE(cell->timeline()) << "the cell never sets its time line";

  const auto views = added(*cell->contentView(), before);
  const auto labels = labelsOf(views);
  ASSERT_EQ(labels.size(), 6u) << "two lines of three labels: the first step is left out";
  // Three texts a line: step name, approver, end time. The empty end time of the last step still
  // gets its label, which is why six labels are expected and not five.
  const std::vector<std::string> texts = {"部门经理审批", "wangqiang", "2026-01-04 10:30:00", "财务审核", "qianqi", ""};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labels[i]->text(), texts[i]);
    // Labels 0 to 2 form the first line and 3 to 5 the second, 50 points lower.
    EXPECT_EQ(labels[i]->frame().y(), i < 3 ? 55 : 105);
  }
  // The name ends at 5 + 80 = 85, the dot starts 2 further at 87 and ends at 102, and the approver
  // starts at 107.
  EXPECT_EQ(labels[0]->frame(), kit::Rect(5, 55, 80, 20));
  EXPECT_EQ(labels[1]->frame().x(), 107) << "5 right of the 15-point dot, which is 2 right of the step name";
  EXPECT_EQ(labels[2]->frame(), kit::Rect(182, 55, 130, 20));
  EXPECT_EQ(labels[2]->textAlignment(), kit::TextAlignment::Right);

  // Dots on every line; the joint only under the first of the two.
  std::vector<kit::Rect> plain;
  // What is no label is a dot or a joint. They come out in the order added: dot, joint, dot.
  for (const auto& sub : views)
    if (!std::dynamic_pointer_cast<kit::Label>(sub)) plain.push_back(sub->frame());
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0], kit::Rect(87, 55, 15, 15));
  // The dot's centre is 87 + 7.5 = 94.5, so a joint 2 wide starts at 93.5. It runs from 55 + 15 +
  // 1 = 71 to 106, one point into the next dot, which starts at 105.
  EXPECT_EQ(plain[1], kit::Rect(93.5, 71, 2, 35)) << "from the dot's centre, 1 below it";
  EXPECT_EQ(plain[2], kit::Rect(87, 105, 15, 15));
}

TEST(TimeLineCell, FewerThanTwoStepsAddNothing) {
  // No step, the application alone, and a value that is no array: in each case there is nothing
  // after the first step to list.
  for (const kit::Value& steps : {kit::Value::array(), kit::Value::array({step("提交申请", "zhangsan", "x")}),
                                  kit::Value("not steps")}) {
    auto cell = TimeLineCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "TimeLineCell");
    const auto before = cell->contentView()->subviews().size();
    cell->cellCreateWithData_WithAnimation(steps, false);
    EXPECT_EQ(cell->contentView()->subviews().size(), before);
  }
}

class TimeLineControl : public ::testing::Test {
 protected:
  // The status counts reached steps from the top: 2 makes indexes 0 and 1 reached, 4 makes them
  // all reached. The two arrays run in parallel, and the steps still to come have empty times.
  std::shared_ptr<TimeLineViewControl> make(int status) {
    return TimeLineViewControl::initWithTimeArray_andTimeDescriptionArray_andCurrentStatus_andFrame(
        {"01-04 09:00", "01-04 10:30", "", ""}, {"提交申请", "部门经理审批通过", "财务审核", "出纳付款"}, status,
        {0, 0, 320, 300});
  }
  // Looks at the hidden flag alone; a circle that has just begun its stroke already counts as
  // shown.
  static bool shown(const kit::ShapeLayer& layer) { return !layer.hidden; }
};

TEST_F(TimeLineControl, StepsStackDownwardsReachedOnesInBlackAndOrange) {
  auto line = make(2);
  EXPECT_EQ(line->leftWidth(), 214);
  const auto& descriptions = line->labelDscriptionsArray();
  const auto& times = line->timeLabels();
  ASSERT_EQ(descriptions.size(), 4u);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(descriptions[0]->frame().y(), 0);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const bool reached = i < 2;
    EXPECT_EQ(descriptions[i]->textColor(), reached ? kit::Color::black() : kit::Color::gray());
    EXPECT_EQ(times[i]->textColor(), descriptions[i]->textColor());
    EXPECT_EQ(times[i]->frame().y(), descriptions[i]->frame().y()) << "a time beside its description";
    EXPECT_GE(descriptions[i]->frame().height(), 16);
    if (i > 0) {
      // The gap of 20 is measured from the bottom of the description above, so a taller
      // description pushes down what follows it.
      EXPECT_EQ(descriptions[i]->frame().y(), descriptions[i - 1]->frame().maxY() + 20);
    }
    EXPECT_EQ(line->circleLayers()[i]->strokeColor, reached ? TimeLineViewControl::orange() : TimeLineViewControl::track());
  }
  ASSERT_EQ(line->layers().size(), 3u) << "one line between each two marks";
  EXPECT_EQ(line->layers()[0]->strokeColor, TimeLineViewControl::orange());
  EXPECT_EQ(line->layers()[1]->strokeColor, TimeLineViewControl::track());
  // The expected height is summed from the time labels, fitted to a width of 80, and not from the
  // descriptions that set the row distance. If each time were 16 high it would be 6 + 4 * 36 =
  // 150.
  double height = 6;
  for (const auto& time : times) height += time->sizeThatFits({80, 0}).height + 20;
  EXPECT_DOUBLE_EQ(line->viewheight(), height);
  // The columns fill the frame's width without a gap: times up to 80, marks up to 80 + 23 = 103,
  // descriptions up to 103 + 217 = 320.
  EXPECT_EQ(line->progressViewContainer()->frame(), kit::Rect(80, 0, 23, height));
  EXPECT_EQ(line->timeDescriptionViewContainer()->frame(), kit::Rect(103, 0, 217, height));

  // Each mark below the one before by its description's height and the gap.
  const auto& first = line->circleLayers()[0]->path.elements();
  const auto& second = line->circleLayers()[1]->path.elements();
  // The first path element is compared for both circles, so the difference is the row distance
  // alone: a description 16 high puts the second at 8 + 16 + 20 = 44.
  EXPECT_EQ(first[0].point.y, 8);
  EXPECT_EQ(second[0].point.y, 8 + descriptions[0]->frame().height() + 20);
}

TEST_F(TimeLineControl, MarksDrawOneAfterAnotherAndTheLastReachedBlinks) {
  auto line = make(2);
  const auto& circles = line->circleLayers();
  const auto& lines = line->layers();
  // Held by reference, so that layers added while the clock runs show up in the later checks.
  auto& sublayers = line->progressViewContainer()->layer().sublayers();
  // Seven tracks are four marks and three joints. The coloured lines are not in yet; they join one
  // by one as the circles finish.
  EXPECT_EQ(sublayers.size(), 7u + 4u) << "the grey tracks at once, then every circle, hidden";
  for (const auto& circle : circles) EXPECT_FALSE(shown(*circle));
  // The blink belongs to the last reached mark, index 1 for status 2, and is attached before that
  // circle is shown.
  ASSERT_TRUE(circles[1]->animationForKey("animateStrokeColor"));
  EXPECT_FALSE(circles[0]->animationForKey("animateStrokeColor"));

  // The clock stands at 1.05 here, then at 1.25, 1.45 and 3.45 after the later advances.
  harness().advance(1.05);
  EXPECT_TRUE(shown(*circles[0]));
  EXPECT_FALSE(shown(*circles[1]));
  EXPECT_EQ(line->layerCounter(), 0);
  harness().advance(0.2);  // the first circle is drawn: its line follows
  EXPECT_EQ(line->layerCounter(), 1);
  EXPECT_EQ(sublayers.back(), lines[0]);
  ASSERT_TRUE(lines[0]->animationForKey("strokeEndAnimation"));
  harness().advance(0.2);
  EXPECT_TRUE(shown(*circles[1]));
  harness().advance(2);
  EXPECT_EQ(line->layerCounter(), 3) << "every line is in once the last circle is drawn";
  for (const auto& circle : circles) EXPECT_DOUBLE_EQ(circle->presentationStrokeEnd(), 1);
  ASSERT_TRUE(circles[1]->animationForKey("animateStrokeColor")) << "the blink never ends";
}

TEST_F(TimeLineControl, MarksStillDrawingGoWithTheirView) {
  std::weak_ptr<TimeLineViewControl> view;
  std::vector<std::weak_ptr<kit::ShapeLayer>> circles;
  {
    auto line = make(2);
    // Makes sure that a stroke is still pending when the view goes; otherwise the expiry checks
    // below would prove little.
    ASSERT_TRUE(line->circleLayers()[3]->animationForKey("strokeCircleAnimation")) << "the last stroke is to come";
    view = line;
    for (const auto& circle : line->circleLayers()) circles.emplace_back(circle);
  }
  // The block held the test's one strong reference, so expiry shows that no pending animation
  // keeps the view alive.
  EXPECT_TRUE(view.expired());
  for (std::size_t i = 0; i < circles.size(); ++i) EXPECT_TRUE(circles[i].expired()) << "circle " << i;
  // Longer than the 3.45 seconds within which the test above sees the whole drawing done, so late
  // callbacks get their turn after the view is gone.
  harness().advance(5);  // their strokes' ends come and find nothing
}

TEST_F(TimeLineControl, EveryStepReachedDrawsAtOnce) {
  auto line = make(4);
  const auto& sublayers = line->progressViewContainer()->layer().sublayers();
  // Seven tracks plus four circles and three lines, all present from the start because nothing is
  // left to draw in turn.
  EXPECT_EQ(sublayers.size(), 7u + 7u);
  for (const auto& circle : line->circleLayers()) {
    EXPECT_TRUE(shown(*circle));
    EXPECT_TRUE(circle->animationKeys().empty());
  }
  for (const auto& joint : line->layers()) EXPECT_TRUE(joint->animationKeys().empty());
}

}  // namespace
