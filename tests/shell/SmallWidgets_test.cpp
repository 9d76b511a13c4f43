// The shared small widgets: the two picture cells and the check cell, the
// check and menu buttons, the bottom picker, the input page, the GIF player
// and the message view.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Bundle.h"
#include "foundation/Log.h"
#include "foundation/Timer.h"
#include "shell/CheckBtn.h"
#include "shell/CheckCell.h"
#include "shell/GifView.h"
#include "shell/MenuBtn.h"
#include "shell/PublicInputViewController.h"
#include "shell/PublicPicker.h"
#include "shell/SalutationView.h"
#include "shell/TitleAndImageCell.h"
#include "shell/UserHeaderImageCell.h"
#include "shell/publicPickerDelegate.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextField.h"
#include "ui/TextMeasure.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Rect;
using kit::testing::AppHarness;
using kit::testing::UiDriver;

// Creates each widget directly or on a small window, then compares its frames, colours and state
// with fixed numbers for a 320 by 568 screen. The cells and buttons are checked for layout alone.
// The picker, the input page and the GIF player are also driven through touches, typing or the
// harness clock, and their callbacks, focus or frame index are read afterwards. The GIF tests
// share a five-colour picture made in memory, in which the colour on show tells the frame number.
TEST(SmallWidgetCells, PictureCellsPlaceTitleAndRoundPictureFromTheirSize) {
  auto titled = std::make_shared<TitleAndImageCell>(kit::TableViewCellStyle::Default, "titleAndImage");
  titled->setFrame(Rect(0, 0, 320, 70));
  titled->layoutIfNeeded();
  // The title is half the cell's width and 20 less than its height: 320 by 70 gives 160 by 50.
  EXPECT_EQ(titled->titleLab()->frame(), Rect(15, 10, 160, 50));
  // The picture stays 60 by 60 and leaves 30 on the right, so x is 320 - 60 - 30 = 230. Its radius
  // of 30 is half the side, which together with clipping makes it a circle.
  EXPECT_EQ(titled->conImg()->frame(), Rect(230, 5, 60, 60));
  EXPECT_DOUBLE_EQ(titled->conImg()->layer().cornerRadius, 30);
  EXPECT_TRUE(titled->conImg()->clipsToBounds());
  EXPECT_EQ(titled->titleLab()->font(), kit::Font::systemFontOfSize(16));
  EXPECT_EQ(titled->titleLab()->backgroundColor(), Color::clear());
  EXPECT_TRUE(titled->titleLab()->isDescendantOfView(titled.get()));

  titled->setFrame(Rect(0, 0, 375, 80));
  // Marks the cell for layout again, so the second pass works from the new size. At 375 by 80 the
  // title becomes 187.5 by 60 and the picture moves to 285 without growing.
  titled->setNeedsLayout();
  titled->layoutIfNeeded();
  EXPECT_EQ(titled->titleLab()->frame(), Rect(15, 10, 187.5, 60));
  EXPECT_EQ(titled->conImg()->frame(), Rect(285, 5, 60, 60));

  auto header = std::make_shared<UserHeaderImageCell>();
  header->setFrame(Rect(0, 0, 320, 90));
  header->layoutIfNeeded();
  EXPECT_EQ(header->titleLab()->frame(), Rect(100, 40, 100, 20));
  EXPECT_EQ(header->conImg()->frame(), Rect(10, 10, 70, 70));
  // Half of the 70 side, so this picture is a circle too.
  EXPECT_DOUBLE_EQ(header->conImg()->layer().cornerRadius, 35);
  EXPECT_TRUE(header->conImg()->clipsToBounds());
  EXPECT_EQ(header->titleLab()->font(), kit::Font::systemFontOfSize(16));
}

TEST(SmallWidgetCells, CheckCellStacksTitleAndDetailBesideItsButton) {
  auto cell = std::make_shared<CheckCell>();
  // No frame is set and no layout pass is asked for, so these positions must already hold once the
  // cell is constructed.
  EXPECT_EQ(cell->checkImgBtn()->frame(), Rect(10, 45, 40, 40));
  EXPECT_EQ(cell->titleLab()->frame(), Rect(70, 12.5, 200, 30));
  EXPECT_EQ(cell->titleLab()->backgroundColor(), Color::clear());
  EXPECT_EQ(cell->detailLab()->frame(), Rect(70, 52.5, 200, 45));
  // Zero lines means no limit, as in UIKit, so a long detail text can wrap within its 45 points.
  EXPECT_EQ(cell->detailLab()->numberOfLines(), 0);
}

