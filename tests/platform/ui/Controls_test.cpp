// Controls through the touch surface: buttons and their state tables, text
// inputs and their delegates, switches, segments, page dots, spinners,
// search bars, image views by address and interface files.
#include <gtest/gtest.h>

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "testing/AppHarness.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Nib.h"
#include "ui/PageControl.h"
#include "ui/SearchBar.h"
#include "ui/NavigationBar.h"
#include "ui/SegmentedControl.h"
#include "ui/Switch.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TouchDelivery.h"

using namespace kit;

namespace {

// Sits at the origin, so its own coordinates and the outermost ones agree, and a point from
// centerOf can go to TouchDelivery unchanged.
std::shared_ptr<View> screen() { return std::make_shared<View>(Rect(0, 0, 320, 568)); }

// A null target view stands for the outermost coordinate space, so this works at any nesting
// depth. It reads the current bounds, so pending layout has to be done first.
Point centerOf(const View& v) { return v.convertPoint_toView(v.bounds().center(), nullptr); }

// Each call makes a new image. Tests compare the shared pointers, so identity counts and not
// pixels; keep the returned pointer for the comparison.
std::shared_ptr<Image> dot(Color c) { return Image::imageWithColor(c, {4, 4}); }

}  // namespace

// The button spans 20 to 120 across and 20 to 60 down, so (70, 40) is its centre. One counter runs
// through the whole test, and each obstacle is undone before the next, so an unchanged count has a
// single cause.
TEST(Button, TapRunsTouchUpInsideOnlyWhenEnabledVisibleAndUncovered) {
  auto root = screen();
  auto button = std::make_shared<Button>(Rect(20, 20, 100, 40));
  root->addSubview(button);
  int taps = 0;
  button->addTarget_action_forControlEvents(nullptr, [&](Control&) { ++taps; }, ControlEventTouchUpInside);

  EXPECT_TRUE(TouchDelivery::tap(*root, {70, 40}));
  EXPECT_EQ(taps, 1);

  button->setEnabled(false);
  TouchDelivery::tap(*root, {70, 40});
  EXPECT_EQ(taps, 1);
  button->setEnabled(true);

  button->setHidden(true);
  TouchDelivery::tap(*root, {70, 40});
  EXPECT_EQ(taps, 1);
  button->setHidden(false);

  // A plain view on top takes the touch; a label on top lets it through.
  auto cover = std::make_shared<View>(Rect(0, 0, 320, 100));
  // Added after the button, so it lies in front and hit testing meets it first.
  root->addSubview(cover);
  TouchDelivery::tap(*root, {70, 40});
  EXPECT_EQ(taps, 1);
  cover->removeFromSuperview();
  auto caption = std::make_shared<Label>(Rect(0, 0, 320, 100));
  caption->setText("说明");
  root->addSubview(caption);
  TouchDelivery::tap(*root, {70, 40});
  EXPECT_EQ(taps, 2);

  // A touch outside the button never reaches it.
  TouchDelivery::tap(*root, {200, 40});
  EXPECT_EQ(taps, 2);
}

TEST(Button, TrackingHighlightsAndDragFarOutsideEndsOutside) {
  auto root = screen();
  auto button = std::make_shared<Button>(Rect(20, 20, 100, 40));
  root->addSubview(button);
  // One shared log for four events, so the test checks their order as well as their number.
  std::vector<std::string> events;
  button->addTarget_action_forControlEvents(nullptr, [&](Control&) { events.push_back("down"); }, ControlEventTouchDown);
  button->addTarget_action_forControlEvents(nullptr, [&](Control&) { events.push_back("inside"); }, ControlEventTouchUpInside);
  button->addTarget_action_forControlEvents(nullptr, [&](Control&) { events.push_back("outside"); }, ControlEventTouchUpOutside);
  button->addTarget_action_forControlEvents(nullptr, [&](Control&) { events.push_back("exit"); }, ControlEventTouchDragExit);

  TouchDelivery::begin(*root, {70, 40});
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_EQ(button->state(), ControlStateHighlighted);
  TouchDelivery::move(*root, {160, 40});  // 40 outside: still counts as inside
  EXPECT_TRUE(button->isHighlighted());
  // This is 130 points past the right edge at 120, beyond the tracking margin. The move drops the
  // highlight and sends the single "exit"; the stop at 160 must send none.
  TouchDelivery::move(*root, {250, 40});
  EXPECT_FALSE(button->isHighlighted());
  TouchDelivery::end(*root, {250, 40});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "outside"}));

  // Removing the target's actions stops them.
  int kept = 0;
  // Only its address matters: it is the key under which the action is added and removed again.
  int owner = 0;
  button->addTarget_action_forControlEvents(&owner, [&](Control&) { ++kept; }, ControlEventTouchUpInside);
  button->removeTarget_action_forControlEvents(&owner, ControlEventTouchUpInside);
  TouchDelivery::tap(*root, {70, 40});
  EXPECT_EQ(kept, 0);
  // Removal matches the target, so the actions added with a null target survive and this tap still
  // appends "down" and "inside".
  EXPECT_EQ(events.back(), "inside");
}

