// The enlarged-picture screen, the zoomable picture view's fit, zoom limits
// and centring, and the table-header picture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "shell/ImgScrollView.h"
#include "shell/ImgScrollViewDelegate.h"
#include "shell/PicDetailViewController.h"
#include "shell/UIImageViewZuAdditions.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using kit::Rect;
using kit::testing::AppHarness;
using kit::testing::ScrollDriver;
using kit::testing::UiDriver;

// A plain picture of an exact size; the fitting tests depend on its proportions alone.
std::shared_ptr<kit::Image> picture(int w, int h) {
  return kit::Image::imageWithColor(kit::Color::blueColor(), {double(w), double(h)});
}

// Presents the screen on a root controller in a real window, so that taps and transitions take
// their usual way.
class PictureScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    root = kit::ViewController::make();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
  }
  // One test changes the shared screen size, and the others expect the default height.
  void TearDown() override { kit::DeviceProfile::current().reset(); }
  // As the callers open it.
  std::shared_ptr<PicDetailViewController> present(std::shared_ptr<kit::Image> image) {
    auto screen = PicDetailViewController::initWithNibName_bundle("PicDetailViewController", std::nullopt);
    screen->setDetailImage(std::move(image));
    screen->setHidesBottomBarWhenPushed(true);
    screen->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
    root->presentViewController_animated_completion(screen, true);
    // Moves the clock over the whole cross-dissolve, so the screen has settled before a test
    // measures or taps it.
    AppHarness::shared().advance(kit::ViewController::kPresentDuration);
    return screen;
  }
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::ViewController> root;
};

// The square is as wide as the screen, and the rest of the height is split evenly: (480 - 320) / 2
// = 80 and (568 - 320) / 2 = 124.
TEST_F(PictureScreen, ThePictureFillsAScreenWideSquareCentredVertically) {
  struct Case {
    double height;
    Rect square;
  };
  for (const Case& c : {Case{480, {0, 80, 320, 320}}, Case{568, {0, 124, 320, 320}}}) {
    SCOPED_TRACE(c.height);
    // The size is set before the screen is made and presented, since its square is placed from it.
    kit::DeviceProfile::current().setScreenSize(320, c.height);
    auto image = picture(600, 400);
    auto screen = present(image);
    auto pic = screen->picImageView();
    ASSERT_TRUE(pic);
    EXPECT_TRUE(pic->isDescendantOfView(screen->view().get()));
    // The view stays square although the picture is 600 x 400; aspect fit places the picture
    // inside it without changing the frame.
    EXPECT_EQ(pic->frame(), c.square);
    EXPECT_EQ(pic->contentMode(), kit::ContentMode::ScaleAspectFit);
    EXPECT_EQ(pic->image(), image);
    // Closing without animation frees the root at once, so the next height can present its own
    // screen.
    screen->dismissViewControllerAnimated_completion(false);
  }
}

TEST_F(PictureScreen, WithoutAPictureTheSquareStaysEmpty) {
  auto screen = present(nullptr);
  EXPECT_EQ(screen->picImageView()->frame(), Rect(0, 124, 320, 320));
  EXPECT_EQ(screen->picImageView()->image(), nullptr);
}

TEST_F(PictureScreen, ATapOnThePictureClosesTheScreen) {
  auto screen = present(picture(320, 320));
  ASSERT_EQ(root->presentedViewController(), screen);
  // The picture takes no touches; the close control under it does.
  auto pic = screen->picImageView();
  // The centre is turned into window coordinates and tapped by position. Hit testing then decides
  // who receives it, which tapping a named view would not show.
  ASSERT_TRUE(UiDriver::tapAt(pic->convertPoint_toView(pic->bounds().center(), nullptr)));
  AppHarness::shared().advance(kit::ViewController::kPresentDuration);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  // The closed screen's view must also have left the window, not just its place as the presented
  // controller.
  EXPECT_EQ(screen->view()->window(), nullptr);
}

TEST_F(PictureScreen, OtherSubsystemsMakeItByNameFromItsInterfaceFile) {
  PicDetailViewController::registerClass();
  // The arguments follow the parts of the initializer's name in order; the empty value stands for
  // no bundle, as nullopt does in present().
  auto screen = kit::ClassRegistry::shared().createAs<PicDetailViewController>(
      "PicDetailViewController", "initWithNibName:bundle:", {kit::Value("PicDetailViewController"), kit::Value()});
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->nibName(), std::optional<std::string>("PicDetailViewController"));
  EXPECT_EQ(screen->view()->backgroundColor(), kit::Color::black());
  EXPECT_TRUE(screen->picImageView());
}