TEST(SmallWidgetButtons, CheckAndMenuButtonsLayOutLogoIconAndTitle) {
  auto check = std::make_shared<CheckBtn>(Rect(0, 0, 100, 30));
  EXPECT_EQ(check->logoImg()->frame(), Rect(1.5, 0, 30, 30));
  EXPECT_TRUE(check->logoImg()->isUserInteractionEnabled());
  EXPECT_EQ(check->logoImg()->backgroundColor(), Color::clear());
  // The title takes what is left of the width after 35: 100 - 35 = 65.
  EXPECT_EQ(check->titleLab()->frame(), Rect(35, 5, 65, 20));
  EXPECT_EQ(check->titleLab()->textColor(), Color::rgb255(0x66, 0x66, 0x66));
  EXPECT_EQ(check->titleLab()->textAlignment(), kit::TextAlignment::Left);
  EXPECT_EQ(check->titleLab()->font(), kit::Font::systemFontOfSize(15));

  auto menu = std::make_shared<MenuBtn>(Rect(0, 0, 160, 160));
  // The menu button is measured after a layout pass, while the check button above is read straight
  // after construction.
  menu->layoutIfNeeded();
  // Icon and title are each centred across 160: (160 - 80) / 2 = 40 and (160 - 100) / 2 = 30. The
  // icon ends at 110, which leaves 10 above the title.
  EXPECT_EQ(menu->iconImg()->frame(), Rect(40, 30, 80, 80));
  EXPECT_EQ(menu->titleLab()->frame(), Rect(30, 120, 100, 20));
  EXPECT_EQ(menu->titleLab()->textColor(), Color::whiteColor());
  EXPECT_EQ(menu->titleLab()->textAlignment(), kit::TextAlignment::Center);
  EXPECT_EQ(menu->titleLab()->font(), kit::Font::systemFontOfSize(15));
}

// Records every text the picker reports, in order, so a test can tell one report from none or from
// a repeat.
class Chooser : public publicPickerDelegate {
 public:
  std::vector<std::string> chosen;
  void pickerSeleted_seletedStr(PublicPicker&, const std::string& text) override { chosen.push_back(text); }
};

// Puts a full-screen picker on a visible window and keeps window, picker and delegate alive for
// the whole test. The picker can therefore still be examined after it has taken itself off the
// window.
struct PickerOnScreen {
  std::shared_ptr<kit::Window> window = std::make_shared<kit::Window>();
  std::shared_ptr<PublicPicker> picker = PublicPicker::initWithFrame(kit::Screen::bounds());
  std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
  PickerOnScreen() {
    window->makeKeyAndVisible();
    window->addSubview(picker);
    picker->setDelegate(chooser);
  }
};

TEST(PublicPicker, StartsBelowTheDimmedBackgroundAndSlidesUpWithItsTexts) {
  PickerOnScreen s;
  const auto& background = s.picker->backgroundView();
  EXPECT_EQ(s.picker->viewWithTag(PublicPicker::kBackgroundTag), background);
  EXPECT_EQ(background->frame(), kit::Screen::bounds());
  EXPECT_EQ(background->backgroundColor(), Color::gray().withAlpha(0.6));
  EXPECT_EQ(s.picker->picker()->superview(), background.get());
  // A top of 568 is the screen's bottom edge, so the wheel begins just out of sight.
  EXPECT_EQ(s.picker->picker()->frame(), Rect(0, 568, 320, 180));
  EXPECT_EQ(s.picker->picker()->backgroundColor(), Color::whiteColor().withAlpha(0.9));
  EXPECT_EQ(s.picker->picker()->numberOfRowsInComponent(0), 0);

  s.picker->configDataWithArry_scollAtIndex({"事假", "病假", "年假"}, 1);
  EXPECT_EQ(s.picker->picker()->numberOfComponents(), 1);
  EXPECT_EQ(s.picker->picker()->numberOfRowsInComponent(0), 3);
  EXPECT_EQ(s.picker->picker()->selectedRowInComponent(0), 1);
  // The top is 568 - 180 = 388. The frame already reads as its final value although no time has
  // been advanced since the slide began.
  EXPECT_EQ(s.picker->picker()->frame(), Rect(0, 388, 320, 180));
  // Looks at the latest animation recorded, so nothing else may animate between the configuring
  // call and this line.
  EXPECT_DOUBLE_EQ(kit::Animation::history().back().duration, 0.3);
  EXPECT_TRUE(s.chooser->chosen.empty());  // the code's selection tells nobody

  // An index past the end selects nothing new, and the picker still slides in.
  s.picker->picker()->setFrame(Rect(0, 568, 320, 180));
  // Valid rows are 0 to 2, so index 3 is one past the end. The new texts still replace the old
  // ones, while row 1 stays selected from the earlier call.
  s.picker->configDataWithArry_scollAtIndex({"上午", "下午", "全天"}, 3);
  EXPECT_EQ(s.picker->configDataArry(), (std::vector<std::string>{"上午", "下午", "全天"}));
  EXPECT_EQ(s.picker->picker()->selectedRowInComponent(0), 1);
  EXPECT_EQ(s.picker->picker()->frame(), Rect(0, 388, 320, 180));
}

