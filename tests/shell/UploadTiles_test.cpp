// The two upload tiles: their layout, the picture that follows the slot's
// state, the tap that follows the tile's own copy of it, and deleting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/UploadingImageMode.h"
#include "shell/DelImageDelegate.h"
#include "shell/LHaveDelImageView.h"
#include "shell/LShowImageView.h"
#include "testing/UiDriver.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Window.h"

namespace {

using kit::Point;
using kit::Rect;
using kit::testing::UiDriver;

// The strip the tiles report to, as the leave form's and the feedback
// uploader's strips are.
struct Strip : DelImageDelegate {
  // One report from a tile. The tile is kept as a bare pointer for identity: it is compared but
  // not dereferenced, and it does not keep the tile alive.
  struct Call {
    std::string what;
    kit::View* tile;
    bool operator==(const Call&) const = default;
    // Lets the test framework print a call by its kind. Two calls that differ in their tile alone
    // therefore print the same words in a failure.
    friend std::ostream& operator<<(std::ostream& out, const Call& call) { return out << call.what; }
  };
  void delImageDelegate(const std::shared_ptr<kit::View>& tile) override { calls.push_back({"delete", tile.get()}); }
  void fangDaAction(const std::shared_ptr<kit::View>& tile) override { calls.push_back({"enlarge", tile.get()}); }
  void uploadingRequestAgin(const std::shared_ptr<kit::View>& tile) override { calls.push_back({"retry", tile.get()}); }
  std::vector<Call> calls;
};

// The numbers and colour of one tile kind, read by the typed tests through T. DelTile has to offer
// the same member names, as would a further variant.
struct ShowTile {
  using Tile = LShowImageView;
  static inline const Rect kFrame{10, 0, 100, 100};
  // Centred in the tile: 15 + 70 + 15 = 100.
  static inline const Rect kPhoto{15, 15, 70, 70};
  // Given in the tile's coordinates: it rises 5 points above the tile and covers the photo's top
  // right corner.
  static inline const Rect kZone{66, -5, 30, 30};
  // Given in the zone's coordinates, so within the tile the badge begins at (66 + 11, -5 + 10) =
  // (77, 5).
  static inline const Rect kBadge{11, 10, 19, 19};
  static kit::Color photoColour() { return kit::Color::greenColor(); }
  static constexpr bool kWholeTileTaps = false;
};

struct DelTile {
  using Tile = LHaveDelImageView;
  static inline const Rect kFrame{25, 0, 70, 70};
  // Runs past the 70-point tile, to 80 across and 90 down. Touch points therefore have to be
  // clipped to the tile's frame.
  static inline const Rect kPhoto{10, 20, 70, 70};
  static inline const Rect kZone{50, 0, 40, 40};
  static inline const Rect kBadge{20, 0, 19, 19};
  static kit::Color photoColour() { return kit::Color::redColor(); }
  // Here the tap recogniser sits on the tile itself and not on the photo.
  static constexpr bool kWholeTileTaps = true;
};

template <class T>
class UploadTiles : public ::testing::Test {
 protected:
  using Tile = typename T::Tile;

  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
    strip = std::make_shared<kit::View>(Rect(0, 200, 320, 120));
    window->addSubview(strip);
    listener = std::make_shared<Strip>();
  }

  // The tile takes its state from the slot while being built. The delegate comes afterwards and
  // has to be set before a tap can be reported.
  std::shared_ptr<Tile> tileFor(const UploadingImageMode& slot) {
    auto tile = Tile::initWithFrame_withMode(T::kFrame, slot);
    tile->setDelegate(listener);
    strip->addSubview(tile);
    return tile;
  }
  // A point in the tile's own coordinates, tapped on the screen.
  bool tapTileAt(const std::shared_ptr<Tile>& tile, Point p) {
    // A null target view means window coordinates. For the large tile at x 10 in a strip at y 200,
    // the point (5, 95) becomes (15, 295).
    return UiDriver::tapAt(tile->convertPoint_toView(p, nullptr));
  }
  // On the photo, inside the tile (the small tile's photo hangs below it)
  // and away from the delete zone.
  bool tapPhoto(const std::shared_ptr<Tile>& tile) {
    // Large tile: min(85, 100) = 85, so the tap lands at (30, 70). Small tile: min(90, 70) = 70,
    // so it lands at (25, 55). Both lie left of their delete zones, which begin at 66 and 50.
    const double bottom = std::min(T::kPhoto.maxY(), T::kFrame.height());
    return tapTileAt(tile, {T::kPhoto.x() + 15, bottom - 15});
  }
  // Expects exactly one call from this very tile, so a missing, doubled or misdirected report
  // fails.
  std::vector<Strip::Call> only(const std::string& what, const std::shared_ptr<Tile>& tile) {
    return {{what, tile.get()}};
  }

