// The nine-point gesture grid: its layout, the passcode of a drawn path
// (drawing order, each node once, nodes passed on the way), the track it
// draws, and touches that select nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/GestureLockView.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TouchDelivery.h"

namespace {

using kit::GestureLockView;
using kit::Point;

// Keeps the two callbacks in separate lists, in call order, so a test can check how often each
// fired as well as the text it carried.
struct Recorder : kit::GestureLockViewDelegate {
  std::vector<std::string> began, ended;
  void gestureLockView_didBeginWithPasscode(GestureLockView&, const std::string& p) override { began.push_back(p); }
  void gestureLockView_didEndWithPasscode(GestureLockView&, const std::string& p) override { ended.push_back(p); }
};

class Grid : public ::testing::Test {
 protected:
  // The root and the grid share the origin (0, 0) and one size, so a node centre taken from the
  // grid can be passed to TouchDelivery on the root without converting it. Giving the two
  // different origins would break every drawn path.
  void SetUp() override {
    root = std::make_shared<kit::View>(kit::Rect(0, 0, 320, 568));
    grid = std::make_shared<GestureLockView>(kit::Rect(0, 0, 320, 568));
    grid->setContentInsets({185, 26.5, 80, 26.5});
    root->addSubview(grid);
    recorder = std::make_shared<Recorder>();
    grid->setDelegate(recorder);
  }
  Point at(int tag) { return grid->nodeCenter(tag); }
  // Through the points in order, in small steps.
  void drawThrough(const std::vector<Point>& points, bool lift = true) {
    // ASSERT_TRUE returns from this helper only, so the calling test carries on after a failed
    // touch down.
    ASSERT_TRUE(kit::TouchDelivery::begin(*root, points.front()));
    // Each segment is cut into twentieths, and step 20 lands exactly on the next point. From node
    // 0 to node 2 the finger therefore passes over the middle of the row instead of jumping across
    // it. With a single point the loop does not run, and the touch goes down and up in place.
    for (std::size_t i = 1; i < points.size(); ++i)
      for (int s = 1; s <= 20; ++s)
        kit::TouchDelivery::move(*root, {points[i - 1].x + (points[i].x - points[i - 1].x) * s / 20,
                                         points[i - 1].y + (points[i].y - points[i - 1].y) * s / 20});
    if (lift) kit::TouchDelivery::end(*root, points.back());
  }
  void drawNodes(const std::vector<int>& tags) {
    std::vector<Point> points;
    for (int t : tags) points.push_back(at(t));
    drawThrough(points);
  }

