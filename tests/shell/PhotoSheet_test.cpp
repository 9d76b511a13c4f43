// The photo source sheet: where its buttons and captions stand on each
// screen height, what a chosen button reports, and the slide-away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DeviceProfile.h"
#include "shell/ChooseImageView.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

using kit::Rect;
using kit::testing::AppHarness;
using kit::testing::UiDriver;

// Keeps the reported tags in order, so a test can tell one report from none or from a repeated
// one.
struct Chooser : chooseViewDetagate {
  void chooseBtnClickWithTag(long tag) override { tags.push_back(tag); }
  std::vector<long> tags;
};

class PhotoSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  // The device profile is shared by the whole process, so a changed screen height would otherwise
  // carry over into the next test.
  void TearDown() override { kit::DeviceProfile::current().reset(); }
  // The sheet is added to the key window because taps are delivered through it.
  std::shared_ptr<ChooseImageView> showSheet() {
    auto sheet = ChooseImageView::initWithFrame({0, 0, 320, 568});
    window->addSubview(sheet);
    return sheet;
  }
  // Gives null when no view has the tag or when the view found is not a button.
  static std::shared_ptr<kit::Button> button(ChooseImageView& sheet, long tag) {
    return std::dynamic_pointer_cast<kit::Button>(sheet.viewWithTag(static_cast<int>(tag)));
  }
  std::shared_ptr<kit::Window> window;
};

TEST_F(PhotoSheet, ButtonsAndCaptionsStandHigherOnA480PointScreen) {
  struct Row {
    long tag;
    const char* picture;
    const char* caption;
  };
  const std::vector<Row> rows = {{1000, "button_paizhao.png", "拍照"},
                                 {1100, "button_fromePhoto.png", "从相册选择"},
                                 {1200, "button_lockPic.png", "查看头像"}};
  struct Height {
    double screen;
    std::vector<double> buttonY, captionY;
  };
  // Buttons are 123 points apart and each caption starts 84 below its button's top. A 480 screen
  // moves the whole column up by 40, while 667 uses the same places as 568, so the shift does not
  // grow with the height.
  const std::vector<Height> heights = {{480, {102, 225, 348}, {186, 309, 432}},
                                       {568, {142, 265, 388}, {226, 349, 472}},
                                       {667, {142, 265, 388}, {226, 349, 472}}};
  for (const auto& h : heights) {
    SCOPED_TRACE(h.screen);
    // Set before the sheet is made, so that the profile and the frame agree on the height when the
    // buttons are placed.
    kit::DeviceProfile::current().setScreenSize(320, h.screen);
    auto sheet = ChooseImageView::initWithFrame({0, 0, 320, h.screen});
    EXPECT_EQ(sheet->backgroundColor(), kit::Color::white(1, 0.9));
    // Three pairs, each a button followed by its caption. The indices 2i and 2i + 1 below rely on
    // that order.
    ASSERT_EQ(sheet->subviews().size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].caption);
      auto b = std::dynamic_pointer_cast<kit::Button>(sheet->subviews()[2 * i]);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->tag(), rows[i].tag);
      // Centred across 320 points: (320 - 76) / 2 = 122, and 110 for the 100-point caption.
      EXPECT_EQ(b->frame(), Rect(122, h.buttonY[i], 76, 76));
      EXPECT_EQ(b->backgroundImageForState(kit::ControlStateNormal), kit::Image::imageNamed(rows[i].picture));
      auto caption = std::dynamic_pointer_cast<kit::Label>(sheet->subviews()[2 * i + 1]);
      ASSERT_TRUE(caption);
      EXPECT_EQ(caption->text(), rows[i].caption);
      EXPECT_EQ(caption->frame(), Rect(110, h.captionY[i], 100, 16));
      EXPECT_EQ(caption->font(), kit::Font::systemFontOfSize(14));
      EXPECT_EQ(caption->textColor(), kit::Color::gray());
      EXPECT_EQ(caption->textAlignment(), kit::TextAlignment::Center);
    }
  }
}

TEST_F(PhotoSheet, AChosenButtonReportsItsTagAndTheSheetLeavesAtOnce) {
  for (long tag : {1000L, 1100L, 1200L}) {
    // A choice removes its sheet, so each tag needs a new one.
    auto sheet = showSheet();
    auto chooser = std::make_shared<Chooser>();
    sheet->setDelegate(chooser);
    ASSERT_TRUE(UiDriver::tap(button(*sheet, tag)));
    EXPECT_EQ(chooser->tags, std::vector<long>{tag});
    // The clock has not moved since the tap, so a chosen button leaves no time for a slide.
    EXPECT_EQ(sheet->superview(), nullptr);
  }
}

TEST_F(PhotoSheet, WithoutADelegateAButtonStillRemovesTheSheet) {
  auto sheet = showSheet();
  // A weak reference shows whether anything besides the test still holds the sheet once it has
  // left the window.
  std::weak_ptr<kit::View> gone = sheet;
  ASSERT_TRUE(UiDriver::tap(button(*sheet, ChooseImageView::kAlbumTag)));
  EXPECT_EQ(sheet->superview(), nullptr);
  sheet.reset();
  EXPECT_TRUE(gone.expired());
}

TEST_F(PhotoSheet, ATapBesideTheButtonsSlidesTheSheetDownAndRemovesItAfterHalfASecond) {
  auto sheet = showSheet();
  auto chooser = std::make_shared<Chooser>();
  sheet->setDelegate(chooser);
  // The point lies left of the buttons, which start at x = 122, and above the first one at y =
  // 142, so the touch lands on the sheet itself.
  ASSERT_TRUE(UiDriver::tapAt({20, 40}));
  // The frame takes its final value as soon as the slide begins. Its top, 600, is below the
  // 568-point screen, yet the sheet stays in the window until the slide ends.
  EXPECT_EQ(sheet->frame(), Rect(0, 600, 320, 500));
  EXPECT_EQ(sheet->superview(), window.get());
  // 0.49 and then 0.02 seconds stand on either side of the half second, so removal that is too
  // early or too late is caught.
  AppHarness::shared().advance(0.49);
  EXPECT_EQ(sheet->superview(), window.get());
  AppHarness::shared().advance(0.02);
  EXPECT_EQ(sheet->superview(), nullptr);
  // Sliding away is not a choice, so the delegate hears nothing.
  EXPECT_TRUE(chooser->tags.empty());
}

}  // namespace