TEST(PublicPicker, TurningTheWheelTellsTheDelegateAndATapOnTheDimmedAreaClosesIt) {
  PickerOnScreen s;
  s.picker->configDataWithArry_scollAtIndex({"事假", "病假", "年假"}, 0);
  // Lets the 0.3 slide finish before the wheel is turned.
  AppHarness::shared().advance(0.3);
  ASSERT_TRUE(kit::testing::ScrollDriver::spinPicker(*s.picker->picker(), 0, 2));
  EXPECT_EQ(s.chooser->chosen, (std::vector<std::string>{"年假"}));
  // Choosing a row only reports it; the picker stays up until the dimmed area is tapped.
  EXPECT_EQ(s.picker->superview(), s.window.get());

  // y = 100 is well above the wheel's top at 388, so the touch lands on the dimmed background.
  ASSERT_TRUE(UiDriver::tapAt({160, 100}));
  EXPECT_FALSE(s.picker->superview());
  // Closing also detaches the wheel from its delegate, so the turn that follows reports nothing
  // and the count stays at one.
  EXPECT_FALSE(s.picker->picker()->delegate());
  s.picker->picker()->selectRowAsUser(0, 0);
  EXPECT_EQ(s.chooser->chosen.size(), 1u);
}

TEST(PublicInputViewController, TheFieldIsFocusedOnAppearingAndABackgroundTapEndsEditing) {
  auto window = std::make_shared<kit::Window>();
  auto page = kit::ViewController::make<PublicInputViewController>();
  window->setRootViewController(page);
  // Showing the window makes the page appear, and that is what gives the field its focus; nothing
  // here focuses it by hand.
  window->makeKeyAndVisible();
  ASSERT_TRUE(page->inputTF());
  EXPECT_EQ(page->inputTF()->superview(), page->view().get());
  EXPECT_EQ(page->view()->backgroundColor(), Color::rgb255(236, 236, 236));
  EXPECT_TRUE(page->inputTF()->isFirstResponder());

  // The typing names no field and goes to whichever has the focus, so it depends on the check
  // above.
  ASSERT_TRUE(UiDriver::type("外出办事"));
  EXPECT_EQ(page->inputTF()->text(), "外出办事");
  ASSERT_TRUE(UiDriver::tapAt({160, 400}));
  EXPECT_FALSE(page->inputTF()->isFirstResponder());
  EXPECT_EQ(page->inputTF()->text(), "外出办事");
}

// A colour's position is its frame number, so the five must differ from one another for shownFrame
// to tell them apart.
std::vector<Color> kFrameColors = {Color::redColor(), Color::greenColor(), Color::blueColor(), Color::whiteColor(),
                                   Color::black()};

kit::Bytes fiveFrameGif() {
  std::vector<kit::Image::Frame> frames;
  // Each frame asks for 0.1, which differs from the 0.12 expected of the view's timer, so the test
  // shows that the view keeps its own pace.
  for (const auto& color : kFrameColors) frames.push_back({kit::Image::imageWithColor(color, {4, 4}), 0.1});
  return kit::Image::gifDataWithFrames(frames);
}

// Which of the five colours the view shows.
long shownFrame(const GifView& view) {
  // Returns -1 when the view shows nothing, and -2 further down when the picture matches none of
  // the five, so the two failures read differently.
  if (!view.contents()) return -1;
  const Color shown = view.contents()->colorAt(1, 1);
  for (std::size_t i = 0; i < kFrameColors.size(); ++i)
    if (shown == kFrameColors[i]) return static_cast<long>(i);
  return -2;
}

TEST(GifView, FramesFollowEveryTwelfthOfASecondFromFrameOneAndLoop) {
  auto view = GifView::initWithFrame_data(Rect(0, 0, 40, 40), fiveFrameGif());
  EXPECT_EQ(view->count(), 5u);
  ASSERT_TRUE(view->timer());
  EXPECT_DOUBLE_EQ(view->timer()->interval(), 0.12);
  // The list starts with what is on view before the first tick, which is frame 1 and not 0.
  std::vector<long> shown{shownFrame(*view)};
  for (int tick = 0; tick < 6; ++tick) {
    // Advances one interval at a time, so each round sees one tick. From 1 the frames run 2, 3, 4,
    // then wrap to 0, 1, 2.
    AppHarness::shared().advance(0.12);
    shown.push_back(shownFrame(*view));
    EXPECT_EQ(view->index(), static_cast<std::size_t>(shown.back()));
  }
  EXPECT_EQ(shown, (std::vector<long>{1, 2, 3, 4, 0, 1, 2}));
}

