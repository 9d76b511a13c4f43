// The photo pager against pictures served by the loopback server: the
// pages kept around the visible one while paging, the fitted picture, the
// zoom limits, and the tap that closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ClassRegistry.h"
#include "foundation/Log.h"
#include "server/Server.h"
#include "shell/ScrollPhotoAlbum.h"
#include "shell/ZuViewController.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using kit::Rect;
using kit::testing::AppHarness;
using kit::testing::ScrollDriver;
using kit::testing::UiDriver;

// Every test gets its own picture server, window and root controller. The pager is presented on
// the root and loads its pictures over real HTTP from the loopback address.
class PhotoPager : public ::testing::Test {
 protected:
  void SetUp() override {
    // Picture n is (100 + 20 n) x 100, so each page's picture can be told apart.
    server.route("GET", "/pics/(\\d+)\\.png", [](const loopback::HttpRequest& request, loopback::RecordedRequest&) {
      // The number in the path sets both colour and width, so picture 1 is 120 x 100. The red part
      // is 40 n, which stays within 255 up to n = 6.
      const int n = std::stoi(request.captures.at(0));
      const auto bytes =
          kit::Image::imageWithColor(kit::Color::rgb255(40 * n, 90, 200), {100.0 + 20 * n, 100})->pngData();
      return loopback::Reply::text(std::string(bytes.begin(), bytes.end()), "image/png");
    });
    // The pattern above takes digits only, so this name needs its own route. The reply still
    // claims to be a PNG, which leaves the bytes themselves as the reason for failing.
    server.route("GET", "/pics/broken\\.png", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
      return loopback::Reply::text("not a picture", "image/png");
    });
    std::string error;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that did not start.
    ASSERT_TRUE(server.start(&error)) << error;

    window = std::make_shared<kit::Window>();
    root = kit::ViewController::make();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
  }
  // The path built here has to match the patterns routed in SetUp.
  std::string address(const std::string& name) const {
    return server.baseUrl(loopback::ListenerKind::Outer) + "/pics/" + name + ".png";
  }
  // Entry i is the address of picture i, so a page's index, its picture's number and the picture's
  // width all go together.
  kit::Value addresses(int count) const {
    kit::Value list = kit::Value::array();
    for (int i = 0; i < count; ++i) list.append(kit::Value(address(std::to_string(i))));
    return list;
  }
  // The list and the first address are set before presenting, so the pager knows both when it
  // builds its pages. There is no animation, which lets tests look at the result at once.
  std::shared_ptr<ZuViewController> open(kit::Value list, std::optional<std::string> first) {
    auto pager = kit::ViewController::make<ZuViewController>();
    pager->setImagesUrlArray(std::move(list));
    pager->setImageURL(std::move(first));
    root->presentViewController_animated_completion(pager, false);
    return pager;
  }
  // Which slots hold a page, as a string of 0s and 1s.
  static std::string kept(const ZuViewController& pager) {
    std::string out;
    for (const auto& page : pager.photoSlots()) out += page ? '1' : '0';
    return out;
  }

  // Members are destroyed in reverse order, so the server, declared first, outlives the window and
  // the root controller.
  loopback::Server server;
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::ViewController> root;
};

// Five pages of 320 points make the content 1600 wide, and picture 2 starts at 2 x 320 = 640.
// Slots 1 to 3 hold pages while 0 and 4 stay empty.
TEST_F(PhotoPager, OpensAtTheFirstPictureWithItsNeighboursOnly) {
  auto pager = open(addresses(5), address("2"));
  const auto& scroll = *pager->scrollView();
  EXPECT_EQ(scroll.frame(), Rect(0, 0, 320, 568));
  EXPECT_TRUE(scroll.isPagingEnabled());
  EXPECT_EQ(scroll.backgroundColor(), kit::Color::black());
  EXPECT_EQ(scroll.contentSize(), kit::Size({1600, 568}));
  EXPECT_EQ(scroll.contentOffset(), kit::Point({640, 0}));
  EXPECT_EQ(kept(*pager), "01110");
  for (int i = 1; i <= 3; ++i) {
    const auto& page = *pager->photoSlots()[i];
    EXPECT_EQ(page.superview(), pager->scrollView().get());
    // A page stands at its index times the page width, even when its neighbours have not been
    // made.
    EXPECT_EQ(page.frame(), Rect(320.0 * i, 0, 320, 568));
    EXPECT_EQ(page.imageUrl(), std::optional<std::string>(address(std::to_string(i))));
    EXPECT_EQ(page.minimumZoomScale(), 1);
    EXPECT_EQ(page.maximumZoomScale(), 3.5);
    EXPECT_EQ(page.imageView()->contentMode(), kit::ContentMode::ScaleAspectFill);
    EXPECT_TRUE(page.imageView()->clipsToBounds());
  }
}

TEST_F(PhotoPager, EachPageShowsItsOwnPictureFittedWhole) {
  auto pager = open(addresses(3), address("0"));
  EXPECT_EQ(kept(*pager), "110");
  // This is the page beside the visible one, so the test also shows that a neighbour loads its
  // picture before anyone pages to it.
  auto& page = *pager->photoSlots()[1];
  // Pictures arrive through the run loop some time after the page is made, so the test pumps until
  // this one is there.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return page.imageView()->image() != nullptr; }));
  EXPECT_EQ(page.imageView()->image()->size(), kit::Size({120, 100}));
  // 120 x 100 fitted into 320 x 568: the full width, centred.
  const Rect fitted = page.imageView()->frame();
  EXPECT_EQ(fitted.width(), 320);
  // The width decides the scale, 320 / 120, which gives a height of about 266.7. Scaling to the
  // height instead would make the picture about 682 wide and cut it off.
  EXPECT_NEAR(fitted.height(), 320.0 * 100 / 120, 1e-9);
  EXPECT_NEAR(fitted.midY(), 284, 1e-9);
}