// Lookup tries the exact combination of state bits, then the normal value. It never falls back to
// a part of a combination.
TEST(Button, StateValuesFallBackToNormal) {
  Button button(Rect(0, 0, 80, 30));
  button.setTitle_forState("普通", ControlStateNormal);
  button.setTitle_forState("按下", ControlStateHighlighted);
  button.setTitle_forState("选中", ControlStateSelected);
  button.setTitleColor_forState(Color::redColor(), ControlStateNormal);
  button.setTitleColor_forState(Color::blueColor(), ControlStateSelected | ControlStateHighlighted);
  auto normalBg = dot(Color::whiteColor()), selectedBg = dot(Color::redColor());
  button.setBackgroundImage_forState(normalBg, ControlStateNormal);
  button.setBackgroundImage_forState(selectedBg, ControlStateSelected);

  struct Row {
    unsigned state;
    const char* title;
    Color color;
    std::shared_ptr<Image> background;
  };
  // Selected plus highlighted reads "普通" although each bit alone has its own title, because
  // neither is an exact match. Its colour is blue since that very pair was set, while selected
  // alone stays red.
  const Row table[] = {
      {ControlStateNormal, "普通", Color::redColor(), normalBg},
      {ControlStateHighlighted, "按下", Color::redColor(), normalBg},
      {ControlStateSelected, "选中", Color::redColor(), selectedBg},
      {ControlStateSelected | ControlStateHighlighted, "普通", Color::blueColor(), normalBg},
      {ControlStateDisabled, "普通", Color::redColor(), normalBg},
      {ControlStateDisabled | ControlStateSelected, "普通", Color::redColor(), normalBg},
  };
  for (const auto& row : table) {
    // Names the state in a failure message, as the checks are the same for each row.
    SCOPED_TRACE(row.state);
    EXPECT_EQ(button.titleForState(row.state), row.title);
    EXPECT_EQ(button.titleColorForState(row.state), row.color);
    EXPECT_EQ(button.backgroundImageForState(row.state), row.background);
  }
  // No image was set for any state, so even the fallback finds nothing and the result is null.
  EXPECT_EQ(button.imageForState(ControlStateHighlighted), nullptr);

  // The shown title follows the state.
  button.setSelected(true);
  EXPECT_EQ(button.currentTitle(), "选中");
  EXPECT_EQ(button.titleLabel()->text(), "选中");
  EXPECT_EQ(button.currentBackgroundImage(), selectedBg);
  button.setSelected(false);
  button.setEnabled(false);
  EXPECT_EQ(button.state(), ControlStateDisabled);
  EXPECT_EQ(button.titleLabel()->text(), "普通");

  // Removing a state's value falls back again; a custom button's default colour is white.
  button.setTitle_forState(std::nullopt, ControlStateSelected);
  EXPECT_EQ(button.titleForState(ControlStateSelected), "普通");
  Button plain;
  EXPECT_EQ(plain.currentTitleColor(), Color::whiteColor());
  EXPECT_FALSE(plain.currentTitle().has_value());
}

