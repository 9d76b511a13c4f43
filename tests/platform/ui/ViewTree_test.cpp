// The view core: frame, bounds and transform, converting points, hit
// testing, tags and the order of subviews.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/Log.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/View.h"

using namespace kit;

namespace {
std::shared_ptr<View> make(Rect r) { return std::make_shared<View>(r); }
}  // namespace

// The centre of (10, 20, 100, 50) is 10 + 50 = 60 and 20 + 25 = 45. Moving the centre keeps the
// size and resizing the bounds keeps the centre, so a 40 by 20 view centred on (0, 0) starts at
// (-20, -10). The bounds origin (5, 5) plays no part in the frame.
TEST(ViewGeometry, FrameBoundsAndCenterStayInStep) {
  auto v = make({10, 20, 100, 50});
  EXPECT_EQ(v->bounds(), (Rect{0, 0, 100, 50}));
  EXPECT_EQ(v->center(), (Point{60, 45}));
  v->setCenter({0, 0});
  EXPECT_EQ(v->frame(), (Rect{-50, -25, 100, 50}));
  v->setBounds({5, 5, 40, 20});
  EXPECT_EQ(v->frame(), (Rect{-20, -10, 40, 20}));
  // A transform changes the frame (its bounding box) but not the bounds.
  v->setFrame({0, 0, 40, 20});
  // The centre (20, 10) stays put while the size grows to 80 by 60, hence the origin (20 - 40, 10
  // - 30) = (-20, -20).
  v->setTransform(AffineTransform::scale(2, 3));
  EXPECT_EQ(v->bounds().size, (Size{40, 20}));
  EXPECT_EQ(v->frame(), (Rect{-20, -20, 80, 60}));
  // This replaces the scale instead of adding to it, so the box is the plain 40 by 20 turned on
  // its side. The cosine of this angle is not exactly zero in floating point, hence the tolerance.
  v->setTransform(AffineTransform::rotation(3.14159265358979323846 / 2));
  EXPECT_NEAR(v->frame().width(), 20, 1e-9);
  EXPECT_NEAR(v->frame().height(), 40, 1e-9);
}

TEST(ViewGeometry, ConvertsPointsThroughOffsetsBoundsOriginsAndTransforms) {
  auto root = make({0, 0, 320, 568});
  auto a = make({10, 20, 200, 200});
  auto b = make({30, 40, 50, 50});
  auto c = make({100, 0, 50, 50});
  root->addSubview(a);
  a->addSubview(b);
  root->addSubview(c);
  // Going up adds each origin: 1 + 30 + 10 = 41 and 2 + 40 + 20 = 62. Going down into c takes c's
  // origin off again, 41 - 100 = -59.
  EXPECT_EQ(b->convertPoint_toView({1, 2}, nullptr), (Point{41, 62}));
  EXPECT_EQ(b->convertPoint_toView({1, 2}, c.get()), (Point{-59, 62}));
  EXPECT_EQ(c->convertPoint_fromView({1, 2}, b.get()), (Point{-59, 62}));
  EXPECT_EQ(b->convertPoint_fromView({41, 62}, nullptr), (Point{1, 2}));
  EXPECT_EQ(b->convertRect_toView({0, 0, 10, 10}, root.get()), (Rect{40, 60, 10, 10}));

  // Scrolling a's content (bounds origin) moves b on screen.
  a->setBounds({0, 15, 200, 200});
  // The bounds origin is subtracted on the way up: 40 + 20 - 15 = 45.
  EXPECT_EQ(b->convertPoint_toView({0, 0}, nullptr), (Point{40, 45}));
  // Scaling b about its centre.
  a->setBounds({0, 0, 200, 200});
  b->setTransform(AffineTransform::scale(2, 2));
  // b's centre in a is (55, 65). Doubled about it, the corner lands at (5, 15) in a, and a's
  // origin brings it to (15, 35).
  EXPECT_EQ(b->convertPoint_toView({0, 0}, nullptr), (Point{15, 35}));
  EXPECT_EQ(b->convertPoint_fromView({15, 35}, nullptr), (Point{0, 0}));
}

