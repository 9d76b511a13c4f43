// The simulator's gesture, picker, photo and field steps on small real
// screens: each goes through the touch system as a finger would, so a
// covered view gets nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "device/AssetsPickerController.h"
#include "device/ImagePickerController.h"
#include "device/PhotoGridView.h"
#include "device/PhotoLibrary.h"
#include "foundation/Calendar.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Locale.h"
#include "foundation/Sandbox.h"
#include "foundation/TimeZone.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tools/sim/ScreenActions.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/PickerView.h"
#include "ui/Placeholders.h"
#include "ui/Switch.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using kit::testing::SwipeDirection;

// Drives swipes, drags, picker wheels, photo tiles, text fields and taps on real views, and checks
// what reached them. A test shows its screen through Shown, calls a ScreenActions or UiDriver
// step, and then reads what small recording views, delegates and data sources have noted.
// ScreenActions answers with an empty string or a reason, UiDriver's taps with true or false.
// Where a view is laid over the target, both the answer and the unchanged record are checked,
// since either alone could hide a touch that went astray.
struct Shown {
  std::shared_ptr<kit::Window> window = std::make_shared<kit::Window>();
  explicit Shown(std::shared_ptr<kit::ViewController> root) {
    window->setRootViewController(std::move(root));
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
  }
};

// The frame is in the parent's coordinates. The label goes in as the newest subview, in front of
// its earlier siblings, and is returned so that a caller can change it, for instance to let
// touches pass.
std::shared_ptr<kit::Label> labelAt(kit::View& parent, const kit::Rect& frame, const std::string& text) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setText(text);
  parent.addSubview(label);
  return label;
}

TEST(ScreenGestures, SwipeRecognisesOnTheViewShowingTheTextAndNotThroughACover) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto row = std::make_shared<kit::View>(kit::Rect(0, 100, 320, 60));
  screen->view()->addSubview(row);
  // The text belongs to a label inside the row while the recognizer sits on the row itself, so a
  // swipe that starts from the text must reach an ancestor of the view that was found.
  labelAt(*row, {15, 10, 120, 40}, "周会纪要");
  std::vector<unsigned> swiped;
  // The handler is given the base type. The cast is valid because this handler is attached to a
  // swipe recognizer alone, and it is needed to read which of the two directions was seen.
  auto recognizer = std::make_shared<kit::SwipeGestureRecognizer>(
      [&](kit::GestureRecognizer& r) { swiped.push_back(static_cast<kit::SwipeGestureRecognizer&>(r).recognizedDirection()); });
  recognizer->setDirection(kit::SwipeGestureRecognizerDirectionLeft | kit::SwipeGestureRecognizerDirectionRight);
  row->addGestureRecognizer(recognizer);

  EXPECT_EQ(ScreenActions::swipe("周会纪要", std::nullopt, SwipeDirection::Left), "");
  EXPECT_EQ(ScreenActions::swipe("周会纪要", std::nullopt, SwipeDirection::Right), "");
  EXPECT_EQ(swiped, (std::vector<unsigned>{kit::SwipeGestureRecognizerDirectionLeft,
                                           kit::SwipeGestureRecognizerDirectionRight}));
  EXPECT_NE(ScreenActions::swipe("没有", std::nullopt, SwipeDirection::Left).find("nothing visible shows"),
            std::string::npos);

  // A sheet over the row takes the finger.
  auto cover = std::make_shared<kit::View>(kit::Rect(0, 80, 320, 120));
  // The cover spans y 80 to 200 and the row 100 to 160, so the whole row lies under it. The tag
  // gives the last step a way to find this view, which shows no text.
  cover->setTag(5);
  screen->view()->addSubview(cover);
  EXPECT_NE(ScreenActions::swipe("周会纪要", std::nullopt, SwipeDirection::Left), "");
  // The refused swipe must also have left no trace: the count is still the two swipes made before
  // the cover came.
  EXPECT_EQ(swiped.size(), 2u);
  EXPECT_EQ(ScreenActions::swipe("", 5, SwipeDirection::Up), "") << "the cover itself is reached by its tag";
}