// ---- the zoomable picture view

struct Tapped : ImgScrollViewDelegate {
  // Stores which view reported, so a test can check both the sender and the number of reports.
  void tapImageViewTappedWithObject(ImgScrollView& view) override { taps.push_back(&view); }
  std::vector<ImgScrollView*> taps;
};

TEST(ImgScrollView, StartsClearAndUnzoomedWithAnAspectFillPicture) {
  auto view = ImgScrollView::initWithFrame({0, 0, 320, 480});
  EXPECT_FALSE(view->showsHorizontalScrollIndicator());
  EXPECT_FALSE(view->showsVerticalScrollIndicator());
  EXPECT_TRUE(view->bouncesZoom());
  EXPECT_EQ(view->backgroundColor(), kit::Color::clear());
  EXPECT_EQ(view->minimumZoomScale(), 1.0);
  EXPECT_EQ(view->imgView()->superview(), view.get());
  EXPECT_TRUE(view->imgView()->clipsToBounds());
  EXPECT_EQ(view->imgView()->contentMode(), kit::ContentMode::ScaleAspectFill);
  // Zooming scales the picture view, not the scroll view around it.
  EXPECT_EQ(view->viewForZoomingInScrollView(*view), view->imgView());
}

// The smaller of the two ratios between view and picture fits it whole, and the larger divided by
// the smaller is the zoom limit. At that limit the picture just covers the view in both
// directions.
TEST(ImgScrollView, FitsThePictureAndZoomsTillItFillsTheOtherDirection) {
  struct Case {
    int w, h;
    double maximum;
    Rect fitted;
  };
  // For 640 x 320 in 320 x 480 the ratios are 0.5 and 1.5. It is fitted to 320 x 160, starts at
  // (480 - 160) / 2 = 160 and may zoom to 1.5 / 0.5 = 3. For 100 x 100 they are 3.2 and 4.8, so a
  // small picture is enlarged to 320 x 320 and may zoom to 1.5.
  const std::vector<Case> cases = {
      {640, 320, 3, {0, 160, 320, 160}},
      {320, 960, 2, {80, 0, 160, 480}},
      {160, 240, 1, {0, 0, 320, 480}},  // the view's own proportions
      {100, 100, 1.5, {0, 80, 320, 320}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    auto view = ImgScrollView::initWithFrame({0, 0, 320, 480});
    // A rectangle unlike any fitted one, so it shows whether setImage has moved the picture.
    view->setContentWithFrame({10, 20, 30, 40});
    auto image = picture(c.w, c.h);
    view->setImage(image);
    EXPECT_EQ(view->imgView()->image(), image);
    EXPECT_EQ(view->imgSize(), kit::Size({double(c.w), double(c.h)}));
    EXPECT_DOUBLE_EQ(view->maximumZoomScale(), c.maximum);
    EXPECT_EQ(view->scaleOriginRect(), c.fitted);
    EXPECT_EQ(view->imgView()->frame(), Rect(10, 20, 30, 40));  // setImage does not move it
    // This call is what puts the picture on the fitted rectangle that setImage worked out
    // beforehand.
    view->setAnimationRect();
    EXPECT_EQ(view->imgView()->frame(), c.fitted);
  }
}

TEST(ImgScrollView, ANilPictureChangesNothing) {
  auto view = ImgScrollView::initWithFrame({0, 0, 320, 480});
  auto image = picture(640, 320);
  view->setImage(image);
  // A null picture keeps the earlier one together with its zoom limit, so the view never ends up
  // with a limit that does not match what it shows.
  view->setImage(nullptr);
  EXPECT_EQ(view->imgView()->image(), image);
  EXPECT_EQ(view->maximumZoomScale(), 3);
}

TEST(ImgScrollView, PinchesStopAtTheLimitsAndThePictureStaysCentred) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  auto view = ImgScrollView::initWithFrame({0, 0, 320, 480});
  window->addSubview(view);
  view->setImage(picture(640, 320));
  // Zooming multiplies the picture's current size, so it must stand on its fitted rectangle before
  // the pinches.
  view->setAnimationRect();

  ASSERT_TRUE(ScrollDriver::pinch(*view, 10));
  EXPECT_EQ(view->zoomScale(), 3);
  // Three times the fitted 320 x 160. The height now equals the view's 480, so no empty band is
  // left above or below.
  EXPECT_EQ(view->imgView()->frame(), Rect(0, 0, 960, 480));
  ASSERT_TRUE(ScrollDriver::pinch(*view, 0.01));
  EXPECT_EQ(view->zoomScale(), 1);

  // Wider than the view, not taller: centred across the content, and on
  // the view's middle the other way.
  view->setZoomScale(2);
  // Twice 320 x 160 is 640 x 320, and (480 - 320) / 2 = 80 puts it in the middle. The content
  // stays 320 high, without the empty bands.
  EXPECT_EQ(view->imgView()->frame(), Rect(0, 80, 640, 320));
  EXPECT_EQ(view->contentSize(), kit::Size({640, 320}));
}

