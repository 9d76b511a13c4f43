// The skin chooser: a choice changes every bar at once (the bars of all
// tabs, the tab bar's tint, the home header once shown) and outlives a
// restart; the chooser opens on the skin in force, chosen by sex until the
// user picks one.
#include "tests/profile/SettingsTestSupport.h"

#include "home/KTLONewHomeViewController.h"
#include "profile/ChangeSkinViewController.h"
#include "profile/SkinCell.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/TabBar.h"

namespace {

using namespace settingstest;

// A picture's middle pixel: each skin's pictures are drawn in its own colours.
kit::Color middleOf(const std::shared_ptr<kit::Image>& image) {
  // A missing picture reads as clear, so a comparison with a drawn colour fails with a message
  // instead of dereferencing null.
  if (!image) return kit::Color::clear();
  // Integer division picks the pixel: a 40 by 30 picture is read at (20, 15).
  return image->colorAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
}

// The skin is an index into kSkinNames, used unchecked; the tests pass 0 to 3. It reads the
// picture from the skin's own set, which gives the expected colour for the bars.
kit::Color skinPicture(const char* name, std::size_t skin) {
  return middleOf(PublicMethods::imageWithImageName_fromePath(name, PublicMethods::kSkinNames[skin]));
}

class Skins : public SettingsApp {
 protected:
  // Each skin is a section of its own with a single row used, so the skin's number goes in as the
  // section and the row stays 0. cellOf() addresses the cells the same way.
  void choose(ChangeSkinViewController& chooser, long index) {
    ASSERT_TRUE(Ui::selectRow(*chooser.skinTab(), index, 0));
    harness().advance(0.5);
  }
  std::shared_ptr<SkinCell> cellOf(ChangeSkinViewController& chooser, long index) {
    return std::dynamic_pointer_cast<SkinCell>(
        chooser.skinTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(0, index)));
  }
  // Every bar of the app shows the skin.
  void expectEveryBarIn(std::size_t skin) {
    const kit::Color bar = skinPicture("na_background@2x", skin);
    for (std::size_t tab = 0; tab < 4; ++tab)
      EXPECT_EQ(middleOf(navAt(tab)->navigationBar()->backgroundImageForBarMetrics(kit::BarMetrics::Default)), bar)
          << "the bar of tab " << tab << " in skin " << skin;
    // The appearance object is the template for bars made later, so it is checked apart from the
    // four bars that already exist.
    EXPECT_EQ(middleOf(kit::NavigationBar::appearance().backgroundImages[kit::BarMetrics::Default]), bar)
        << "new bars, skin " << skin;
    // The tint comes from kSkinColors at the same index as the name in kSkinNames; the two tables
    // have to keep the same order.
    EXPECT_EQ(app->tabVC()->tabBar()->selectedImageTintColor(),
              std::optional<kit::Color>(PublicMethods::hexStringToColor(PublicMethods::kSkinColors[skin])));
    // The home page takes its header as it appears.
    app->tabVC()->setSelectedIndex(0);
    harness().advance(1);
    auto home = std::dynamic_pointer_cast<KTLONewHomeViewController>(app->KTLoNewHomeVC());
    ASSERT_TRUE(home && home->headerBackground());
    EXPECT_EQ(middleOf(home->headerBackground()->image()), skinPicture("home@2x", skin)) << "skin " << skin;
    // Goes back to the me tab, where the chooser is still pushed, so the next choice is made on a
    // screen that is showing.
    app->tabVC()->setSelectedIndex(3);
    harness().advance(1);
  }
};

TEST_F(Skins, EachChoiceIsStoredAndSeenOnEveryBar) {
  auto chooser = openOnMeTab<ChangeSkinViewController>();
  ASSERT_EQ(chooser->selectFlag(), 0) << "no sex and no choice: the classic skin";
  // Skin 0 is in force at the start, so it comes last: tapping the marked skin stores nothing, and
  // the checks on the stored keys would fail if the round began with it.
  for (long skin : {1, 2, 3, 0}) {
    choose(*chooser, skin);
    EXPECT_EQ(chooser->selectFlag(), skin);
    EXPECT_EQ(defaults().stringForKey("skinType1"), std::optional<std::string>(std::to_string(skin)));
    // The value is simply the key's own name. What counts is that the key exists, which records
    // that the user has chosen; the last test relies on its absence.
    EXPECT_EQ(defaults().stringForKey("sexIndex"), std::optional<std::string>("sexIndex"));
    EXPECT_EQ(PublicMethods::setSkin(), PublicMethods::kSkinNames[static_cast<std::size_t>(skin)]);
    auto chosen = cellOf(*chooser, skin);
    ASSERT_TRUE(chosen && chosen->arrowImg());
    EXPECT_FALSE(chosen->arrowImg()->isHidden()) << "the tick marks skin " << skin;
    for (long other = 0; other < 4; ++other)
      if (other != skin) {
        auto cell = cellOf(*chooser, other);
        // A cell may have no tick view yet or a hidden one; both count as unmarked.
        EXPECT_TRUE(!cell->arrowImg() || cell->arrowImg()->isHidden()) << "skin " << other << " is not marked";
      }
    expectEveryBarIn(static_cast<std::size_t>(skin));
  }
}