// Records where a finger went and when, on the clock.
class TouchTrail : public kit::View {
 public:
  using kit::View::View;
  // One touch event: the point in the view's own coordinates and the harness clock in seconds at
  // that moment, so that a test can check both path and pace.
  struct Step {
    kit::Point at;
    double time;
  };
  std::vector<Step> steps;
  bool ended = false;
  void touchesBegan(const std::vector<kit::Touch>& t) override { record(t); }
  void touchesMoved(const std::vector<kit::Touch>& t) override { record(t); }
  // The lifting point is recorded before the flag is set, so the last step is where the finger
  // left the view. The flag tells a finished drag from one that never lifted.
  void touchesEnded(const std::vector<kit::Touch>& t) override {
    record(t);
    ended = true;
  }

 private:
  // Follows the first touch of an event, which is enough for a one-finger drag. It relies on the
  // event carrying at least one touch, since front() of an empty vector is undefined.
  void record(const std::vector<kit::Touch>& t) {
    steps.push_back({t.front().locationInView(this), kit::Clock::nowSeconds()});
  }
};

TEST(ScreenGestures, DragFollowsThePathWithTheClockMovingAndHoldsOnARepeatedPoint) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  // The pad starts at y 100 in the window, so the drag's window y of 150 is 50 here and 350 is
  // 250.
  auto pad = std::make_shared<TouchTrail>(kit::Rect(0, 100, 320, 300));
  screen->view()->addSubview(pad);
  const double start = kit::Clock::nowSeconds();

  // Four points make three legs over 1.5 seconds. The first leg goes from a point to itself and is
  // a hold of 0.5 seconds; the others run 200 points to the right and then 200 down.
  ASSERT_EQ(ScreenActions::drag({{50, 150}, {50, 150}, {250, 150}, {250, 350}}, 1.5), "");
  ASSERT_TRUE(pad->ended);
  // The drag itself moves the clock, by the whole duration asked for. The tolerance leaves room
  // for rounding when many small advances are added up.
  EXPECT_NEAR(kit::Clock::nowSeconds() - start, 1.5, 1e-4);
  EXPECT_DOUBLE_EQ(pad->steps.front().at.x, 50);
  EXPECT_DOUBLE_EQ(pad->steps.front().at.y, 50) << "window points, in the pad's coordinates";
  EXPECT_DOUBLE_EQ(pad->steps.back().at.x, 250);
  EXPECT_DOUBLE_EQ(pad->steps.back().at.y, 250);
  // The first third of the time the finger stays where it went down.
  for (const auto& step : pad->steps) {
    // The small margin leaves out events right at the half second, where the hold ends and the
    // sideways leg begins.
    if (step.time < start + 0.5 - 1e-4) {
      EXPECT_DOUBLE_EQ(step.at.x, 50);
    }
  }
  // Compares each event with the one before, hence the start at 1. With at most 10 points between
  // events, a leg of 200 points needs at least 20 moves; the tiny extra allows for rounding.
  for (std::size_t i = 1; i < pad->steps.size(); ++i) {
    const auto& a = pad->steps[i - 1].at;
    const auto& b = pad->steps[i].at;
    EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), 10.0 + 1e-9) << "no jump the view would not see";
  }

  // A finger that goes down outside the screen reaches nothing.
  const std::size_t seen = pad->steps.size();
  // The path starts 20 points left of the window but ends over the pad. Where the finger goes down
  // decides, so the pad must not see even the later part.
  EXPECT_NE(ScreenActions::drag({{-20, 150}, {250, 150}}, 0.5), "");
  EXPECT_EQ(pad->steps.size(), seen);
}