TEST(ViewHitTest, TheTopmostVisibleInteractiveViewWins) {
  auto root = make({0, 0, 320, 568});
  auto back = make({0, 0, 100, 100});
  auto front = make({50, 50, 100, 100});
  // In root's coordinates this covers 10 to 30 on both axes, over back but clear of front.
  auto child = make({-40, -40, 20, 20});  // outside front's bounds
  root->addSubview(back);
  root->addSubview(front);
  front->addSubview(child);
  EXPECT_EQ(root->hitTest({60, 60}), front);
  EXPECT_EQ(root->hitTest({20, 20}), back);
  EXPECT_EQ(root->hitTest({15, 15}), back);  // the child sticks out: not hittable there
  EXPECT_EQ(root->hitTest({300, 500}), root);
  EXPECT_EQ(root->hitTest({-1, 0}), nullptr);

  struct Case {
    const char* what;
    std::function<void()> apply, undo;
  };
  // Each case takes front out of the running at (60, 60), where it overlaps back, then restores it
  // so the next case starts clean. An alpha of 0.01 already counts as invisible.
  const Case cases[] = {
      {"hidden", [&] { front->setHidden(true); }, [&] { front->setHidden(false); }},
      {"faded out", [&] { front->setAlpha(0.01); }, [&] { front->setAlpha(1); }},
      {"not interactive", [&] { front->setUserInteractionEnabled(false); }, [&] { front->setUserInteractionEnabled(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply();
    EXPECT_EQ(root->hitTest({60, 60}), back);
    c.undo();
    EXPECT_EQ(root->hitTest({60, 60}), front);
  }
  // Labels take no touches unless told to.
  auto label = std::make_shared<Label>(Rect(50, 50, 100, 100));
  root->addSubview(label);
  EXPECT_EQ(root->hitTest({60, 60}), front);
  label->setUserInteractionEnabled(true);
  EXPECT_EQ(root->hitTest({60, 60}), label);
}

TEST(ViewTree, TagsSearchDepthFirstFromTheViewItself) {
  auto root = make({});
  auto a = make({}), b = make({}), deep = make({});
  root->setTag(1);
  a->setTag(101);
  deep->setTag(102);
  b->setTag(102);
  root->addSubview(a);
  a->addSubview(deep);
  root->addSubview(b);
  EXPECT_EQ(root->viewWithTag(1), root);
  // deep and b share tag 102. The search goes through a's whole subtree before it reaches b, so
  // deep wins though b is nearer to root.
  EXPECT_EQ(root->viewWithTag(102), deep);
  EXPECT_EQ(b->viewWithTag(101), nullptr);
  EXPECT_EQ(root->viewWithTag(7), nullptr);
}

TEST(ViewTree, SubviewOrderFollowsInsertsAndMoves) {
  auto root = make({});
  auto a = make({}), b = make({}), c = make({}), d = make({});
  // Spells the subviews from back to front, index 0 first.
  auto order = [&] {
    std::string s;
    for (auto& v : root->subviews()) s += v == a ? 'a' : v == b ? 'b' : v == c ? 'c' : 'd';
    return s;
  };
  root->addSubview(a);
  root->addSubview(b);
  root->insertSubview_atIndex(c, 0);
  EXPECT_EQ(order(), "cab");
  root->insertSubview_aboveSubview(d, c.get());
  EXPECT_EQ(order(), "cdab");
  root->bringSubviewToFront(c.get());
  EXPECT_EQ(order(), "dabc");
  root->sendSubviewToBack(b.get());
  EXPECT_EQ(order(), "bdac");
  root->exchangeSubviewAtIndex_withSubviewAtIndex(0, 3);
  EXPECT_EQ(order(), "cdab");
  root->addSubview(c);  // adding again moves it to the top
  EXPECT_EQ(order(), "dabc");
  root->insertSubview_belowSubview(b, d.get());
  EXPECT_EQ(order(), "bdac");

  // Moving a view to another parent takes it out of the first.
  auto other = make({});
  other->addSubview(a);
  EXPECT_EQ(order(), "bdc");
  EXPECT_EQ(a->superview(), other.get());
  EXPECT_TRUE(a->isDescendantOfView(other.get()));
  EXPECT_FALSE(a->isDescendantOfView(root.get()));
  a->removeFromSuperview();
  EXPECT_EQ(a->superview(), nullptr);
  EXPECT_TRUE(other->subviews().empty());
}

TEST(ViewTree, RemovingAFocusedInputGivesUpTheFocus) {
  auto root = make({0, 0, 320, 568});
  auto panel = make({0, 0, 320, 100});
  auto field = std::make_shared<TextField>(Rect(10, 10, 200, 30));
  root->addSubview(panel);
  panel->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  // The test still holds the field, so it is the removal and not destruction that ends the focus.
  field->removeFromSuperview();
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(Responder::currentFirstResponder(), nullptr);

  panel->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  panel->removeFromSuperview();  // an ancestor leaving does the same
  EXPECT_FALSE(field->isEditing());
}

TEST(ViewLayout, FlexibleMarginsAndSizesShareTheChange) {
  auto parent = make({0, 0, 100, 100});
  auto wide = make({10, 10, 80, 20});
  wide->setAutoresizingMask(AutoresizingFlexibleWidth);
  auto pinned = make({70, 70, 20, 20});
  pinned->setAutoresizingMask(AutoresizingFlexibleLeftMargin | AutoresizingFlexibleTopMargin);
  auto both = make({0, 40, 100, 20});
  both->setAutoresizingMask(AutoresizingFlexibleLeftMargin | AutoresizingFlexibleRightMargin);
  parent->addSubview(wide);
  parent->addSubview(pinned);
  parent->addSubview(both);
  // The parent grows by 100 across and 50 down. wide takes the 100 into its width, 80 + 100 = 180.
  // pinned takes both changes in its left and top margins, 70 + 100 and 70 + 50. both splits the
  // 100 evenly between its side margins, so x becomes 50.
  parent->setFrame({0, 0, 200, 150});
  EXPECT_EQ(wide->frame(), (Rect{10, 10, 180, 20}));
  EXPECT_EQ(pinned->frame(), (Rect{170, 120, 20, 20}));
  EXPECT_EQ(both->frame(), (Rect{50, 40, 100, 20}));
}

TEST(ViewTree, RecognisersFollowTheirViewAndForgetOneThatIsGone) {
  auto tap = std::make_shared<TapGestureRecognizer>();
  auto first = make({}), second = make({});
  first->addGestureRecognizer(tap);
  EXPECT_EQ(tap->view(), first.get());
  second->addGestureRecognizer(tap);  // moves: one view at a time
  EXPECT_TRUE(first->gestureRecognizers().empty());
  EXPECT_EQ(tap->view(), second.get());
  // Drops the last owner. The recogniser is still alive and has to answer null rather than keep
  // the address of a destroyed view.
  second.reset();
  EXPECT_EQ(tap->view(), nullptr);
}

#ifndef NDEBUG
TEST(ViewTree, AViewDestroyedOffTheMainThreadIsReported) {
  std::vector<std::string> reports;
  Log::setSink([&](Log::Level, std::string_view category, std::string_view message) {
    if (category == "ui.view.offMainThread") reports.emplace_back(message);
  });
  make({0, 0, 10, 10}).reset();
  EXPECT_TRUE(reports.empty()) << "on the main thread nothing is said";
  auto doomed = make({0, 0, 10, 10});
  doomed->addSubview(make({0, 0, 5, 5}));
  // The view is moved into the thread, so the worker holds the only reference and reset destroys
  // it there. The subview has no owner but its parent and goes on the same thread.
  std::thread worker([v = std::move(doomed)]() mutable { v.reset(); });
  worker.join();
  // Comes before the assertion, which leaves the test on failure and would leave the sink writing
  // to a vector that is gone.
  Log::setSink(nullptr);
  ASSERT_EQ(reports.size(), 2u) << "the view and its subview";
  EXPECT_EQ(reports[0], "a view was destroyed off the main thread");
}
#endif