// Frames are valid only after layoutIfNeeded, so it runs before the first reading and again after
// the insets change.
TEST(Button, LaysOutImageBeforeTitleWithinInsets) {
  Button button(Rect(0, 0, 200, 40));
  button.setImage_forState(Image::imageWithColor(Color::redColor(), {20, 20}), ControlStateNormal);
  button.setTitle_forState("确定", ControlStateNormal);
  button.titleLabel()->setFont(Font::systemFontOfSize(15));
  button.layoutIfNeeded();
  Rect image = button.imageView()->frame(), title = button.titleLabel()->frame();
  EXPECT_EQ(image.size, (Size{20, 20}));
  // The title starts exactly where the image ends, with no gap. The pair is centred in the
  // 200-wide button, with a tolerance of 1 for rounding.
  EXPECT_NEAR(image.maxX(), title.x(), 0.01);
  EXPECT_NEAR((image.x() + title.maxX()) / 2, 100, 1);  // the pair is centred
  EXPECT_NEAR(image.midY(), 20, 0.01);
  // A left inset of -10 with a right inset of 10 shifts the image 10 to the left and keeps its
  // size. The two cancel out, so the fitting width is still 20 for the image plus the title.
  button.setImageEdgeInsets({0, -10, 0, 10});
  button.layoutIfNeeded();
  EXPECT_NEAR(button.imageView()->frame().x(), image.x() - 10, 0.01);
  Size fits = button.sizeThatFits({});
  EXPECT_NEAR(fits.width, 20 + std::ceil(title.width()), 1);
}

namespace {

// Answers each question from a flag the test can flip halfway, and counts the notices, so one
// delegate serves both the allowed and the refused path.
struct FieldDelegate : TextFieldDelegate {
  std::vector<std::pair<Range, std::string>> asked;
  bool allowChange = true, allowBegin = true, allowClear = true, allowReturn = true;
  int returns = 0, began = 0, ended = 0;
  bool textFieldShouldBeginEditing(TextField&) override { return allowBegin; }
  void textFieldDidBeginEditing(TextField&) override { ++began; }
  void textFieldDidEndEditing(TextField&) override { ++ended; }
  bool textField_shouldChangeCharactersInRange_replacementString(TextField&, Range r, const std::string& s) override {
    // Recorded before the answer, so refused edits are in the list too.
    asked.emplace_back(r, s);
    return allowChange;
  }
  bool textFieldShouldClear(TextField&) override { return allowClear; }
  bool textFieldShouldReturn(TextField&) override {
    ++returns;
    return allowReturn;
  }
};

}  // namespace