TEST_F(Skins, AChoiceOutlivesARestart) {
  auto chooser = openOnMeTab<ChangeSkinViewController>();
  choose(*chooser, 3);
  leaveMeTabScreen();

  // What the next start reads: the defaults as stored on disk and the skin
  // file, the tabs made anew, each tab's bar set as its screen appears.
  kit::UserDefaults::resetStandardUserDefaultsForTesting();
  // The appearance object and the tint live on in this process, where a real restart would lose
  // them. Clearing both ensures that the looks found below were set by the new start and not left
  // by the choice.
  kit::NavigationBar::appearance().backgroundImages.clear();
  app->tabVC()->tabBar()->setSelectedImageTintColor(std::nullopt);
  app->showTabView();
  harness().advance(2);
  // showTabView() builds new tabs, so the controller is fetched again from here on and no pointer
  // from before the restart is used.
  ASSERT_TRUE(app->tabVC());
  EXPECT_EQ(PublicMethods::setSkin(), "liuGuangYiCai");
  EXPECT_EQ(middleOf(PublicMethods::originalNaBar()), skinPicture("na_background@2x", 3)) << "the start's bar look";
  EXPECT_EQ(app->tabVC()->tabBar()->selectedImageTintColor(),
            std::optional<kit::Color>(PublicMethods::hexStringToColor("#FF67A4")));
  // A bar gets its picture when its screen appears, so each tab is selected before its bar is
  // read. Visiting tab 0 also gives the home page its header for the check after the loop.
  for (std::size_t tab : {0, 1, 3}) {
    app->tabVC()->setSelectedIndex(tab);
    harness().advance(1);
    EXPECT_EQ(middleOf(navAt(tab)->navigationBar()->backgroundImageForBarMetrics(kit::BarMetrics::Default)),
              skinPicture("na_background@2x", 3))
        << "tab " << tab;
  }
  auto home = std::dynamic_pointer_cast<KTLONewHomeViewController>(app->KTLoNewHomeVC());
  ASSERT_TRUE(home && home->headerBackground());
  EXPECT_EQ(middleOf(home->headerBackground()->image()), skinPicture("home@2x", 3));
  // A chooser that is only made, never pushed, already knows the stored skin.
  EXPECT_EQ(kit::ViewController::make<ChangeSkinViewController>()->selectFlag(), 3);
}

TEST_F(Skins, BeforeAnyChoiceTheSkinFollowsTheSexAndTappingItAgainWritesNothing) {
  // Has to be stored before the chooser is made, as the chooser opens on the skin that follows
  // from it.
  defaults().setObject_forKey(kit::Value("女"), "sex");
  auto chooser = openOnMeTab<ChangeSkinViewController>();
  ASSERT_EQ(chooser->selectFlag(), 3) << "粉色回忆 for a woman";
  EXPECT_EQ(Ui::textOf(*cellOf(*chooser, 3)->nameL()), "粉色回忆");
  // Taken as it stands, set or unset, and compared after the tap, so the test does not depend on a
  // particular starting value.
  const auto storedType = defaults().stringForKey("skinType1");
  // Black is a tint no skin check here expects. Without it the right tint could simply be left
  // over, and the last check would pass even if the tap did nothing.
  app->tabVC()->tabBar()->setSelectedImageTintColor(kit::Color::black());
  choose(*chooser, 3);
  EXPECT_FALSE(defaults().hasObjectForKey("sexIndex")) << "the marked skin again stores nothing";
  EXPECT_EQ(defaults().stringForKey("skinType1"), storedType);
  EXPECT_EQ(app->tabVC()->tabBar()->selectedImageTintColor(),
            std::optional<kit::Color>(PublicMethods::hexStringToColor("#FF67A4")))
      << "but the tint is put back";
}

}  // namespace
