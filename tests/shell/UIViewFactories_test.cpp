// The one-call view factories: frames, tags, fonts, colours and touches.
#include <memory>

#include "core/KTLOBaseUtilityHelper.h"
#include "shell/KLOUIHelper.h"
#include "shell/UIButtonZuAdditions.h"
#include "shell/UIImageViewKTLOCustomUIImageView.h"
#include "shell/UILabelKTLOCustomLabel.h"
#include "shell/UILabelZuAdditions.h"
#include "shell/UIViewFindUIViewController.h"
#include "shell/UIViewZuAdditions.h"
#include "testing/AppHarness.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/View.h"
#include "ui/ViewController.h"

namespace {

// The call passes no background colour, so the clear background in the last check is the factory's
// own doing. A label that took some other default would fail there and nowhere else.
TEST(UILabelZuAdditions, MakesAClearLabelWithEverythingGiven) {
  const auto label = UILabelZuAdditions::labelWithFrame_withTitle_WithFont_withColor_withAlignment_withTag(
      kit::Rect(30, 3, 185, 36), "待办", kit::Font::systemFontOfSize(18), kit::Color::rgb255(1, 2, 3),
      kit::TextAlignment::Left, 7);
  EXPECT_EQ(label->frame(), kit::Rect(30, 3, 185, 36));
  EXPECT_EQ(label->text(), "待办");
  EXPECT_EQ(label->font(), kit::Font::systemFontOfSize(18));
  EXPECT_EQ(label->textColor(), kit::Color::rgb255(1, 2, 3));
  EXPECT_EQ(label->textAlignment(), kit::TextAlignment::Left);
  EXPECT_EQ(label->tag(), 7);
  EXPECT_EQ(label->backgroundColor(), kit::Color::clear());
}

// The factory takes a font size but no font, so the choice of the bold face belongs to the
// factory. The background, by contrast, is passed in here.
TEST(UILabelKTLOCustomLabel, MakesALabelInTheBoldSystemFont) {
  using Factory = UILabelKTLOCustomLabel;
  const auto label = Factory::addLabelWithFrame_backgroundColor_text_textAlignment_textColor_fontSize_andTag(
      kit::Rect(0, 145, 320, 30), kit::Color::whiteColor(), "网络不给力", kit::TextAlignment::Center,
      kit::Color::rgb255(0x99, 0x99, 0x99), 13, 102);
  EXPECT_EQ(label->frame(), kit::Rect(0, 145, 320, 30));
  EXPECT_EQ(label->backgroundColor(), kit::Color::whiteColor());
  EXPECT_EQ(label->text(), "网络不给力");
  EXPECT_EQ(label->textAlignment(), kit::TextAlignment::Center);
  EXPECT_EQ(label->textColor(), kit::Color::rgb255(0x99, 0x99, 0x99));
  EXPECT_EQ(label->font(), kit::Font::boldSystemFontOfSize(13));
  // Checks the weight on its own, without leaning on how two fonts compare.
  EXPECT_TRUE(label->font().isBold());
  EXPECT_EQ(label->tag(), 102);
}

TEST(UIImageViewKTLOCustomUIImageView, MakesAnImageViewOfABundlePicture) {
  const auto view = UIImageViewKTLOCustomUIImageView::getImageViewWithframe_imageName_tag_userInteractionEnable(
      kit::Rect(103, 0, 14, 24), "na_fanhui.png", 101, true);
  EXPECT_EQ(view->frame(), kit::Rect(103, 0, 14, 24));
  // The next check dereferences the image, so a missing picture has to stop the test here.
  ASSERT_TRUE(view->image());
  // The inner parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(view->image()->size(), (kit::Size{14, 24}));
  EXPECT_EQ(view->tag(), 101);
  EXPECT_TRUE(view->isUserInteractionEnabled());
  // The second call flips the flag, which shows that the result follows the argument and is not a
  // constant. An empty frame and a tag of 0 are accepted too.
  EXPECT_FALSE(UIImageViewKTLOCustomUIImageView::getImageViewWithframe_imageName_tag_userInteractionEnable(
                   kit::Rect(), "na_fanhui.png", 0, false)
                   ->isUserInteractionEnabled());
}

TEST(UIButtonZuAdditions, MakesACustomButtonWhoseTapRunsTheAction) {
  // Two separate pictures, so a factory that swapped the normal and selected states would fail the
  // checks below.
  const auto normal = kit::Image::imageWithColor(kit::Color::whiteColor());
  const auto selected = kit::Image::imageWithColor(kit::Color::redColor());
  int taps = 0;
  // Serves as an identity: its address is the target the action is registered under, and its value
  // is not read.
  int owner = 0;
  const auto button =
      UIButtonZuAdditions::buttonWithFrame_withImageNormal_withImageSelected_withTitle_withTarget_withAction_withTag(
          kit::Rect(10, 20, 100, 44), normal, selected, "全部", &owner, [&](kit::Control&) { ++taps; }, 1007);
  EXPECT_EQ(button->buttonType(), kit::ButtonType::Custom);
  EXPECT_EQ(button->frame(), kit::Rect(10, 20, 100, 44));
  EXPECT_EQ(button->tag(), 1007);
  EXPECT_EQ(button->titleForState(kit::ControlStateNormal), "全部");
  EXPECT_EQ(button->backgroundImageForState(kit::ControlStateNormal), normal);
  EXPECT_EQ(button->backgroundImageForState(kit::ControlStateSelected), selected);
  EXPECT_EQ(button->actionCountForControlEvents(kit::ControlEventTouchUpInside), 1u);
  // Fires the registered actions directly, with no hit test, so the button needs no window here.
  button->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  EXPECT_EQ(taps, 1);
  // Removal goes by target and event. The count falling from 1 to 0 shows that the factory
  // registered the action under the target it was given.
  button->removeTarget_action_forControlEvents(&owner, kit::ControlEventTouchUpInside);
  EXPECT_EQ(button->actionCountForControlEvents(kit::ControlEventTouchUpInside), 0u);
}

TEST(UIViewZuAdditions, PlaceholderIsClearAndMovesAnimateToTheFrame) {
  const auto spacer = UIViewZuAdditions::tableViewHeaderFooterplaceholder(kit::Rect(0, 0, 320, 10));
  EXPECT_EQ(spacer->frame(), kit::Rect(0, 0, 320, 10));
  EXPECT_EQ(spacer->backgroundColor(), kit::Color::clear());
  EXPECT_TRUE(spacer->subviews().empty());

  // The panel starts just below a 568-point screen and moves up by its own height: 568 - 200 =
  // 368.
  const auto panel = kit::View::make(kit::Rect(0, 568, 320, 200));
  UIViewZuAdditions::animationMoveUpDown_withView_withFrame(0.3, panel, kit::Rect(0, 368, 320, 200));
  // The frame holds its end value at once, before the clock has moved; the animation is tracked
  // apart from it, in the history.
  EXPECT_EQ(panel->frame(), kit::Rect(0, 368, 320, 200));
  const auto& record = kit::Animation::history().back();
  EXPECT_DOUBLE_EQ(record.duration, 0.3);
  // The mask 3u << 16 keeps bits 16 and 17, where the curve is stored, so other option bits cannot
  // upset the comparison.
  EXPECT_EQ(record.options & (3u << 16), static_cast<unsigned>(kit::AnimationOptionCurveEaseInOut));
  EXPECT_FALSE(record.completed);
  // Completion follows the harness clock, which has to move by the full duration. The record is
  // then read afresh from the history.
  kit::testing::AppHarness::shared().advance(0.3);
  EXPECT_TRUE(kit::Animation::history().back().completed);
}

TEST(KLOUIHelper, AddsColouredAndPictureViewsAndRoundsCorners) {
  const auto parent = kit::View::make(kit::Rect(0, 0, 320, 568));
  const auto strip =
      KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 0, 320, 10), "#fafafa", *parent);
  EXPECT_EQ(strip->frame(), kit::Rect(0, 0, 320, 10));
  // Checked twice on purpose: against the colour parser, then against fixed channels (0xFA is
  // 250). If the parser itself went wrong, the first check would still pass and the second would
  // not.
  EXPECT_EQ(strip->backgroundColor(), KTLOBaseUtilityHelper::colorWithHexString(std::string("#fafafa")));
  EXPECT_EQ(strip->backgroundColor(), kit::Color::rgb255(0xFA, 0xFA, 0xFA));

  const auto arrow =
      KLOUIHelper::addImageViewWithFrame_imageName_onView(kit::Rect(5, 5, 14, 24), "na_fanhui.png", *parent);
  ASSERT_TRUE(arrow->image());
  // Shows that both helpers return the very view they attached, and that they append, so the later
  // view lies in front.
  EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<kit::View>>{strip, arrow}));

  KLOUIHelper::view_setCornerRadius(*arrow, 6);
  EXPECT_DOUBLE_EQ(arrow->layer().cornerRadius, 6);
  // A corner radius alone does not clip a layer's picture, so the helper has to turn masking on as
  // well.
  EXPECT_TRUE(arrow->layer().masksToBounds);
}

TEST(UIViewFindUIViewController, FindsTheScreenAboveAViewAndNothingElse) {
  auto screen = kit::ViewController::make();
  const auto outer = kit::View::make(kit::Rect(0, 0, 100, 100));
  const auto inner = kit::View::make(kit::Rect(0, 0, 10, 10));
  screen->view()->addSubview(outer);
  outer->addSubview(inner);
  // The search climbs from inner to outer, then to the screen's root view, and from there to its
  // controller. No window is needed.
  EXPECT_EQ(UIViewFindUIViewController::firstAvailableUIViewController(*inner), screen);
  // Starts from the next responder: the root view itself finds its screen.
  EXPECT_EQ(UIViewFindUIViewController::firstAvailableUIViewController(*screen->view()), screen);

  // A pair of views with no controller above them: the climb runs out and the answer is a null
  // pointer.
  const auto loose = kit::View::make();
  loose->addSubview(kit::View::make());
  EXPECT_EQ(UIViewFindUIViewController::firstAvailableUIViewController(*loose->subviews()[0]), nullptr);
}

}  // namespace