// Ranges count UTF-16 units: the emoji takes two, the Chinese character one. After the emoji the
// caret is at 2, so the next insertion is {2, 0}; deleting then asks for {2, 1} and finally {0,
// 2}, the whole emoji at once.
TEST(TextField, DelegateSeesUTF16RangesAndMayRefuseInput) {
  auto root = screen();
  auto field = std::make_shared<TextField>(Rect(10, 10, 200, 30));
  root->addSubview(field);
  auto delegate = std::make_shared<FieldDelegate>();
  field->setDelegate(delegate);
  int changed = 0, notified = 0;
  field->addTarget_action_forControlEvents(nullptr, [&](Control&) { ++changed; }, ControlEventEditingChanged);
  // The last argument limits the observer to this field, so edits elsewhere would not be counted.
  auto token = NotificationCenter::defaultCenter().addObserver(
      nullptr, notifications::kTextFieldTextDidChange, [&](const Notification&) { ++notified; }, field.get());

  EXPECT_FALSE(field->insertText("x"));  // not focused: the keyboard is not up
  TouchDelivery::tap(*root, centerOf(*field));
  ASSERT_TRUE(field->isFirstResponder());
  EXPECT_EQ(delegate->began, 1);

  EXPECT_TRUE(field->insertText("😀"));
  EXPECT_TRUE(field->insertText("中"));
  EXPECT_TRUE(field->deleteBackward());
  EXPECT_TRUE(field->deleteBackward());
  // Four and not five: the insertion tried before focus was turned down without asking the
  // delegate.
  ASSERT_EQ(delegate->asked.size(), 4u);
  EXPECT_EQ(delegate->asked[0], std::make_pair(Range{0, 0}, std::string("😀")));
  EXPECT_EQ(delegate->asked[1], std::make_pair(Range{2, 0}, std::string("中")));
  EXPECT_EQ(delegate->asked[2], std::make_pair(Range{2, 1}, std::string("")));
  EXPECT_EQ(delegate->asked[3], std::make_pair(Range{0, 2}, std::string("")));
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changed, 4);
  EXPECT_EQ(notified, 4);

  // Two characters in one call make one edit, so both counters go from 4 to 5. The two refused
  // edits below leave them there.
  field->insertText("ab");
  delegate->allowChange = false;
  EXPECT_FALSE(field->insertText("c"));
  EXPECT_FALSE(field->deleteBackward());
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(changed, 5);
  EXPECT_EQ(notified, 5);

  // Typing over a selection replaces it.
  delegate->allowChange = true;
  // Selects the "a" of "ab", so typing "X" asks for range {0, 1} and leaves "Xb". This is the
  // sixth change.
  field->setSelectedRange({0, 1});
  field->insertText("X");
  EXPECT_EQ(field->text(), "Xb");
  EXPECT_EQ(delegate->asked.back().first, (Range{0, 1}));

  // Code changes are silent.
  field->setText("code");
  EXPECT_EQ(changed, 6);
  // The handler refers to a local counter, so it must not outlive the test.
  NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(TextField, FocusClearAndReturnGoThroughTheDelegate) {
  auto root = screen();
  auto field = std::make_shared<TextField>(Rect(10, 10, 200, 30));
  auto other = std::make_shared<TextField>(Rect(10, 60, 200, 30));
  root->addSubview(field);
  root->addSubview(other);
  auto delegate = std::make_shared<FieldDelegate>();
  field->setDelegate(delegate);

  // With the delegate refusing, the tap lands but focus is not given. The same tap works once the
  // flag is back.
  delegate->allowBegin = false;
  TouchDelivery::tap(*root, centerOf(*field));
  EXPECT_FALSE(field->isFirstResponder());
  delegate->allowBegin = true;
  TouchDelivery::tap(*root, centerOf(*field));
  EXPECT_TRUE(field->isEditing());

  field->setClearButtonMode(TextFieldViewMode::WhileEditing);
  // In this mode the clear button needs both focus and some text, so the text goes in before the
  // button is looked for.
  field->insertText("李四");
  ASSERT_TRUE(field->isClearButtonShowing());
  delegate->allowClear = false;
  EXPECT_FALSE(field->tapClearButton());
  EXPECT_EQ(field->text(), "李四");
  delegate->allowClear = true;
  // Through the touch surface: the clear button sits at the right end.
  Rect clear = field->clearButtonRectForBounds(field->bounds());
  // The button's rectangle is in the field's own coordinates, so its centre is converted before
  // the tap. The tap has to clear the text and leave the field focused, since the return key is
  // used next.
  TouchDelivery::tap(*root, field->convertPoint_toView(clear.center(), nullptr));
  EXPECT_EQ(field->text(), "");

  EXPECT_TRUE(field->tapReturnKey());
  EXPECT_EQ(delegate->returns, 1);
  // Focus moves when another field is tapped.
  TouchDelivery::tap(*root, centerOf(*other));
  // Tapping the second field ends editing in the first, and the delegate hears of it exactly once.
  EXPECT_TRUE(other->isFirstResponder());
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(delegate->ended, 1);

  // A disabled field cannot be focused.
  field->setEnabled(false);
  TouchDelivery::tap(*root, centerOf(*field));
  // The refused tap must not take focus from the field that has it.
  EXPECT_TRUE(other->isFirstResponder());
}

TEST(TextField, SecureEntryShowsDotsAndRetypingReplacesTheOldText) {
  TextField field(Rect(0, 0, 200, 30));
  field.setSecureTextEntry(true);
  field.setText("abc😀");
  EXPECT_EQ(field.displayedText(), "••••");  // one per character, the emoji too
  // Focus comes after the text is set: the first character typed in a fresh secure session
  // replaces all of the old text, and later ones append, giving "z" and then "zy".
  ASSERT_TRUE(field.becomeFirstResponder());
  EXPECT_TRUE(field.insertText("z"));
  EXPECT_EQ(field.text(), "z");
  field.insertText("y");
  EXPECT_EQ(field.text(), "zy");
  // Gives up focus before this local field is destroyed.
  field.resignFirstResponder();
}