TEST_F(PhotoPager, PagingKeepsThePagesBesideTheVisibleOneAndDropsThoseTwoAway) {
  auto pager = open(addresses(5), address("1"));
  auto& scroll = *pager->scrollView();
  EXPECT_EQ(kept(*pager), "11100");
  // Holding the page here keeps it alive after its slot is emptied, so that its superview can
  // still be checked.
  auto firstPage = pager->photoSlots()[0];

  ASSERT_TRUE(ScrollDriver::scrollBy(scroll, {320, 0}));
  EXPECT_EQ(scroll.contentOffset(), kit::Point({640, 0}));
  EXPECT_EQ(kept(*pager), "01110");
  EXPECT_EQ(firstPage->superview(), nullptr);

  ASSERT_TRUE(ScrollDriver::scrollBy(scroll, {320, 0}));
  // Two more pages lead to the last one, at 4 x 320 = 1280, which has a neighbour on one side
  // only.
  ASSERT_TRUE(ScrollDriver::scrollBy(scroll, {320, 0}));
  EXPECT_EQ(scroll.contentOffset(), kit::Point({1280, 0}));
  EXPECT_EQ(kept(*pager), "00011");

  ASSERT_TRUE(ScrollDriver::scrollBy(scroll, {-320, 0}));
  // Going back to page 3 makes page 2 again, although it was dropped on the way out.
  EXPECT_EQ(kept(*pager), "00111");
  // The scroll view holds just the three kept pages, so dropped ones left the screen as well as
  // their slots.
  EXPECT_EQ(scroll.subviews().size(), 3u);
}

TEST_F(PhotoPager, APageZoomsBetweenOneAndThreeAndAHalfTimes) {
  auto pager = open(addresses(2), address("1"));
  auto& page = *pager->photoSlots()[1];
  // The frames checked below come from fitting the picture, so it has to be there before the
  // pinch.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return page.imageView()->image() != nullptr; }));
  // The pinch asks for ten times and is held at 3.5. The fitted picture, about 266.7 high, then
  // measures about 933 against the page's 568.
  ASSERT_TRUE(ScrollDriver::pinch(page, 10));
  EXPECT_EQ(page.zoomScale(), 3.5);
  // Larger than the page both ways now: the picture spans the content.
  EXPECT_EQ(page.imageView()->frame().origin, kit::Point({0, 0}));
  ASSERT_TRUE(ScrollDriver::pinch(page, 0.01));
  EXPECT_EQ(page.zoomScale(), 1);
  // Back at scale 1 the picture is shorter than the page again and returns to the middle, 568 / 2.
  EXPECT_NEAR(page.imageView()->frame().midY(), 284, 1e-9);
}

TEST_F(PhotoPager, ATapOnAPageClosesThePager) {
  auto pager = open(addresses(3), address("1"));
  ASSERT_EQ(root->presentedViewController(), pager);
  ASSERT_TRUE(UiDriver::tap(pager->photoSlots()[1]));
  // Closing may run as a transition, so the clock is moved past its length before the root is
  // asked what it presents.
  AppHarness::shared().advance(kit::ViewController::kPresentDuration);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PhotoPager, AnUnknownFirstAddressOpensAtTheStartAndNonTextEntriesStayEmpty) {
  // The second entry is a number. It still gets a page, so later indices would not shift, but that
  // page has no address.
  kit::Value list = kit::Value::array({kit::Value(address("0")), kit::Value(42)});
  auto pager = open(list, std::string("http://elsewhere/x.png"));
  EXPECT_EQ(pager->scrollView()->contentOffset(), kit::Point({0, 0}));
  EXPECT_EQ(kept(*pager), "11");
  EXPECT_EQ(pager->photoSlots()[1]->imageUrl(), std::nullopt);
}

TEST_F(PhotoPager, BytesThatAreNoPictureLeaveThePageEmpty) {
  std::vector<std::string> warnings;
  // A missing resource fails the test at once, while warnings about photos are collected as the
  // sign that the bad bytes were handled.
  kit::Log::setSink([&](kit::Log::Level level, std::string_view category, std::string_view message) {
    if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
    if (level == kit::Log::Level::Warning && category == "photos") warnings.emplace_back(message);
  });
  auto pager = open(kit::Value::array({kit::Value(address("broken"))}), address("broken"));
  // The image is null before the reply arrives too, so checking it straight away would prove
  // nothing. The warning tells that decoding was tried.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(pager->photoSlots()[0]->imageView()->image(), nullptr);
  kit::Log::setSink(nullptr);
}

TEST_F(PhotoPager, OtherScreensOpenItByNameWithTheTwoKeys) {
  // The class must be registered before the registry can make it from its name.
  ZuViewController::registerClass();
  auto pager = kit::ClassRegistry::shared().createAs<ZuViewController>("ZuViewController");
  ASSERT_TRUE(pager);
  // Here the first address is set before the list, the reverse of open(), and the pager still
  // starts at the right page.
  EXPECT_TRUE(pager->setValue_forKey(kit::Value(address("1")), "imageURL"));
  EXPECT_TRUE(pager->setValue_forKey(addresses(3), "imagesUrlArray"));
  root->presentViewController_animated_completion(pager, false);
  EXPECT_EQ(pager->scrollView()->contentOffset(), kit::Point({320, 0}));
  // With three pictures and the middle one visible, every page is within one step and so is kept.
  EXPECT_EQ(kept(*pager), "111");
}

}  // namespace