  std::shared_ptr<kit::Image> photo = kit::Image::imageWithColor(kit::Color::blueColor(), {640, 480});
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> strip;
  std::shared_ptr<Strip> listener;
};

using Variants = ::testing::Types<ShowTile, DelTile>;
// Runs each TYPED_TEST below once per variant. The fixture is a template, which is why its members
// are reached through this->.
TYPED_TEST_SUITE(UploadTiles, Variants);

TYPED_TEST(UploadTiles, BuildsThePhotoThenTheDeleteZoneWithItsBadge) {
  UploadingImageMode slot(this->photo);
  auto tile = this->tileFor(slot);
  EXPECT_EQ(tile->frame(), TypeParam::kFrame);
  // The subviews are indexed below, so their number has to be certain first. Their order matters
  // as well: the later one lies in front, which lets the zone take touches before the photo.
  ASSERT_EQ(tile->subviews().size(), 2u);
  EXPECT_EQ(tile->subviews()[0], tile->showImageV());
  // This local hides the fixture's member of the same name, so this->photo below still means the
  // picture that went into the slot.
  const auto& photo = *tile->showImageV();
  EXPECT_EQ(photo.frame(), TypeParam::kPhoto);
  EXPECT_EQ(photo.backgroundColor(), TypeParam::photoColour());
  EXPECT_EQ(photo.contentMode(), kit::ContentMode::ScaleToFill);
  EXPECT_EQ(photo.image(), this->photo);

  auto zone = tile->subviews()[1];
  EXPECT_EQ(zone->frame(), TypeParam::kZone);
  EXPECT_EQ(zone->backgroundColor(), kit::Color::clear());
  EXPECT_TRUE(zone->isUserInteractionEnabled());
  EXPECT_EQ(zone->gestureRecognizers().size(), 1u);
  ASSERT_EQ(zone->subviews().size(), 1u);
  // Subviews come back as plain views. The cast gives null for anything but an image view, and the
  // next line stops on that.
  auto badge = std::dynamic_pointer_cast<kit::ImageView>(zone->subviews()[0]);
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->frame(), TypeParam::kBadge);
  EXPECT_EQ(badge->image(), kit::Image::imageNamed("uploadingImageDel"));

  // The photo tap sits on the photo, or on the whole tile.
  kit::View& receiver = TypeParam::kWholeTileTaps ? static_cast<kit::View&>(*tile) : *tile->showImageV();
  // The casts give both branches one type, so the conditional yields a reference to the view
  // itself. One recogniser on the receiver and none on the other view means that a tap is reported
  // once.
  kit::View& other = TypeParam::kWholeTileTaps ? static_cast<kit::View&>(*tile->showImageV()) : *tile;
  EXPECT_EQ(receiver.gestureRecognizers().size(), 1u);
  EXPECT_TRUE(receiver.isUserInteractionEnabled());
  EXPECT_TRUE(other.gestureRecognizers().empty());
}