// One column of seven names, serving as data source and delegate together. The chosen rows are
// noted in the order the picker reports them, so a selection that was set without telling the
// delegate would show up as a missing entry.
class Cities : public kit::PickerViewDataSource, public kit::PickerViewDelegate {
 public:
  std::vector<std::string> names = {"北京", "上海", "广州", "深圳", "杭州", "成都", "西安"};
  std::vector<long> chosen;
  long numberOfComponentsInPickerView(kit::PickerView&) override { return 1; }
  long pickerView_numberOfRowsInComponent(kit::PickerView&, long) override { return static_cast<long>(names.size()); }
  std::optional<std::string> pickerView_titleForRow_forComponent(kit::PickerView&, long row, long) override {
    // The row is used as an index without a check, so the picker may ask only for rows from 0 up
    // to the count it was given.
    return names[static_cast<std::size_t>(row)];
  }
  void pickerView_didSelectRow_inComponent(kit::PickerView&, long row, long) override { chosen.push_back(row); }
};

TEST(ScreenGestures, PickTurnsTheWheelToARowOrATitleAndTellsTheDelegate) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto picker = std::make_shared<kit::PickerView>(kit::Rect(0, 300, 320, 216));
  auto cities = std::make_shared<Cities>();
  picker->setDataSource(cities);
  picker->setDelegate(cities);
  screen->view()->addSubview(picker);

  // A row is named either by index with an empty title or by title with no index. Index 4 is the
  // fifth name, and the title in the next step belongs to row 1.
  EXPECT_EQ(ScreenActions::pick(0, 4, ""), "");
  EXPECT_EQ(picker->selectedRowInComponent(0), 4);
  EXPECT_EQ(ScreenActions::pick(0, std::nullopt, "上海"), "");
  EXPECT_EQ(picker->selectedRowInComponent(0), 1);
  EXPECT_EQ(cities->chosen, (std::vector<long>{4, 1})) << "the wheel settled as after a finger, telling the delegate";

  EXPECT_NE(ScreenActions::pick(0, std::nullopt, "拉萨").find("no row"), std::string::npos);
  // Seven rows are numbered 0 to 6, so 7 is the first one past the end. In the same way component
  // 1 does not exist in a picker with one component.
  EXPECT_NE(ScreenActions::pick(0, 7, "").find("has 7 rows"), std::string::npos);
  EXPECT_NE(ScreenActions::pick(1, 0, "").find("components"), std::string::npos);

  // The cover runs from y 280 to 568 and the wheel from 300 to 516, so no part of the wheel is
  // left uncovered.
  auto cover = std::make_shared<kit::View>(kit::Rect(0, 280, 320, 288));
  screen->view()->addSubview(cover);
  EXPECT_NE(ScreenActions::pick(0, 5, ""), "") << "a covered wheel does not turn";
  // The wheel still stands on the row picked by title, so the refused step did not turn it
  // halfway.
  EXPECT_EQ(picker->selectedRowInComponent(0), 1);
}

TEST(ScreenGestures, PickTurnsADatePickersWheelAndItReportsTheNewDate) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto picker = std::make_shared<kit::DatePicker>(kit::Rect(0, 300, 320, 216));
  picker->setDatePickerMode(kit::DatePickerMode::Time);
  // The date is set before the target is added, so the count of changes covers the wheel's turn
  // alone. A fixed start also keeps the test independent of the day it runs on.
  picker->setDate(kit::Date::fromSeconds(kit::testing::AppHarness::kStartTime));
  int changes = 0;
  picker->addTarget_action_forControlEvents(this, [&](kit::Control&) { ++changes; }, kit::ControlEventValueChanged);
  screen->view()->addSubview(picker);
  const double before = picker->date().secondsSince1970;

  // Row 30 must not be the row already showing, or the date would not change and the checks below
  // would fail.
  ASSERT_EQ(ScreenActions::pick(1, 30, ""), "");
  EXPECT_EQ(changes, 1);
  EXPECT_NE(picker->date().secondsSince1970, before);
  EXPECT_EQ(picker->pickerView()->selectedRowInComponent(1), 30);
}

