// The pop-up list box: filling it, opening the pop-up under the box,
// choosing a row by touch (also after scrolling), closing by the ceiling,
// what the delegate hears, the rows' layout and separator lines; and the
// touch rules of the check and click pictures it is built from.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/Value.h"
#include "shell/QoCheckImageView.h"
#include "shell/QoClickImageView.h"
#include "shell/QoColorView.h"
#include "shell/QoListBox.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TouchDelivery.h"
#include "ui/Window.h"

namespace {

using kit::testing::UiDriver;

// One report to the delegate. The defaulted comparison lets whole lists be matched at once, so a
// missing, extra or reordered report fails the test; a missing value also differs from an empty
// one.
struct Heard {
  std::string name;
  std::optional<std::string> value;
  int tag;
  bool operator==(const Heard&) const = default;
};

class Listener : public QoListBoxDelegate {
 public:
  void delegateTransferListBoxName_withVale_wihtStateTag(const std::string& name,
                                                         const std::optional<std::string>& value, int tag) override {
    heard.push_back({name, value, tag});
  }
  std::vector<Heard> heard;
};

// Adopts the protocol without its one operation.
class Bystander : public QoListBoxDelegate {};

class PopUpListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Turns a missing-resource message into a failure of the running test, so every picture the
    // box asks for by name has to exist. Messages in the box's own category are collected instead.
    kit::Log::setSink([this](kit::Log::Level, std::string_view category, std::string_view message) {
      if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
      if (category == "QoListBox") logged.emplace_back(message);
    });
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
    // The host starts 64 points down, so its coordinates differ from the window's. Tests that tap
    // at a point have to allow for that.
    host = std::make_shared<kit::View>(kit::Rect(0, 64, 320, 504));
    window->addSubview(host);
    box = std::make_shared<QoListBox>(kit::Rect(40, 100, 160, 35));
    host->addSubview(box);
    // The listener is created but not attached. Each test decides whether to set it, and when,
    // because filling the box already makes a choice that is reported.
    listener = std::make_shared<Listener>();
  }

  // Open is judged by the pop-up having a superview: closing takes it out of the view tree rather
  // than hiding it.
  bool popOpen() const { return box->popImageView()->superview() != nullptr; }
  // Taps the middle of a row through the window, as a finger would.
  bool tapRow(std::size_t index) {
    // The row's middle is converted to window coordinates, which takes in the scroll offset. The
    // row must therefore be scrolled into view, or the tap lands on something else. An index past
    // the end throws.
    const auto& item = box->itemArray().at(index);
    const kit::Rect b = item->bounds();
    return UiDriver::tapAt(item->convertPoint_toView({b.width() / 2, b.height() / 2}, nullptr));
  }
  std::vector<bool> selections() const {
    std::vector<bool> out;
    for (const auto& item : box->itemArray()) out.push_back(item->selected());
    return out;
  }

  std::vector<std::string> logged;
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> host;
  std::shared_ptr<QoListBox> box;
  std::shared_ptr<Listener> listener;
};