TYPED_TEST(UploadTiles, ThePictureFollowsTheSlotAndATapAsksWhatItsStateNeeds) {
  struct Case {
    std::optional<std::string> state;
    bool showsFailure;
    std::string tapAsks;
  };
  // An unset state counts as not failed: it behaves like "1". Of the three cases, "0" alone swaps
  // the picture and turns the tap into a retry.
  const std::vector<Case> cases = {
      {std::nullopt, false, "enlarge"},
      {std::string("1"), false, "enlarge"},
      {std::string("0"), true, "retry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state.value_or("unset"));
    UploadingImageMode slot(this->photo);
    slot.setSuccessRequestIndex(c.state);
    auto tile = this->tileFor(slot);
    EXPECT_EQ(tile->upSuccessIndex(), c.state);
    // Compares pointers, so it also relies on imageNamed handing back the same object for the same
    // name.
    EXPECT_EQ(tile->showImageV()->image(), c.showsFailure ? kit::Image::imageNamed("uploadingImageFail") : this->photo);
    // The listener is shared by the three rounds, so calls from the round before have to go first.
    this->listener->calls.clear();
    ASSERT_TRUE(this->tapPhoto(tile));
    EXPECT_EQ(this->listener->calls, this->only(c.tapAsks, tile));
    // The next round places its tile at the same frame, so the old one is taken out of the strip.
    tile->removeFromSuperview();
  }
}

TYPED_TEST(UploadTiles, AfterTheStripRecordsSuccessTheTileShowsThePhotoAndEnlarges) {
  UploadingImageMode slot(this->photo);
  slot.setSuccessRequestIndex(std::string("0"));
  auto tile = this->tileFor(slot);
  ASSERT_TRUE(this->tapPhoto(tile));
  EXPECT_EQ(this->listener->calls, this->only("retry", tile));

  // What the strip does when the new upload is accepted.
  slot.setSuccessRequestIndex(std::string("1"));
  slot.setURL(std::string("http://files.example/a.jpg"));
  // Two steps are needed: this one changes the tile's own copy, which decides what a tap asks for,
  // and setTheImage redraws the picture from the slot. Leaving out the first would show the photo
  // but still ask for a retry.
  tile->setUpSuccessIndex(std::string("1"));
  tile->setTheImage(slot);
  EXPECT_EQ(tile->showImageV()->image(), this->photo);
  this->listener->calls.clear();
  ASSERT_TRUE(this->tapPhoto(tile));
  EXPECT_EQ(this->listener->calls, this->only("enlarge", tile));
}

TYPED_TEST(UploadTiles, ThePictureFollowsTheSlotButTheTapFollowsTheTile) {
  UploadingImageMode slot(this->photo);
  slot.setSuccessRequestIndex(std::string("0"));
  auto tile = this->tileFor(slot);
  // The slot alone changes; the tile still holds the "0" it took when it was built. setTheImage
  // must leave that copy as it is, so the photo appears while the tap still retries.
  slot.setSuccessRequestIndex(std::string("1"));
  tile->setTheImage(slot);
  EXPECT_EQ(tile->upSuccessIndex(), std::optional<std::string>("0"));
  EXPECT_EQ(tile->showImageV()->image(), this->photo);
  ASSERT_TRUE(this->tapPhoto(tile));
  EXPECT_EQ(this->listener->calls, this->only("retry", tile));
}

TYPED_TEST(UploadTiles, TheDeleteZoneWinsWhereItCoversThePhoto) {
  UploadingImageMode slot(this->photo);
  auto tile = this->tileFor(slot);
  // Inside both the zone and the photo, and inside the tile.
  const Rect overlap = TypeParam::kZone.intersection(TypeParam::kPhoto).intersection({{0, 0}, TypeParam::kFrame.size});
  // The large tile gives (66, 15, 19, 10) with its centre at (75.5, 20), the small one (50, 20,
  // 20, 20) with its centre at (60, 30). An empty overlap would make the tap below prove nothing.
  ASSERT_FALSE(overlap.isEmpty());
  ASSERT_TRUE(this->tapTileAt(tile, overlap.center()));
  EXPECT_EQ(this->listener->calls, this->only("delete", tile));
}

TYPED_TEST(UploadTiles, OnlyTheWholeTileVariantTakesTapsBesideThePhoto) {
  UploadingImageMode slot(this->photo);
  auto tile = this->tileFor(slot);
  // Lands at (5, 95) or (5, 65), left of the photo in both variants. The tap has to reach the
  // screen even where no one reports it.
  ASSERT_TRUE(this->tapTileAt(tile, {5, TypeParam::kFrame.height() - 5}));
  if (TypeParam::kWholeTileTaps)
    EXPECT_EQ(this->listener->calls, this->only("enlarge", tile));
  else
    EXPECT_TRUE(this->listener->calls.empty());
}

// A plain test with its own window: the tile hangs directly in the window, with no strip between
// them.
TEST(UploadTiles, ATapOnTheBadgeOfTheLargeTileDeletes) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  auto listener = std::make_shared<Strip>();
  UploadingImageMode slot(kit::Image::imageWithColor(kit::Color::blueColor(), {70, 70}));
  auto tile = LShowImageView::initWithFrame_withMode({10, 100, 100, 100}, slot);
  tile->setDelegate(listener);
  window->addSubview(tile);
  // Index 1 is the delete zone and index 0 its badge, the order in which the tile builds them.
  auto badge = tile->subviews()[1]->subviews()[0];
  // The badge takes no touches itself: the zone under it gets the tap.
  ASSERT_TRUE(UiDriver::tapAt(badge->convertPoint_toView(badge->bounds().center(), nullptr)));
  EXPECT_EQ(listener->calls, (std::vector<Strip::Call>{{"delete", tile.get()}}));
}

}  // namespace