TEST(ScreenGestures, PickReadsADateRowInTheYearTheWheelShows) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto picker = std::make_shared<kit::DatePicker>(kit::Rect(0, 300, 320, 216));
  // Zone and locale are set by hand because the row titles and the limits of the year depend on
  // them. The calendar below uses the same pair, so the test and the picker agree on which day an
  // instant falls.
  picker->setTimeZone(kit::TimeZone::timeZoneWithName("Asia/Shanghai"));
  picker->setLocale(kit::Locale("zh_CN"));
  picker->setDatePickerMode(kit::DatePickerMode::DateAndTime);
  screen->view()->addSubview(picker);
  const kit::Calendar calendar(*kit::TimeZone::timeZoneWithName("Asia/Shanghai"), kit::Locale("zh_CN"));
  // Reads the picker's date anew on each call, so the same helper serves before and after the
  // wheel turns.
  auto yearOf = [&] { return calendar.component(kit::CalendarUnit::Year, picker->date()); };

  // 2027-01-01 12:00 in Shanghai: 2 January 2027 is a Saturday, as it was in 1904.
  picker->setDate(kit::Date::fromSeconds(1798776000));
  // The title carries month, day and weekday but no year, so rows of different years can read
  // alike. Starting from 2027, the step has to stay in 2027 and not stop at an earlier match.
  ASSERT_EQ(ScreenActions::pick(0, std::nullopt, "1月2日 周六"), "");
  EXPECT_EQ(yearOf(), 2027);
  EXPECT_EQ(calendar.component(kit::CalendarUnit::Month, picker->date()), 1);
  EXPECT_EQ(calendar.component(kit::CalendarUnit::Day, picker->date()), 2);

  // In 2026 the 2nd of January was a Friday: no row of that year reads so.
  picker->setDate(kit::Date::fromSeconds(1780286400));  // 2026-06-01
  // The title would fit the 2027 row used above, but the wheel now shows 2026. The step must
  // refuse it and must not turn to another year to find it.
  EXPECT_NE(ScreenActions::pick(0, std::nullopt, "1月2日 周六").find("in the year the wheel shows"), std::string::npos);
  EXPECT_EQ(yearOf(), 2026) << "nothing turned";
  // In 2026 the first Saturday of January is the 3rd, so this title does have a row in the year
  // shown.
  ASSERT_EQ(ScreenActions::pick(0, std::nullopt, "1月3日 周六"), "");
  EXPECT_EQ(yearOf(), 2026);
  EXPECT_EQ(calendar.component(kit::CalendarUnit::Day, picker->date()), 3);
}

class PickedPhotos : public kit::ImagePickerControllerDelegate {
 public:
  std::vector<kit::ImagePickerInfo> picked;
  int cancelled = 0;
  void imagePickerController_didFinishPickingMediaWithInfo(kit::ImagePickerController& picker,
                                                           const kit::ImagePickerInfo& info) override {
    // The info is copied before the picker is dismissed, so the record does not depend on the
    // picker's lifetime. Closing the picker is left to the delegate, here and on cancel.
    picked.push_back(info);
    picker.dismissViewControllerAnimated_completion(true);
  }
  void imagePickerControllerDidCancel(kit::ImagePickerController& picker) override {
    ++cancelled;
    picker.dismissViewControllerAnimated_completion(true);
  }
};