TEST(GifView, AFileWorksTooAndRemovalStopsTheTimer) {
  const auto path = AppHarness::shared().sandbox() / "five.gif";
  const auto data = fiveFrameGif();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the view opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
  auto holder = kit::View::make(Rect(0, 0, 320, 568));
  auto view = GifView::initWithFrame_filePath(Rect(10, 10, 40, 40), path.string());
  holder->addSubview(view);
  EXPECT_EQ(view->count(), 5u);
  EXPECT_EQ(shownFrame(*view), 1);
  // Keeps the timer beyond the view's own reference, so it can be shown to be invalid and not
  // merely let go.
  auto timer = view->timer();
  ASSERT_TRUE(timer);

  view->removeFromSuperview();
  EXPECT_FALSE(view->timer());
  EXPECT_FALSE(timer->isValid());
  // A second holds eight intervals of 0.12. A timer still running would move the index from 1 to
  // (1 + 8) % 5 = 4, so an unchanged 1 proves that it stopped.
  AppHarness::shared().advance(1);
  EXPECT_EQ(view->index(), 1u);

  const auto shipped = kit::Bundle::mainBundle().pathForResource_ofType("pageLoading", "gif");
  ASSERT_TRUE(shipped);
  auto loading = GifView::initWithFrame_filePath(Rect(0, 0, 114, 114), *shipped);
  EXPECT_GT(loading->count(), 1u);
  EXPECT_EQ(loading->index(), 1u);
}

TEST(GifView, DataWithoutFramesIsLoggedAndShowsNothing) {
  std::vector<std::string> warnings;
  // Collects the view's own warnings and fails at once on a missing-resource message, since bad
  // data is to be reported under the view's category.
  const auto sink = [&](kit::Log::Level level, std::string_view category, std::string_view message) {
    if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
    if (level == kit::Log::Level::Warning && category == "GifView") warnings.emplace_back(message);
  };
  kit::Log::setSink(sink);
  for (const auto& bytes : {kit::Bytes{}, kit::bytesOf("not a picture")}) {
    auto view = GifView::initWithFrame_data(Rect(0, 0, 40, 40), bytes);
    EXPECT_EQ(view->count(), 0u);
    EXPECT_FALSE(view->timer());
    view->play();  // nothing to show, nothing to divide by
    EXPECT_FALSE(view->contents());
  }
  // A file cut short plays what could be read, or nothing.
  auto gif = fiveFrameGif();
  // A third of the bytes may still hold some whole frames, so the checks below fix only an upper
  // limit and the rule that a timer exists exactly when there are frames.
  gif.resize(gif.size() / 3);
  auto cut = GifView::initWithFrame_data(Rect(0, 0, 40, 40), gif);
  EXPECT_LE(cut->count(), 5u);
  AppHarness::shared().advance(0.5);
  EXPECT_EQ(cut->timer() != nullptr, cut->count() > 0);
  auto missing = GifView::initWithFrame_filePath(Rect(), (AppHarness::shared().sandbox() / "none.gif").string());
  EXPECT_EQ(missing->count(), 0u);
  // Two unreadable inputs and the missing file give three warnings. The cut file may add another,
  // hence no exact count.
  EXPECT_GE(warnings.size(), 3u);
}

TEST(SalutationView, ShowsTheSampleTextOnOneMeasuredLine) {
  auto view = std::make_shared<SalutationView>(kit::Screen::bounds());
  const auto& label = view->messageLabel();
  EXPECT_EQ(label->text(), SalutationView::kSampleText);
  EXPECT_EQ(label->font(), kit::Font::systemFontOfSize(14));
  // Measured and not written as a number, because the height depends on the font's metrics. The
  // size to measure with is 12, not the label's 14.
  const double lineHeight =
      kit::TextMeasure::sizeWithFont(SalutationView::kSampleText, kit::Font::systemFontOfSize(12)).height;
  EXPECT_EQ(label->frame(), Rect(20, 190, 280, lineHeight));
  EXPECT_GT(lineHeight, 0);
  // The upper limit shows that the text was measured as a single line.
  EXPECT_LE(lineHeight, 21);
  EXPECT_EQ(view->iconView()->backgroundColor(), Color::clear());
  EXPECT_FALSE(view->iconView()->image());
  // Setting the image on the view must pass it on to the icon view, which was empty until now.
  view->setIconImage(kit::Image::imageNamed("redDot"));
  EXPECT_EQ(view->iconView()->image(), view->iconImage());
}

}  // namespace