  std::shared_ptr<kit::View> root;
  std::shared_ptr<GestureLockView> grid;
  std::shared_ptr<Recorder> recorder;
};

TEST_F(Grid, NineNodesTaggedRowByRowInsideTheInsets) {
  grid->layoutIfNeeded();
  ASSERT_EQ(grid->buttons().size(), 9u);
  const kit::Rect area = grid->bounds().insetBy(grid->contentInsets());
  for (int tag = 0; tag < 9; ++tag) {
    SCOPED_TRACE(tag);
    const auto& node = grid->buttons()[tag];
    EXPECT_EQ(node->tag(), tag);
    EXPECT_FALSE(node->isUserInteractionEnabled()) << "the grid tracks the finger";
    EXPECT_GE(node->frame().minX(), area.minX());
    EXPECT_LE(node->frame().maxX(), area.maxX());
    EXPECT_GE(node->frame().minY(), area.minY());
    EXPECT_LE(node->frame().maxY(), area.maxY());
    // Tags 0, 3 and 6 start a row and have no left neighbour. Tag 4, for example, must lie right
    // of tag 3 at the same height and, by the next check, below tag 1.
    if (tag % 3) {
      EXPECT_GT(at(tag).x, at(tag - 1).x);
      EXPECT_DOUBLE_EQ(at(tag).y, at(tag - 1).y);
    }
    if (tag >= 3) {
      EXPECT_GT(at(tag).y, at(tag - 3).y);
    }
  }
  // New insets move the nodes.
  const Point before = at(0);
  // Only the first inset changes, from 185 to 100, and the top row must move up. No layoutIfNeeded
  // comes in between, so nodeCenter has to give the new position by itself.
  grid->setContentInsets({100, 26.5, 80, 26.5});
  EXPECT_LT(at(0).y, before.y);
}

TEST_F(Grid, NodePicturesFollowTheSelection) {
  auto normal = kit::Image::imageWithColor(kit::Color::gray(), {40, 40});
  auto selected = kit::Image::imageWithColor(kit::Color::whiteColor(), {40, 40});
  grid->setNormalGestureNodeImage(normal);
  grid->setSelectedGestureNodeImage(selected);
  grid->layoutIfNeeded();
  EXPECT_EQ(grid->buttons()[4]->frame().size, kit::Size(40, 40)) << "a node is its picture's size";
  // The finger stays down because the selected pictures are expected only while the path is being
  // drawn.
  drawThrough({at(4), at(5)}, false);
  EXPECT_EQ(grid->buttons()[4]->currentImage(), selected);
  EXPECT_EQ(grid->buttons()[5]->currentImage(), selected);
  EXPECT_EQ(grid->buttons()[0]->currentImage(), normal);
  kit::TouchDelivery::end(*root, at(5));
  EXPECT_EQ(grid->buttons()[4]->currentImage(), normal) << "cleared after the finger lifts";
}

TEST_F(Grid, APathReportsItsNodesInDrawingOrderEachOnce) {
  struct Case {
    std::vector<int> through;
    std::string passcode;
  };
  const Case cases[] = {
      {{0, 1, 2, 5}, "0,1,2,5"},
      {{8, 7, 6, 3}, "8,7,6,3"},
      {{4}, "4"},
      {{0, 4, 8}, "0,4,8"},
      {{3, 4, 5, 4, 3, 6}, "3,4,5,6"},  // back over drawn nodes: each counts once
      {{0, 2}, "0,1,2"},                 // the node passed on the way counts
      {{0, 6, 8}, "0,3,6,7,8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passcode);
    // All cases share one grid and one recorder, so the lists are emptied before each path. That
    // also makes every case after the first a check that the previous path left nothing behind.
    recorder->ended.clear();
    recorder->began.clear();
    drawNodes(c.through);
    // Guards the index on the next line. A failure here ends the whole test, including the
    // remaining cases.
    ASSERT_EQ(recorder->ended.size(), 1u);
    EXPECT_EQ(recorder->ended[0], c.passcode);
    // Tags are single digits, so the first character is the first node. For "0,1,2,5" the begin
    // callback must have come once, with "0".
    EXPECT_EQ(recorder->began, std::vector<std::string>{c.passcode.substr(0, 1)});
    EXPECT_TRUE(grid->selectedNodes().empty());
    for (const auto& node : grid->buttons()) EXPECT_FALSE(node->isSelected());
  }
}

TEST_F(Grid, ThePathStartsAtTheFirstNodeEntered) {
  const Point outside{2, at(3).y};  // left of the grid, level with node 3
  // The touch goes down at x = 2, outside the left inset of 26.5, and meets no node. The path is
  // still live and picks up node 3 when the finger slides in.
  drawThrough({outside, at(3), at(4)});
  EXPECT_EQ(recorder->ended, std::vector<std::string>{"3,4"});
}

TEST_F(Grid, ATouchThatMeetsNoNodeOrIsCancelledReportsNothing) {
  // This line stays at y = 20 or less, well above the top inset of 185, so it crosses no node.
  drawThrough({{5, 5}, {300, 20}});
  drawThrough({at(0), at(1)}, false);
  // The second path has already passed nodes 0 and 1, yet a cancel must drop it without an end
  // callback and clear the selection.
  kit::TouchDelivery::cancel();
  EXPECT_TRUE(recorder->ended.empty());
  EXPECT_TRUE(grid->selectedNodes().empty());
  drawNodes({6, 7});
  EXPECT_EQ(recorder->ended, std::vector<std::string>{"6,7"}) << "the next path starts afresh";
}

TEST_F(Grid, TheTrackJoinsTheNodesAndFollowsTheFinger) {
  grid->setLineColor(kit::Color::white(1, 0.7));
  grid->setLineWidth(5);
  const Point finger{at(1).x, at(1).y + 40};
  drawThrough({at(0), at(1), finger}, false);
  // Also shows that the finger, 40 points below node 1, has not reached a third node. The expected
  // track of two centres and the finger depends on that.
  ASSERT_EQ(grid->selectedNodes(), (std::vector<int>{0, 1}));
  kit::GraphicsContext context(grid->bounds());
  grid->drawRect(context, grid->bounds());
  std::vector<Point> points;
  // Points into the context's recorded operations, so it is read before anything else is drawn
  // there. It stays null if nothing was stroked, which the ASSERT_TRUE below catches before it is
  // used.
  const kit::GraphicsContext::Op* stroke = nullptr;
  for (const auto& op : context.operations()) {
    if (op.kind == kit::GraphicsContext::Kind::MoveTo || op.kind == kit::GraphicsContext::Kind::LineTo)
      points.push_back(op.point);
    if (op.kind == kit::GraphicsContext::Kind::StrokePath) stroke = &op;
  }
  EXPECT_EQ(points, (std::vector<Point>{at(0), at(1), finger}));
  ASSERT_TRUE(stroke);
  EXPECT_EQ(stroke->color, kit::Color::white(1, 0.7));
  EXPECT_DOUBLE_EQ(stroke->lineWidth, 5);
  kit::TouchDelivery::end(*root, finger);

  // A fresh context is needed because the first one still holds the operations of the earlier
  // draw.
  kit::GraphicsContext after(grid->bounds());
  grid->drawRect(after, grid->bounds());
  EXPECT_TRUE(after.operations().empty()) << "no track once the path is reported";
}

}  // namespace