// Writes the same four files on each call, so the tests can share it. In the album the pictures
// are numbers 1 and 2 and the film number 3; the text file is not counted.
std::filesystem::path albumWithPictures() {
  const auto folder = kit::Sandbox::tmp() / "album";
  std::filesystem::create_directories(folder);
  const std::pair<const char*, kit::Color> pictures[] = {{"a.png", kit::Color::redColor()},
                                                        {"b.png", kit::Color::greenColor()}};
  for (const auto& [name, colour] : pictures) {
    const kit::Bytes png = kit::Image::imageWithColor(colour, {40, 30})->pngData();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the album is read. Binary mode keeps the picture's bytes from being changed as line
    // ends.
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                         static_cast<std::streamsize>(png.size()));
  }
  // The file holds plain text and yet counts as a film, so listing the album does not depend on
  // its content being playable.
  std::ofstream(folder / "c.mp4") << "not a picture";
  std::ofstream(folder / "notes.txt") << "not in the album";
  return folder;
}

TEST(ScreenGestures, PhotoTapsTheNthPictureOfTheShownPickerThroughItsTile) {
  kit::PhotoLibrary::setFolder(albumWithPictures());
  ASSERT_EQ(kit::PhotoLibrary::assets().size(), 3u) << "two pictures and a film";
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto delegate = std::make_shared<PickedPhotos>();
  auto picker = std::make_shared<kit::ImagePickerController>();
  // Editing is switched on so that the info carries an edited picture beside the original; both
  // are checked below.
  picker->setAllowsEditing(true);
  picker->setDelegate(delegate);
  screen->presentViewController_animated_completion(picker, false);
  // The tiles need their frames before a touch can land on one, so the presented screen is laid
  // out first.
  shown.window->layoutIfNeeded();

  EXPECT_NE(ScreenActions::tapPhoto(4).find("has 3 pictures"), std::string::npos);
  // Pictures are counted from one, so 2 is the second file and 4, asked for above, is already past
  // the three assets.
  EXPECT_EQ(ScreenActions::tapPhoto(2), "");
  ASSERT_EQ(delegate->picked.size(), 1u);
  // Stops the test when there is no picture, since the next line looks inside the pointer.
  ASSERT_TRUE(delegate->picked[0].originalImage);
  EXPECT_EQ(delegate->picked[0].originalImage->pixelWidth(), 40);
  ASSERT_TRUE(delegate->picked[0].editedImage);
  // The picture is 40 by 30 pixels, so the largest square in it measures 30 a side.
  EXPECT_EQ(delegate->picked[0].editedImage->pixelWidth(), 30) << "the edited picture is the centred square";
  EXPECT_EQ(delegate->picked[0].editedImage->pixelHeight(), 30);
  // The delegate dismisses with animation, so the clock has to move before the picker is gone from
  // the screen.
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_NE(ScreenActions::tapPhoto(1).find("no photo picker"), std::string::npos) << "the delegate dismissed it";
}

TEST(ScreenGestures, ACoveredPhotoTileGetsNothing) {
  kit::PhotoLibrary::setFolder(albumWithPictures());
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto delegate = std::make_shared<PickedPhotos>();
  auto picker = std::make_shared<kit::ImagePickerController>();
  picker->setDelegate(delegate);
  screen->presentViewController_animated_completion(picker, false);
  shown.window->layoutIfNeeded();
  // The sheet takes the bounds of the picker's view, so it lies over the tiles wherever they are.
  auto sheet = std::make_shared<kit::View>(picker->view()->bounds());
  picker->view()->addSubview(sheet);

  EXPECT_NE(ScreenActions::tapPhoto(1), "");
  EXPECT_TRUE(delegate->picked.empty());
  sheet->removeFromSuperview();
  // An empty answer means that the tile got the touch, not that a picture was chosen. That is why
  // the delegate's record is checked separately.
  EXPECT_EQ(ScreenActions::tapPhoto(3), "") << "the film's tile takes the tap";
  EXPECT_TRUE(delegate->picked.empty()) << "but this picker takes pictures only";
  EXPECT_TRUE(kit::testing::UiDriver::tapText("取消"));
  EXPECT_EQ(delegate->cancelled, 1);
}