TEST(TextView, EditsGoThroughTheDelegateAndArePosted) {
  struct Delegate : TextViewDelegate {
    int changes = 0;
    bool allow = true;
    bool textView_shouldChangeTextInRange_replacementText(TextView&, Range, const std::string& t) override {
      // Refuses a lone line break, the usual way to catch the return key in a text view, which has
      // no separate question for it.
      return allow && t != "\n";
    }
    void textViewDidChange(TextView&) override { ++changes; }
  };
  auto root = screen();
  auto view = std::make_shared<TextView>(Rect(0, 0, 300, 100));
  root->addSubview(view);
  auto delegate = std::make_shared<Delegate>();
  view->setDelegate(delegate);
  int ended = 0;
  // Observes every sender and filters in the handler, which also checks that the notification
  // names the view.
  auto token = NotificationCenter::defaultCenter().addObserver(
      nullptr, notifications::kTextViewTextDidEndEditing, [&](const Notification& n) {
        if (n.sender == view.get()) ++ended;
      });
  TouchDelivery::tap(*root, {150, 50});
  ASSERT_TRUE(view->isEditing());
  view->insertText("请输入");
  EXPECT_FALSE(view->insertText("\n"));
  EXPECT_EQ(view->text(), "请输入");
  // The refused line break is not counted as a change.
  EXPECT_EQ(delegate->changes, 1);
  view->resignFirstResponder();
  EXPECT_EQ(ended, 1);
  // A view that is not editable still receives the tap but does not start editing.
  view->setEditable(false);
  TouchDelivery::tap(*root, {150, 50});
  EXPECT_FALSE(view->isEditing());
  NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(Switch, TapFlipsItAndSendsValueChangedButCodeDoesNot) {
  auto root = screen();
  // The requested 200 x 200 is dropped for the fixed size, so taps are aimed with centerOf and not
  // at the middle of the frame passed in.
  auto sw = std::make_shared<Switch>(Rect(100, 100, 200, 200));
  root->addSubview(sw);
  EXPECT_EQ(sw->bounds().size, Switch::kSize);
  std::vector<bool> seen;
  // The cast holds because the sender is the switch this action was added to. Reading the state
  // here shows that it has already flipped when the event goes out.
  sw->addTarget_action_forControlEvents(nullptr, [&](Control& c) { seen.push_back(static_cast<Switch&>(c).isOn()); },
                                        ControlEventValueChanged);
  TouchDelivery::tap(*root, centerOf(*sw));
  TouchDelivery::tap(*root, centerOf(*sw));
  sw->setOn_animated(true, true);
  // Two entries, from the two taps; the change made by code moved the switch but sent nothing.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(sw->isOn());
  sw->setUserInteractionEnabled(false);  // the settings row of a user who may not change it
  TouchDelivery::tap(*root, centerOf(*sw));
  EXPECT_EQ(seen.size(), 2u);
}

// The control spans x 10 to 310, so three equal segments take 100 points each: 260 and 250 both
// fall in the third, 30 in the first.
TEST(SegmentedControl, TapSelectsTheSegmentUnderTheFinger) {
  auto root = screen();
  auto seg = std::make_shared<SegmentedControl>(std::vector<std::string>{"全部", "时间", "类别"});
  seg->setFrame({10, 10, 300, 29});
  root->addSubview(seg);
  EXPECT_EQ(seg->selectedSegmentIndex(), SegmentedControl::kNoSegment);
  int changes = 0;
  seg->addTarget_action_forControlEvents(nullptr, [&](Control&) { ++changes; }, ControlEventValueChanged);
  TouchDelivery::tap(*root, {260, 20});
  EXPECT_EQ(seg->selectedSegmentIndex(), 2);
  TouchDelivery::tap(*root, {250, 20});
  EXPECT_EQ(changes, 1);  // the same segment again changes nothing
  // A disabled segment ignores the tap and the selection stays where it was.
  seg->setEnabled_forSegmentAtIndex(false, 0);
  TouchDelivery::tap(*root, {30, 20});
  EXPECT_EQ(seg->selectedSegmentIndex(), 2);
  seg->setSelectedSegmentIndex(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seg->titleForSegmentAtIndex(1), "时间");
  // Removing a segment before the selected one lowers the index from 1 to 0, so the same segment
  // stays selected.
  seg->removeSegmentAtIndex_animated(0);
  EXPECT_EQ(seg->selectedSegmentIndex(), 0);
  EXPECT_EQ(seg->numberOfSegments(), 2);
}

// The selected segment is filled with the tint, so a title in that colour would vanish. The title
// takes the colour behind the control when it differs from the tint, and a dark grey when it is
// the same or there is none.
TEST(SegmentedControl, SelectedTitleNeverTakesTheFillColour) {
  const Color red = Color::rgb255(0xd0, 0x30, 0x30);
  const Color dark = Color::rgb255(0x33, 0x33, 0x33);
  struct Case {
    const char* what;
    Color tint;
    std::optional<Color> behind;  // the background of the control's superview
    bool onNavigationBar;
    Color expected;
  } cases[] = {
      {"white tint on a red navigation bar", Color::whiteColor(), red, true, red},
      {"white tint on a white view", Color::whiteColor(), Color::whiteColor(), false, dark},
      {"white tint with nothing behind", Color::whiteColor(), std::nullopt, false, dark},
      {"blue tint on a white view", Color::blueColor(), Color::whiteColor(), false, Color::whiteColor()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<View> holder;
    if (c.onNavigationBar) {
      auto bar = std::make_shared<NavigationBar>();
      // On a navigation bar the colour behind is the bar tint, not the view's background colour.
      bar->setBarTintColor(c.behind);
      holder = bar;
    } else {
      holder = View::make(Rect(0, 0, 320, 44));
      if (c.behind) holder->setBackgroundColor(*c.behind);
    }
    auto seg = std::make_shared<SegmentedControl>(std::vector<std::string>{"待办", "我的申请"});
    seg->setTintColor(c.tint);
    // The colour is read only after this, since it depends on the superview.
    holder->addSubview(seg);
    EXPECT_EQ(seg->selectedTitleColor(), c.expected);
    // The rule behind all the rows, checked on its own so that a wrong expected value in the table
    // cannot hide a clash.
    EXPECT_FALSE(seg->selectedTitleColor() == c.tint);
  }
}

// A tap near the right end steps one page forward and one near the left end one page back, however
// far it is from the dots. Pages go 0, 1, 2, stay at 2, then back to 1, which makes three changes.
TEST(PageControl, TapsStepPagesAndASinglePageHides) {
  auto root = screen();
  auto dots = std::make_shared<PageControl>(Rect(0, 500, 320, 37));
  root->addSubview(dots);
  dots->setNumberOfPages(3);
  int changes = 0;
  dots->addTarget_action_forControlEvents(nullptr, [&](Control&) { ++changes; }, ControlEventValueChanged);
  TouchDelivery::tap(*root, {300, 518});
  TouchDelivery::tap(*root, {300, 518});
  TouchDelivery::tap(*root, {300, 518});  // already the last
  EXPECT_EQ(dots->currentPage(), 2);
  TouchDelivery::tap(*root, {10, 518});
  EXPECT_EQ(dots->currentPage(), 1);
  EXPECT_EQ(changes, 3);
  // Out of range values are clamped: with three pages, 9 becomes 2, the last index.
  dots->setCurrentPage(9);
  EXPECT_EQ(dots->currentPage(), 2);
  // Three dots of 7 and two gaps of 9 come to 39.
  EXPECT_EQ(dots->sizeForNumberOfPages(3).width, 3 * 7 + 2 * 9);

  dots->setNumberOfPages(1);
  dots->setHidesForSinglePage(true);
  EXPECT_FALSE(dots->showsIndicators());
  // With its dots hidden the control also lets touches through, so the hit lands on the root.
  EXPECT_EQ(root->hitTest({160, 518}), root);
}

TEST(ActivityIndicator, HiddenWhileStoppedUnlessToldOtherwise) {
  ActivityIndicator large(ActivityIndicatorViewStyle::WhiteLarge);
  EXPECT_EQ(large.bounds().size, (Size{37, 37}));
  EXPECT_TRUE(large.isHidden());
  large.startAnimating();
  EXPECT_TRUE(large.isAnimating());
  EXPECT_FALSE(large.isHidden());
  large.stopAnimating();
  EXPECT_TRUE(large.isHidden());
  // Takes effect at once on a stopped spinner, without another start or stop.
  large.setHidesWhenStopped(false);
  EXPECT_FALSE(large.isHidden());
  EXPECT_EQ(ActivityIndicator(ActivityIndicatorViewStyle::Gray).color(), Color::gray());
}

TEST(SearchBar, TypingSearchAndCancelReachTheDelegate) {
  struct Delegate : SearchBarDelegate {
    std::vector<std::string> texts;
    int searches = 0, cancels = 0;
    bool allow = true;
    bool searchBar_shouldChangeTextInRange_replacementText(SearchBar&, Range, const std::string&) override { return allow; }
    void searchBar_textDidChange(SearchBar&, const std::string& t) override { texts.push_back(t); }
    void searchBarSearchButtonClicked(SearchBar&) override { ++searches; }
    void searchBarCancelButtonClicked(SearchBar&) override { ++cancels; }
  };
  auto root = screen();
  auto bar = std::make_shared<SearchBar>(Rect(0, 30, 240, 35));
  bar->setPlaceholder("输入会议室名称");
  bar->setShowsCancelButton(true);
  root->addSubview(bar);
  auto delegate = std::make_shared<Delegate>();
  bar->setDelegate(delegate);

  // The inner text field gets its frame during layout; without this its centre would not be a
  // usable tap point.
  root->layoutIfNeeded();
  TouchDelivery::tap(*root, centerOf(*bar->searchField()));
  ASSERT_TRUE(bar->isEditing());
  // Inserted in one call, so the delegate gets one notice with the full text and not one per
  // letter.
  bar->searchField()->insertText("zhang");
  delegate->allow = false;
  bar->searchField()->insertText("x");
  EXPECT_EQ(bar->text(), "zhang");
  EXPECT_EQ(delegate->texts, (std::vector<std::string>{"zhang"}));
  EXPECT_TRUE(bar->tapSearchButton());
  EXPECT_EQ(delegate->searches, 1);
  ASSERT_TRUE(bar->cancelButton());
  // The title is the bar's own default, as the test never sets one.
  EXPECT_EQ(bar->cancelButton()->currentTitle(), "取消");
  TouchDelivery::tap(*root, centerOf(*bar->cancelButton()));
  EXPECT_EQ(delegate->cancels, 1);
  bar->setText("code");
  // Still the one entry from typing: text set by code is not reported.
  EXPECT_EQ(delegate->texts.size(), 1u);
}

TEST(ImageView, AddressShowsThePlaceholderUntilTheLoaderAnswers) {
  std::vector<std::pair<std::string, std::function<void(std::shared_ptr<Image>)>>> pending;
  // This loader only stores the callbacks, so the test decides when and in which order the answers
  // come.
  ImageView::setRemoteImageLoader([&](const std::string& url, std::function<void(std::shared_ptr<Image>)> done) {
    pending.emplace_back(url, std::move(done));
  });
  auto view = std::make_shared<ImageView>(Rect(0, 0, 70, 70));
  auto placeholder = dot(Color::gray()), first = dot(Color::redColor()), second = dot(Color::blueColor());
  view->setImageWithURL_placeholderImage("http://127.0.0.1/a.png", placeholder);
  EXPECT_EQ(view->image(), placeholder);
  view->setImageWithURL_placeholderImage("http://127.0.0.1/b.png", placeholder);
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].first, "http://127.0.0.1/a.png");
  // The second request is answered first. The view must compare an answer with the address it now
  // wants, or the late first one would replace the right picture.
  pending[1].second(second);
  pending[0].second(first);  // late answer for the old address: ignored
  EXPECT_EQ(view->image(), second);
  EXPECT_EQ(view->imageURL(), "http://127.0.0.1/b.png");
  pending[1].second(nullptr);  // a failed load keeps what shows
  EXPECT_EQ(view->image(), second);
  ImageView::setRemoteImageLoader(nullptr);
}