TEST_F(PopUpListBoxTest, NamesGetNumberedCodesAndTheFirstIsChosenInADefaultSizedPopUp) {
  // Set before the filling, otherwise the automatic choice of the first row would go unheard. The
  // tag, too, must be in place by then, as it is part of the report.
  box->setDelegate(listener);
  box->setTag(7);
  box->addContentValues_withSuperView_withSize({"甲", "乙", "丙"}, host, {0, 0});

  std::vector<std::string> codes, names;
  for (const auto& item : box->itemArray()) {
    codes.push_back(item->value().value_or("(nil)"));
    names.push_back(item->name());
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"ID1", "ID2", "ID3"}));
  EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙"}));
  ASSERT_EQ(box->itemDict().size(), 3u);
  EXPECT_EQ(box->itemDict().at("ID2"), box->itemArray()[1]);
  EXPECT_EQ(box->value(), "ID1");
  EXPECT_EQ(selections(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(box->label()->text(), "甲");
  EXPECT_EQ(listener->heard, (std::vector<Heard>{{"甲", "ID1", 7}}));

  // A zero size is 300 x 200; the rows take it less the margins (20, 19, 50, 20).
  EXPECT_EQ(box->popSize().width, 300);
  EXPECT_EQ(box->popSize().height, 200);
  // Left 20 and top 50 give the origin; the size is 300 - 20 - 19 = 261 by 200 - 50 - 20 = 130.
  EXPECT_EQ(box->scrollView()->frame(), kit::Rect(20, 50, 261, 130));
  EXPECT_EQ(box->itemArray()[0]->frame(), kit::Rect(0, 0, 261, 35));
  EXPECT_EQ(box->itemArray()[1]->frame(), kit::Rect(0, 36, 261, 35));
  EXPECT_EQ(box->itemArray()[2]->frame(), kit::Rect(0, 72, 261, 35));
  // Three rows of 35 with two one-point gaps: 3 * 35 + 2 * 1 = 107. No gap follows the last row.
  EXPECT_EQ(box->contentHeight(), 107);
  EXPECT_EQ(box->scrollView()->contentSize().height, 107);
}

TEST_F(PopUpListBoxTest, TouchingTheBoxOpensThePopUpAndTouchingARowChoosesItAndCloses) {
  box->setDelegate(listener);
  box->setTag(3);
  box->addContentValues_withSuperView_withSize({"事假", "病假", "年假"}, host, {200, 150});
  // Filling has already reported the first row. Clearing that leaves just what the touches cause.
  listener->heard.clear();
  ASSERT_FALSE(popOpen());

  ASSERT_TRUE(UiDriver::tap(box));
  ASSERT_TRUE(popOpen());
  EXPECT_EQ(box->ceilView()->superview(), host.get());
  // The ceiling lies in the host and fills it, so a touch anywhere in the host outside the pop-up
  // reaches the ceiling, the box itself included.
  EXPECT_EQ(box->ceilView()->frame(), host->bounds());
  // 20 points right of the box and right under it, above the ceiling.
  EXPECT_EQ(box->popImageView()->frame(), kit::Rect(60, 135, 200, 150));
  // The last subview is the topmost. Were the ceiling above the pop-up, it would take the touches
  // meant for the rows.
  EXPECT_EQ(host->subviews().back(), box->popImageView());
  EXPECT_EQ(box->popImageView()->image(), kit::Image::imageNamed("pop_bg.png"));

  ASSERT_TRUE(tapRow(1));
  EXPECT_EQ(box->value(), "ID2");
  EXPECT_EQ(box->label()->text(), "病假");
  EXPECT_EQ(selections(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(listener->heard, (std::vector<Heard>{{"病假", "ID2", 3}}));
  // Choosing a row has to remove both views; a ceiling left behind would go on covering the host
  // and block the box.
  EXPECT_FALSE(popOpen());
  EXPECT_EQ(box->ceilView()->superview(), nullptr);
}

TEST_F(PopUpListBoxTest, TouchingTheCeilingClosesThePopUpAndChoosesNothing) {
  box->setDelegate(listener);
  box->addContentValues_withSuperView_withSize({"一", "二"}, host, {200, 150});
  listener->heard.clear();
  ASSERT_TRUE(UiDriver::tap(box));
  ASSERT_TRUE(popOpen());

  // Far from the pop-up: the ceiling covers the whole host.
  ASSERT_TRUE(UiDriver::tapAt({300, 540}));
  EXPECT_FALSE(popOpen());
  EXPECT_EQ(box->value(), "ID1");
  EXPECT_TRUE(listener->heard.empty());

  // The box opens again afterwards.
  ASSERT_TRUE(UiDriver::tap(box));
  EXPECT_TRUE(popOpen());
}

TEST_F(PopUpListBoxTest, ARowScrolledIntoViewIsChosenAndADragChoosesNothing) {
  box->setDelegate(listener);
  std::vector<std::string> names;
  for (int i = 1; i <= 10; ++i) names.push_back("第" + std::to_string(i) + "项");
  box->addContentValues_withSuperView_withSize(names, host, {200, 150});
  listener->heard.clear();
  ASSERT_TRUE(UiDriver::tap(box));

  // 80 points of rows show; 10 rows take 359.
  ASSERT_EQ(box->scrollView()->frame().height(), 80);
  // The rows' height is 10 * 35 + 9 * 1 = 359 and the view shows 150 - 50 - 20 = 80, so the offset
  // can reach 279 and a scroll of 200 is not cut short.
  ASSERT_TRUE(kit::testing::ScrollDriver::scrollBy(*box->scrollView(), {0, 200}));
  EXPECT_EQ(box->scrollView()->contentOffset().y, 200);
  EXPECT_TRUE(popOpen());
  // The drag starts on the rows, so it must be taken as scrolling: no row is chosen and the pop-up
  // stays open.
  EXPECT_TRUE(listener->heard.empty());

  // Indexes count from 0, so index 6 is the seventh name, with the code ID7. Its middle, 216 +
  // 17.5 = 233.5, falls in the visible stretch from 200 to 280.
  ASSERT_TRUE(tapRow(6));  // rows 6 and 7 start at 216 and 252: both in view
  EXPECT_EQ(box->value(), "ID7");
  EXPECT_EQ(box->label()->text(), "第7项");
  EXPECT_EQ(listener->heard, (std::vector<Heard>{{"第7项", "ID7", 0}}));
}

TEST_F(PopUpListBoxTest, DictionariesReplaceTheItemsAndTheBoxKeepsItsValue) {
  box->setDelegate(listener);
  box->addContentValues_withSuperView_withSize({"旧"}, host, {0, 0});
  // No row has this code yet. The box keeps it anyway, and that kept value decides the selection
  // once the dictionaries arrive.
  box->setValue("02");

  // The entry without a code and the plain string are to be skipped without stopping the rest, and
  // the numeric code 3 becomes the text "3". Five entries therefore give three rows.
  kit::Value values = kit::Value::fromJSON(R"([
      {"code": "01", "name": "北京"},
      {"code": "02", "name": "上海"},
      {"name": "缺代码"},
      "not a dictionary",
      {"code": 3, "name": "深圳"}])");
  listener->heard.clear();
  // The last two arguments are the state, 5, and the tag, 9. The report below carries 9, so the
  // new tag has to be stored before the choice is announced.
  box->addContentValues_withSuperView_withSize_withState_withTag(values, host, {240, 160}, 5, 9);

  std::vector<std::string> codes;
  for (const auto& item : box->itemArray()) codes.push_back(item->value().value_or("(nil)"));
  EXPECT_EQ(codes, (std::vector<std::string>{"01", "02", "3"}));
  EXPECT_EQ(box->itemDict().count("ID1"), 0u);
  // The kept value matches the second row, so that row is chosen; the first is not taken by
  // default as it is when the box has no value.
  EXPECT_EQ(box->value(), "02");
  EXPECT_EQ(selections(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(box->label()->text(), "上海");
  EXPECT_EQ(box->state(), 5);
  EXPECT_EQ(box->tag(), 9);
  EXPECT_EQ(box->popSize().width, 240);
  EXPECT_EQ(box->popSuperView(), host);
  EXPECT_EQ(listener->heard, (std::vector<Heard>{{"上海", "02", 9}}));

  // The same code again renames its row instead of adding one.
  box->addValue_name("01", "北京市");
  EXPECT_EQ(box->itemArray().size(), 3u);
  EXPECT_EQ(box->itemDict().at("01")->label()->text(), "北京市");
}

TEST_F(PopUpListBoxTest, AValueNoItemHasKeepsTheSelectionsAndShowsAnEmptyName) {
  box->setDelegate(listener);
  box->addContentValues_withSuperView_withSize({"甲", "乙"}, host, {0, 0});
  box->setValue("ID2");
  listener->heard.clear();

  // An unknown code is still stored and reported, with an empty name. The row selections are left
  // alone, so the value and the selected row can disagree after this call.
  box->setValue("ID9");
  EXPECT_EQ(selections(), (std::vector<bool>{false, true}));
  EXPECT_EQ(box->label()->text(), "");
  EXPECT_EQ(box->value(), "ID9");
  EXPECT_EQ(listener->heard, (std::vector<Heard>{{"", "ID9", 0}}));

  box->removeAllValueNames();
  EXPECT_TRUE(box->itemArray().empty());
  EXPECT_TRUE(box->itemDict().empty());
  // Removing the items also clears the value, so a later filling would not find an old code to
  // restore.
  EXPECT_EQ(box->value(), std::nullopt);
  EXPECT_EQ(box->contentHeight(), 0);
}

TEST_F(PopUpListBoxTest, WithoutADelegateThatListensEachChoiceShowsTheMissingDelegateAlert) {
  auto bystander = std::make_shared<Bystander>();
  // Filling chooses the first row and tries to report it. The bystander is a delegate but lacks
  // the operation, which brings the first alert.
  box->setDelegate(bystander);
  box->addContentValues_withSuperView_withSize({"甲"}, host, {0, 0});
  box->setDelegate(nullptr);
  // The same value set again is still treated as a choice, so this brings the second alert, now
  // for want of a delegate.
  box->setValue("ID1");

  const auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 2u) << "the bystander's choice and the one without a delegate";
  for (const auto& alert : alerts) EXPECT_EQ(alert->title(), std::optional<std::string>("未找到代理"));
  // The missing listener doesn't hold back the choice: the label shows the name all the same.
  EXPECT_EQ(box->label()->text(), "甲");
}

TEST_F(PopUpListBoxTest, TheLabelIsSizedAndCentredInTheBoxLessTheRightMargin) {
  box->addContentValues_withSuperView_withSize({"年假"}, host, {0, 0});
  const kit::Rect frame = box->label()->frame();
  // The room for the text is the box less its default right margin: 160 - 38 = 122 wide. The label
  // takes the fitted width and is centred in that room, at x = 61, not in the whole box.
  const kit::Size fit = box->label()->sizeThatFits({122, 35});
  EXPECT_EQ(frame.width(), fit.width);
  EXPECT_DOUBLE_EQ(frame.origin.x + frame.width() / 2, (160 - 38) / 2.0);
  EXPECT_DOUBLE_EQ(frame.origin.y + frame.height() / 2, 35 / 2.0);
  EXPECT_EQ(box->label()->font().pointSize(), 16);
  EXPECT_EQ(box->image(), kit::Image::imageNamed("xuanzekuang.png"));

  box->setRightMargin(60);
  // Changing the margin lays the label out again at once; its centre moves to (160 - 60) / 2 = 50.
  EXPECT_DOUBLE_EQ(box->label()->frame().origin.x + box->label()->frame().width() / 2, (160 - 60) / 2.0);
}

// Expected geometry for one pair of heights, for three rows. The lines are the y positions at
// which the separators start, one in each gap, so there is one fewer than there are rows.
struct LineRow {
  double itemHeight;
  double lineHeight;
  std::vector<double> rowTops;
  double contentHeight;
  std::vector<double> lines;
};

TEST_F(PopUpListBoxTest, RowsAndSeparatorLinesFollowTheItemAndLineHeights) {
  // Rows step by item height plus line height, and a line runs through the middle of its gap. For
  // 40 and 2: tops at 0, 42 and 84, content 3 * 40 + 2 * 2 = 124, lines at 40 + 1 = 41 and 82 + 1
  // = 83. A line height of zero leaves no gap, but the two lines are still issued, at 30 and 60.
  const LineRow rows[] = {
      {35, 1, {0, 36, 72}, 107, {35.5, 71.5}},
      {40, 2, {0, 42, 84}, 124, {41, 83}},
      {30, 0, {0, 30, 60}, 90, {30, 60}},
  };
  box->addContentValues_withSuperView_withSize({"a", "b", "c"}, host, {0, 0});
  for (const LineRow& row : rows) {
    SCOPED_TRACE(row.itemHeight);
    // The heights change after the filling, so the setters themselves must move the existing rows;
    // nothing is added again between passes.
    box->setItemHeight(row.itemHeight);
    box->setLineHeight(row.lineHeight);
    std::vector<double> tops;
    for (const auto& item : box->itemArray()) {
      tops.push_back(item->frame().origin.y);
      EXPECT_EQ(item->frame().height(), row.itemHeight);
    }
    EXPECT_EQ(tops, row.rowTops);
    EXPECT_EQ(box->contentHeight(), row.contentHeight);

    auto& content = *box->contentView();
    kit::GraphicsContext context(content.bounds());
    // Drawing straight into a recording context lets the test read the strokes back. Each
    // separator begins with a move, whose y is the line's position.
    content.drawRect(context, content.bounds());
    std::vector<double> lines;
    for (const auto* op : context.operationsOfKind(kit::GraphicsContext::Kind::MoveTo)) lines.push_back(op->point.y);
    EXPECT_EQ(lines, row.lines);
    for (const auto* op : context.operationsOfKind(kit::GraphicsContext::Kind::StrokePath)) {
      EXPECT_EQ(op->color, kit::Color::rgb255(205, 205, 205));
      EXPECT_EQ(op->lineWidth, row.lineHeight);
    }
  }
}

TEST_F(PopUpListBoxTest, BackgroundsGoToEveryItemAndShowByItsState) {
  auto normal = kit::Image::imageNamed("pop_bg.png");
  auto selected = kit::Image::imageNamed("xuanzekuang.png");
  box->addContentValues_withSuperView_withSize({"甲", "乙"}, host, {0, 0});
  box->setNormalBgImage_selectedBgImage(normal, selected);
  EXPECT_EQ(box->itemArray()[0]->image(), selected);
  EXPECT_EQ(box->itemArray()[1]->image(), normal);
  // The backgrounds are remembered, not just handed to the rows present at the time: a row added
  // later gets the normal one as well.
  box->addValue_name("ID3", "丙");
  EXPECT_EQ(box->itemArray()[2]->image(), normal);
  EXPECT_TRUE(box->itemArray()[2]->clipsToBounds());
}

// ---- the pictures the box is built from ---------------------------------------------

class Counter : public kit::Object {
 public:
  void checked(QoCheckImageView&) { ++checks; }
  void clicked(QoClickImageView&) { ++clicks; }
  int checks = 0;
  int clicks = 0;
};

// Records the touches passed on to it.
class Backdrop : public kit::View {
 public:
  using kit::View::View;
  // Neither override passes the touch further up, so the counts show just what reached this view,
  // including what a child hands on to it.
  void touchesBegan(const std::vector<kit::Touch>&) override { ++began; }
  void touchesEnded(const std::vector<kit::Touch>&) override { ++ended; }
  int began = 0;
  int ended = 0;
};

TEST(QoPictures, ACheckPictureFlipsOnATapAndOnADragOnlyWhenItMayMove) {
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, 320, 568));
  auto check = std::make_shared<QoCheckImageView>(kit::Rect(10, 10, 100, 100));
  check->setUserInteractionEnabled(true);
  root->addSubview(check);
  auto on = kit::Image::imageNamed("xuanzekuang.png");
  auto off = kit::Image::imageNamed("pop_bg.png");
  check->setNormalImage(off);
  check->setSelectImage(on);
  auto counter = std::make_shared<Counter>();
  check->setTarget(counter);
  check->setSel(QoCheckImageView::selector(&Counter::checked));
  // With neither touch nor selection yet, setting the pictures alone is enough to show the normal
  // one.
  EXPECT_EQ(check->image(), off);

  ASSERT_TRUE(kit::TouchDelivery::tap(*root, {50, 50}));
  EXPECT_TRUE(check->selected());
  EXPECT_EQ(check->image(), on);
  EXPECT_EQ(counter->checks, 1);

  // Both ends of the drag lie inside the picture, which covers 10 to 110 each way. The movement
  // alone is therefore what keeps it from flipping.
  ASSERT_TRUE(kit::TouchDelivery::drag(*root, {20, 20}, {60, 60}));
  EXPECT_TRUE(check->selected());
  EXPECT_EQ(counter->checks, 1);

  check->setCanMoved(true);
  ASSERT_TRUE(kit::TouchDelivery::drag(*root, {20, 20}, {60, 60}));
  EXPECT_FALSE(check->selected());
  EXPECT_EQ(check->image(), off);
  EXPECT_EQ(counter->checks, 2);

  // A target that has gone gets nothing; the picture still flips.
  counter.reset();
  // The reset dropped the counter's last owner, which works because the picture doesn't keep its
  // target alive. The previous drag left the picture off, so this tap turns it on.
  ASSERT_TRUE(kit::TouchDelivery::tap(*root, {50, 50}));
  EXPECT_TRUE(check->selected());
}

TEST(QoPictures, AClickPictureShowsItsPressedLookAndPassesTouchesOn) {
  auto root = std::make_shared<Backdrop>(kit::Rect(0, 0, 320, 568));
  auto click = std::make_shared<QoClickImageView>(kit::Rect(10, 10, 100, 100));
  click->setUserInteractionEnabled(true);
  root->addSubview(click);
  auto normal = kit::Image::imageNamed("pop_bg.png");
  auto pressed = kit::Image::imageNamed("xuanzekuang.png");
  click->setNormalImage(normal);
  click->setClickImage(pressed);
  auto counter = std::make_shared<Counter>();
  click->setTarget(counter);
  click->setSel(QoClickImageView::selector(&Counter::clicked));
  EXPECT_EQ(click->label()->frame(), kit::Rect(0, 0, 100, 100));

  // The touch is split into its beginning and end so the pressed look can be checked in between; a
  // whole tap would show just the final picture.
  ASSERT_TRUE(kit::TouchDelivery::begin(*root, {50, 50}));
  EXPECT_EQ(click->image(), pressed);
  kit::TouchDelivery::end(*root, {50, 50});
  EXPECT_EQ(click->image(), normal);
  EXPECT_EQ(counter->clicks, 1);
  // The picture acts on the touch and still hands it to its superview, so views behind it can
  // follow the same touch.
  EXPECT_EQ(root->began, 1);
  EXPECT_EQ(root->ended, 1);

  ASSERT_TRUE(kit::TouchDelivery::drag(*root, {20, 20}, {60, 60}));
  EXPECT_EQ(counter->clicks, 1);
  // A drag that doesn't count as a click must still put the normal picture back, or the view would
  // stay in its pressed look.
  EXPECT_EQ(click->image(), normal);
  EXPECT_EQ(root->ended, 2);
  click->setCanMoved(true);
  ASSERT_TRUE(kit::TouchDelivery::drag(*root, {20, 20}, {60, 60}));
  EXPECT_EQ(counter->clicks, 2);
}

TEST(QoPictures, AColourViewFillsItsRectangleBlackUntilGivenAColour) {
  auto view = std::make_shared<QoColorView>(kit::Rect(0, 0, 40, 20));
  EXPECT_TRUE(view->isUserInteractionEnabled());
  for (const auto& colour : {kit::Color::black(), kit::Color::rgb255(228, 57, 60)}) {
    // The first pass sets nothing, so it checks the default; the second checks a colour that was
    // given. Each pass has a fresh context, which keeps the fill count at one.
    if (colour != kit::Color::black()) view->setQoColor(colour);
    kit::GraphicsContext context(view->bounds());
    view->drawRect(context, view->bounds());
    auto fills = context.operationsOfKind(kit::GraphicsContext::Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->color, colour);
    EXPECT_EQ(fills[0]->rect, view->bounds());
  }
}

}  // namespace