// Keeps each hand-over as a list of its own, so the outer size counts the calls and the inner size
// the assets in one call.
class PickedAssets : public kit::AssetsPickerControllerDelegate {
 public:
  std::vector<std::vector<kit::PhotoAsset>> picked;
  void assetsPickerController_didFinishPickingAssets(kit::AssetsPickerController& picker,
                                                     const std::vector<kit::PhotoAsset>& assets) override {
    picked.push_back(assets);
    picker.dismissViewControllerAnimated_completion(true);
  }
};

TEST(ScreenGestures, TheMultiPickerNumbersChoicesUpToItsMaximumAndHandsThemOverInOrder) {
  kit::PhotoLibrary::setFolder(albumWithPictures());
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto delegate = std::make_shared<PickedAssets>();
  auto picker = std::make_shared<kit::AssetsPickerController>();
  picker->setMaximumNumberOfSelection(2);
  picker->setDelegate(delegate);
  screen->presentViewController_animated_completion(picker, false);
  shown.window->layoutIfNeeded();
  using kit::testing::UiDriver;

  EXPECT_FALSE(UiDriver::tapText("完成")) << "nothing chosen yet: the button is disabled";
  EXPECT_EQ(ScreenActions::tapPhoto(3), "");
  EXPECT_EQ(ScreenActions::tapPhoto(1), "");
  EXPECT_EQ(ScreenActions::tapPhoto(2), "") << "the tile takes the tap";
  // The choices are kept as indexes from zero in the order of the taps: tiles 3 and 1 give 2 and
  // 0. The tap on tile 2 reached its tile but added nothing.
  EXPECT_EQ(picker->chosen(), (std::vector<std::size_t>{2, 0})) << "but a third is past the maximum";
  EXPECT_TRUE(UiDriver::findText("1")) << "the tiles carry their order";
  EXPECT_TRUE(UiDriver::findText("2"));
  EXPECT_EQ(ScreenActions::tapPhoto(3), "");
  // Letting index 2 go leaves 0 in first place. Tapping the tile again puts 2 at the end, so the
  // order becomes 0, 2 and no longer 2, 0.
  EXPECT_EQ(picker->chosen(), (std::vector<std::size_t>{0})) << "a second tap lets it go";
  EXPECT_EQ(ScreenActions::tapPhoto(3), "");
  // The button's title carries the number chosen, so finding it under this text also shows that
  // both choices count.
  ASSERT_TRUE(UiDriver::tapText("完成(2)"));
  ASSERT_EQ(delegate->picked.size(), 1u);
  ASSERT_EQ(delegate->picked[0].size(), 2u);
  // The hand-over follows the final order of choice: the first picture, then the film that was let
  // go and chosen again.
  EXPECT_EQ(delegate->picked[0][0].file.filename(), "a.png");
  EXPECT_EQ(delegate->picked[0][1].mediaType, kit::AssetMediaType::Video);
  EXPECT_FALSE(delegate->picked[0][1].fullResolutionImage()) << "a film has no picture";
}

// Answers each change with the flag alone and does not look at the characters, digits or not. A
// test can thus turn refusal on and off on one and the same field.
class RefusesDigits : public kit::TextFieldDelegate {
 public:
  bool refuseAll = false;
  bool textField_shouldChangeCharactersInRange_replacementString(kit::TextField&, kit::Range,
                                                                const std::string&) override {
    return !refuseAll;
  }
};