// Three frames in 0.3 seconds last 0.1 each. At 0.15 the second shows, at 0.25 the third, and at
// 0.35 the single round is over, so the view stops and returns to its still image. The harness
// moves the clock, so nothing really waits.
TEST(ImageView, AnimationFramesFollowTheClock) {
  ImageView view(Rect(0, 0, 10, 10));
  auto a = dot(Color::redColor()), b = dot(Color::greenColor()), c = dot(Color::blueColor());
  view.setImage(a);
  view.setAnimationImages({a, b, c});
  view.setAnimationDuration(0.3);
  view.setAnimationRepeatCount(1);
  view.startAnimating();
  auto& harness = kit::testing::AppHarness::shared();
  EXPECT_EQ(view.displayedImage(), a);
  harness.advance(0.15);
  EXPECT_EQ(view.displayedImage(), b);
  harness.advance(0.1);
  EXPECT_EQ(view.displayedImage(), c);
  harness.advance(0.1);
  EXPECT_FALSE(view.isAnimating());
  EXPECT_EQ(view.displayedImage(), a);
  // Image views start with touch handling off, and animating does not turn it on.
  EXPECT_FALSE(view.isUserInteractionEnabled());
}

TEST(Nib, BuildersMakeViewsAndOutletsAndMissingNamesAreLogged) {
  // Holds the outlets the builder fills in and counts the taps that reach it through the button's
  // action.
  struct Owner : Object {
    std::shared_ptr<ImageView> picImageView;
    std::shared_ptr<Button> backButton;
    int backs = 0;
  };
  NibRegistry::shared().registerBuilder("PicDetailViewController", [](Object* owner) {
    auto root = std::make_shared<View>(Rect(0, 0, 320, 568));
    auto pic = std::make_shared<ImageView>(Rect(0, 124, 320, 320));
    auto back = std::make_shared<Button>(Rect(10, 20, 44, 44));
    root->addSubview(pic);
    root->addSubview(back);
    // The cast gives null for a missing owner or one of another type; the views are then built
    // without outlets or action.
    if (auto* o = dynamic_cast<Owner*>(owner)) {
      o->picImageView = pic;
      o->backButton = back;
      // The action keeps a plain pointer to the owner, so the owner has to live as long as the
      // button can be tapped.
      back->addTarget_action_forControlEvents(o, [o](Control&) { ++o->backs; }, ControlEventTouchUpInside);
    }
    return NibViews{root};
  });
  Owner owner;
  auto views = loadNibNamed("PicDetailViewController", &owner);
  ASSERT_EQ(views.size(), 1u);
  ASSERT_TRUE(owner.picImageView);
  EXPECT_TRUE(owner.picImageView->isDescendantOfView(views[0].get()));
  // The button spans 10 to 54 across and 20 to 64 down, clear of the picture that starts at 124.
  TouchDelivery::tap(*views[0], {30, 40});
  EXPECT_EQ(owner.backs, 1);
  auto nib = Nib::nibWithNibName("PicDetailViewController");
  ASSERT_TRUE(nib);
  // The same builder runs again with no owner and still returns its root view.
  EXPECT_EQ(nib->instantiateWithOwner(nullptr).size(), 1u);

  std::vector<std::string> missing;
  Log::setSink([&](Log::Level, std::string_view category, std::string_view message) {
    // Keeps only the missing-resource category, so other log lines do not disturb the count.
    if (category == kLogMissingResource) missing.emplace_back(message);
  });
  EXPECT_TRUE(loadNibNamed("NoSuchFile", &owner).empty());
  EXPECT_FALSE(Nib::nibWithNibName("NoSuchFile"));
  Log::setSink(nullptr);
  // One message from each of the two lookups, which fail with an empty list and a null result.
  EXPECT_EQ(missing.size(), 2u);
}