TEST(ImgScrollView, RechangeReturnsToZoomOneAndTheStartingRectangle) {
  auto view = ImgScrollView::initWithFrame({0, 0, 320, 480});
  view->setContentWithFrame({0, 0, 50, 50});
  // The second call replaces the first, so the picture has to return to this rectangle and not to
  // the earlier one.
  view->setContentWithFrame({40, 300, 80, 60});
  view->setImage(picture(320, 960));
  view->setAnimationRect();
  // A 320 x 960 picture has a limit of exactly 2, so this is the largest zoom it accepts.
  view->setZoomScale(2);
  // Makes sure there is a zoom to undo; otherwise the check for scale 1 below would pass without
  // the reset doing anything.
  ASSERT_EQ(view->zoomScale(), 2);
  view->rechangeInitRdct();
  EXPECT_EQ(view->zoomScale(), 1);
  EXPECT_EQ(view->imgView()->frame(), Rect(40, 300, 80, 60));
  // The stored starting rectangle came through fitting and zooming unchanged, so a later return
  // would end in the same place.
  EXPECT_EQ(view->initRect(), Rect(40, 300, 80, 60));
}

TEST(ImgScrollView, ATouchEndingOnThePictureTellsTheDelegate) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  auto view = ImgScrollView::initWithFrame({0, 0, 320, 480});
  window->addSubview(view);
  view->setImage(picture(640, 320));
  view->setAnimationRect();
  auto delegate = std::make_shared<Tapped>();
  view->setI_delegate(delegate);
  // The tap goes to the middle of the view, which the fitted picture covers.
  ASSERT_TRUE(UiDriver::tap(view));
  // One touch gives one report, and it names the view that was touched.
  EXPECT_EQ(delegate->taps, std::vector<ImgScrollView*>{view.get()});
}

// ---- the table-header picture

TEST(TableHeaderPicture, OneLeftAlignedLabelPerTitle550PointsApart) {
  // The three parts differ from one another, so swapped channels would show in the comparison
  // below.
  const kit::Color colour = kit::Color::rgb255(0x33, 0x66, 0x99);
  auto header = UIImageViewZuAdditions::imageViewTableViewHeader_withTitle_withTitleColor("net-error.png",
                                                                                          {"姓名", "部门"}, colour);
  EXPECT_EQ(header->frame(), Rect(0, 0, 677, 42));
  EXPECT_TRUE(header->isUserInteractionEnabled());
  ASSERT_TRUE(header->image());
  // The expected size is read from the same named picture, so the test does not depend on its
  // measurements.
  EXPECT_EQ(header->image()->size(), kit::Image::imageNamed("net-error.png")->size());
  ASSERT_EQ(header->subviews().size(), 2u);
  // The first label starts at 30 and the next at 30 + 550 = 580.
  const std::vector<std::pair<std::string, double>> expected = {{"姓名", 30}, {"部门", 580}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Subviews are taken by position, which also checks that labels are added in the order of
    // their titles.
    auto label = std::dynamic_pointer_cast<kit::Label>(header->subviews()[i]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), expected[i].first);
    EXPECT_EQ(label->frame(), Rect(expected[i].second, 3, 185, 36));
    EXPECT_EQ(label->font(), kit::Font::systemFontOfSize(18));
    EXPECT_EQ(label->textColor(), colour);
    EXPECT_EQ(label->textAlignment(), kit::TextAlignment::Left);
    EXPECT_EQ(label->tag(), 0);
  }
  // An empty list of titles still gives the picture, just without labels.
  auto bare = UIImageViewZuAdditions::imageViewTableViewHeader_withTitle_withTitleColor("net-error.png", {}, colour);
  EXPECT_TRUE(bare->subviews().empty());
  EXPECT_TRUE(bare->image());
}

}  // namespace