TEST(ScreenGestures, ClearEmptiesTheFocusedFieldThroughItsDelegate) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto field = std::make_shared<kit::TextField>(kit::Rect(20, 100, 280, 40));
  auto delegate = std::make_shared<RefusesDigits>();
  field->setDelegate(delegate);
  field->setText(std::string("zhangsan"));
  screen->view()->addSubview(field);

  // The field has text but nobody has tapped it. The step works on the focused field and does not
  // go looking for one.
  EXPECT_NE(ScreenActions::clearField(), "") << "nothing has the focus";
  ASSERT_TRUE(kit::testing::UiDriver::tap(field));
  delegate->refuseAll = true;
  // Clearing asks the delegate as typing would. A refusal has to come back as a reason and leave
  // the text whole.
  EXPECT_NE(ScreenActions::clearField(), "");
  EXPECT_EQ(field->text(), "zhangsan");
  delegate->refuseAll = false;
  EXPECT_EQ(ScreenActions::clearField(), "");
  EXPECT_EQ(field->text(), "");
  // Typing names no field, so it can only arrive if the field kept its focus while it was cleared.
  EXPECT_TRUE(kit::testing::UiDriver::type("lisi"));
  EXPECT_EQ(field->text(), "lisi");
}

TEST(ScreenGestures, OpenPushesARegisteredOrPendingScreenWithItsKeysSet) {
  kit::installPlaceholders();
  // The class is only declared, with no screen behind it, so opening it yields a kit::Placeholder
  // that bears the class's name and records what is set on it.
  kit::ClassRegistry::shared().declarePending("BLDetailViewController", kit::ClassRegistry::Kind::Screen);
  auto root = std::make_shared<kit::ViewController>();
  auto nav = std::make_shared<kit::NavigationController>(root);
  Shown shown(nav);

  // The dictionary's keys are set on the new screen. With one key given, exactly one setter is
  // recorded, and the same value turns up in the dump.
  EXPECT_EQ(ScreenActions::openScreen("BLDetailViewController", kit::Value::dictionary({{"businessId", "BL001"}})), "");
  kit::testing::AppHarness::shared().advance(1);
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  auto opened = nav->topViewController();
  EXPECT_EQ(opened->className(), "BLDetailViewController");
  // The cast gives null when the screen is not a placeholder, and the assertion after it stops the
  // test before use. The pointer stays valid as long as the opened screen is held.
  auto* record = dynamic_cast<kit::Placeholder*>(opened.get());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->placeholderRecord().setters.size(), 1u);
  EXPECT_EQ(record->placeholderRecord().setters[0].first, "businessId");
  const std::string dump = kit::testing::UiDriver::dumpScreen();
  EXPECT_NE(dump.find("pending=BLDetailViewController init=init set businessId=\"BL001\""), std::string::npos) << dump;

  // This name was neither registered nor declared. The step must refuse it before pushing, so the
  // stack stays at two.
  EXPECT_NE(ScreenActions::openScreen("NoSuchViewController", kit::Value::dictionary()).find("no class"),
            std::string::npos);
  EXPECT_EQ(nav->viewControllers().size(), 2u);
}

// Data source and delegate for a single row. The switch belongs to this object and not to the
// cell, so the test can tap it directly; any cell that is asked for gets the same switch.
class OneRowWithAToggle : public kit::TableViewDataSource, public kit::TableViewDelegate {
 public:
  std::vector<long> selected;
  std::shared_ptr<kit::Switch> toggle = std::make_shared<kit::Switch>();
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView&, kit::IndexPath) override {
    auto cell = std::make_shared<kit::TableViewCell>();
    cell->textLabel()->setText("上班提醒");
    toggle->setFrame(kit::Rect(250, 6, 51, 31));
    // Disabled, so that a tap aimed at the switch can fall through to the row. The test tells the
    // two apart by the tap's answer and by the selected rows.
    toggle->setEnabled(false);
    cell->contentView()->addSubview(toggle);
    return cell;
  }
  void tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath path) override { selected.push_back(path.row); }
};

TEST(ScreenGestures, TapOnALabelInARowCountsWhenTheRowTookItAndNotOnADisabledControl) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto table = std::make_shared<kit::TableView>(kit::Rect(0, 64, 320, 400));
  auto rows = std::make_shared<OneRowWithAToggle>();
  table->setDataSource(rows);
  table->setDelegate(rows);
  screen->view()->addSubview(table);
  // The table has to be laid out before the first tap, so that the row and its label exist and
  // have a place.
  shown.window->layoutIfNeeded();

  EXPECT_TRUE(kit::testing::UiDriver::tapText("上班提醒"));
  EXPECT_EQ(rows->selected, (std::vector<long>{0}));
  // The answer is about the view that was aimed at. The row behind did take the touch, which is
  // why the selections go from one to two although the tap is reported as failed.
  EXPECT_FALSE(kit::testing::UiDriver::tap(rows->toggle)) << "the disabled switch got nothing (its row did)";
  EXPECT_EQ(rows->selected.size(), 2u);
  // With selection off the row no longer takes the touch either, so the same text that could be
  // tapped before now gives false.
  table->setAllowsSelection(false);
  EXPECT_FALSE(kit::testing::UiDriver::tapText("上班提醒")) << "a row that cannot be selected took nothing";
  EXPECT_EQ(rows->selected.size(), 2u);
}

TEST(ScreenGestures, TapOnATextTouchesWhateverLiesAtItsCentre) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  // A board that takes the touch, its label taking none (the error board's retry).
  auto board = std::make_shared<kit::View>(kit::Rect(0, 64, 320, 200));
  screen->view()->addSubview(board);
  auto retry = labelAt(*board, {20, 80, 280, 40}, "小LO开小差了，请点击重试");
  // The label lets touches pass, so the finger at its centre meets the board behind. The step must
  // count that as reaching the text.
  retry->setUserInteractionEnabled(false);
  int boardTaps = 0;
  board->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([&](kit::GestureRecognizer&) { ++boardTaps; }));
  EXPECT_EQ(ScreenActions::tapText("小LO开小差了，请点击重试"), "");
  EXPECT_EQ(boardTaps, 1);

  // A two-line caption drawn over the button behind it (the entrances).
  auto entrance = kit::Button::buttonWithType(kit::ButtonType::Custom);
  entrance->setFrame({20, 300, 70, 70});
  screen->view()->addSubview(entrance);
  int entered = 0;
  entrance->addTarget_action_forControlEvents(this, [&](kit::Control&) { ++entered; }, kit::ControlEventTouchUpInside);
  // The caption is a sibling of the button, not part of it, and is added later, so it is drawn in
  // front. Its centre is at 55, 335, inside the button's area of 20 to 90 by 300 to 370.
  labelAt(*screen->view(), {30, 317, 50, 36}, "考勤异常\n申请")->setUserInteractionEnabled(false);
  EXPECT_EQ(ScreenActions::tapText("考勤异常\n申请"), "");
  EXPECT_EQ(entered, 1);

  // Something in front of the text takes the finger instead.
  auto sheet = std::make_shared<kit::View>(kit::Rect(0, 290, 320, 100));
  // The sheet covers y 290 to 390 and so the caption's centre at 335. It takes the touch itself,
  // and the button's count must stay at 1.
  screen->view()->addSubview(sheet);
  EXPECT_NE(ScreenActions::tapText("考勤异常\n申请").find("did not reach it"), std::string::npos);
  EXPECT_EQ(entered, 1);
  sheet->removeFromSuperview();

  // A disabled control gets nothing, whatever lies behind it.
  auto send = kit::Button::buttonWithType(kit::ButtonType::System);
  send->setFrame({20, 420, 100, 40});
  send->setTitle_forState(std::string("发送"), kit::ControlStateNormal);
  send->setEnabled(false);
  screen->view()->addSubview(send);
  // The text is on the screen, so the reason differs from the one below: here the text was found
  // but the touch did not arrive, there no visible view shows it.
  EXPECT_NE(ScreenActions::tapText("发送").find("did not reach it"), std::string::npos);
  EXPECT_NE(ScreenActions::tapText("没有").find("nothing visible shows \"没有\""), std::string::npos);
}

}  // namespace
