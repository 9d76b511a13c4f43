// Skins kept in Documents/imageContent/imagePath.plist and the user
// defaults, their shipped pictures and colours, and the custom top bar.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/PropertyList.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "shell/AppDelegate.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/View.h"
#include "ui/ViewController.h"
#include "server/Server.h"
#include "tests/support/LaunchedApp.h"

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
// The path is spelled out here instead of being asked of PublicMethods, so the tests read and
// damage the file at the place where it must lie on disk.
std::filesystem::path skinFile() { return kit::Sandbox::documents() / "imageContent" / "imagePath.plist"; }

// The accent colours of the skins, by index, as 8-bit components.
const kit::Image::RGBA kAccent[] = {{0xE4, 0x39, 0x3C, 255}, {0x34, 0x58, 0x97, 255}, {0x15, 0x9B, 0xE6, 255},
                                    {0xFF, 0x67, 0xA4, 255}};

// Nothing here sets "sexIndex", so the test needs user defaults in which that key is absent. The
// skin file written before the loop names skin 1, an index that no row expects, so a passing row
// also shows that the file was ignored.
TEST(PublicMethodsSkin, WithoutAChosenSkinTheSkinFollowsTheSexEveryTime) {
  struct Case {
    std::optional<std::string> sex;
    const char* skin;
    const char* skinType;
    std::size_t index;
  };
  // Two texts lead to a skin of their own. An unrecognised text and a missing value both end at
  // "default", index 0. The expected "skinType1" is the index written as text, so index 2 goes
  // with "2".
  const Case cases[] = {{"男", "tianKongZhiCheng", "2", 2},
                        {"女", "liuGuangYiCai", "3", 3},
                        {"未知", "default", "0", 0},
                        {std::nullopt, "default", "0", 0}};
  // Even a skin file does not count until "sexIndex" is set.
  ASSERT_TRUE(PublicMethods::writeToDocment(kit::Value::dictionary({{"imagePath1", "lanSeZhongXiaYe"}})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    // The nil value of the last row has to replace the sex stored by the row before it, or that
    // older text would still decide the skin.
    defaults().setObject_forKey(c.sex ? kit::Value(*c.sex) : kit::Value(), "sex");
    // "9" matches no row. The later check on "skinType1" can therefore pass only if setSkin()
    // writes the key again in this round.
    defaults().setObject_forKey(kit::Value("9"), "skinType1");
    EXPECT_EQ(PublicMethods::setSkin(), c.skin);
    EXPECT_EQ(defaults().stringForKey("skinType1"), c.skinType);
    EXPECT_EQ(PublicMethods::indexFromeImagePathArray(), c.index);
  }
}

// The stored sex would give "tianKongZhiCheng" if it still counted. Getting "default" below shows
// that once "sexIndex" is set the sex is no longer asked, even while no skin file exists.
TEST(PublicMethodsSkin, AChosenSkinIsReadFromTheSkinFile) {
  defaults().setObject_forKey(kit::Value("1"), "sexIndex");
  defaults().setObject_forKey(kit::Value("男"), "sex");
  // No file, then a file without "imagePath1": the default skin.
  EXPECT_EQ(PublicMethods::setSkin(), "default");
  EXPECT_EQ(PublicMethods::readFrameDocment(), kit::Value());
  // The "other" entry is there for the check further down: choosing a skin must change
  // "imagePath1" and leave the remaining entries of the dictionary in place.
  ASSERT_TRUE(PublicMethods::writeToDocment(kit::Value::dictionary({{"other", "kept"}})));
  EXPECT_EQ(PublicMethods::setSkin(), "default");
  // The two readers differ when "imagePath1" is missing: setSkin() falls back to "default", while
  // setFilePath() reports that there is no name.
  EXPECT_EQ(PublicMethods::setFilePath(), std::nullopt);

  PublicMethods::setPathOfImage(1);
  EXPECT_EQ(PublicMethods::setSkin(), "lanSeZhongXiaYe");
  EXPECT_EQ(PublicMethods::setFilePath(), "lanSeZhongXiaYe");
  // Reading the file directly shows that the choice reached the disk and is not merely remembered
  // by PublicMethods.
  const kit::Value onDisk = kit::PropertyList::readFile(skinFile());
  EXPECT_EQ(onDisk["imagePath1"].asString(), "lanSeZhongXiaYe");
  EXPECT_EQ(onDisk["other"].asString(), "kept");

  // Valid indexes run from 0 to 3. An index past the end leaves the stored choice alone; it does
  // not fall back to "default" and does not clear the entry.
  PublicMethods::setPathOfImage(4);  // no such skin
  EXPECT_EQ(PublicMethods::setSkin(), "lanSeZhongXiaYe");
}

TEST(PublicMethodsSkin, AnUnknownOrUnreadableSkinHasNoIndexOrColour) {
  defaults().setObject_forKey(kit::Value("1"), "sexIndex");
  // The name is stored without being checked against the known skins. The mismatch shows up at
  // lookup: the index becomes kSkinNotFound and the colour is absent, so callers have to test both
  // before use.
  ASSERT_TRUE(PublicMethods::writeToDocment(kit::Value::dictionary({{"imagePath1", "noSuchSkin"}})));
  EXPECT_EQ(PublicMethods::indexFromeImagePathArray(), PublicMethods::kSkinNotFound);
  EXPECT_EQ(PublicMethods::getSkinColor(), std::nullopt);

  // The write above has already made the folder, which a file stream would not do. The temporary
  // stream closes at the end of this statement, so the text is on disk before the next line reads
  // it.
  std::ofstream(skinFile(), std::ios::trunc) << "not a property list";
  EXPECT_EQ(PublicMethods::readFrameDocment(), kit::Value());
  EXPECT_EQ(PublicMethods::setSkin(), "default");
  // Choosing a skin replaces the unreadable file.
  PublicMethods::setPathOfImage(3);
  EXPECT_EQ(PublicMethods::setSkin(), "liuGuangYiCai");
}

// The index is the link between the parts: setPathOfImage() stores the name for it, and the colour
// and the three pictures are then found from the stored name. A new skin needs an entry in kAccent
// as well, because the loop runs up to kSkinCount and reads kAccent at each index.
TEST(PublicMethodsSkin, ASkinChangeSwapsColourAndEveryPicture) {
  defaults().setObject_forKey(kit::Value("1"), "sexIndex");
  std::vector<std::string> barSources;
  for (std::size_t index = 0; index < PublicMethods::kSkinCount; ++index) {
    SCOPED_TRACE(PublicMethods::kSkinNames[index]);
    PublicMethods::setPathOfImage(index);
    EXPECT_EQ(PublicMethods::indexFromeImagePathArray(), index);
    const auto colour = PublicMethods::getSkinColor();
    ASSERT_TRUE(colour);
    EXPECT_EQ(*colour, kit::Color::rgb255(kAccent[index].r, kAccent[index].g, kAccent[index].b));

    const auto bar = PublicMethods::originalNaBar();
    const auto home = PublicMethods::setBackView();
    const auto tab = PublicMethods::setTabBackView();
    // The checks below dereference all three pictures, so the test has to stop here if one could
    // not be loaded.
    ASSERT_TRUE(bar && home && tab);
    // Sized for the 320-point screen at scale 2, each tinted with the skin's colour.
    EXPECT_EQ(bar->size(), (kit::Size{320, 70}));
    EXPECT_EQ(home->size(), (kit::Size{320, 135}));
    EXPECT_EQ(tab->size(), (kit::Size{320, 49}));
    EXPECT_EQ(bar->pixelAt(0, 0), kAccent[index]);
    EXPECT_EQ(home->pixelAt(0, 0), kAccent[index]);
    EXPECT_EQ(tab->pixelAt(0, 0), kAccent[index]);
    // The slashes on both sides make the skin name match a whole folder name, so a folder whose
    // name merely contains it would not pass.
    EXPECT_NE(bar->source().find(std::string("skinSetting/") + PublicMethods::kSkinNames[index] + "/"),
              std::string::npos);
    barSources.push_back(bar->source());
  }
  // A set drops duplicates. Its size equals kSkinCount only if the bar pictures of all skins came
  // from different sources; two skins sharing one file would make it smaller.
  EXPECT_EQ(std::set<std::string>(barSources.begin(), barSources.end()).size(), PublicMethods::kSkinCount);
  // Here the skin folder is passed in by name instead of being taken from the stored choice.
  EXPECT_EQ(PublicMethods::imageWithImageName_fromePath("na_background@2x", "liuGuangYiCai")->pixelAt(0, 0),
            kAccent[3]);
}

// Blanks around the text are trimmed first, then one leading "#" is dropped, and six hex digits in
// either case must remain. "##E4393C" still has seven characters after that step and "0XE4393C"
// has eight, so both give black. Malformed text thus yields a usable colour and no error.
TEST(PublicMethodsSkin, ReadsHexColourTexts) {
  const kit::Color red = kit::Color::rgb255(0xE4, 0x39, 0x3C);
  const std::pair<const char*, kit::Color> cases[] = {
      {"#E4393C", red},     {" #e4393c\n", red},  {"e4393C\t", red},
      {"#FFF", kit::Color::black()},  // three digits
      {"##E4393C", kit::Color::black()},  // only one "#" is dropped
      {"0XE4393C", kit::Color::black()},  // no "0X" prefix here
      {"#333333", kit::Color::rgb255(0x33, 0x33, 0x33)},
  };
  for (const auto& [text, colour] : cases) EXPECT_EQ(PublicMethods::hexStringToColor(text), colour) << text;
}

TEST(PublicMethodsSkin, TintsTheTabBarOfTheApplicationDelegate) {
  PublicMethods::setTabBarIconAndTitleColor(1);  // nothing launched yet: no effect, no fault
  auto server = testsupport::startServer(testsupport::plainHttp());
  ASSERT_TRUE(server);
  ASSERT_TRUE(testsupport::launchApp(*server));
  auto delegate = AppDelegate::shared();
  ASSERT_TRUE(delegate);
  // The delegate exists only after the launch, so the tab bar controller can be put in place no
  // earlier than this.
  delegate->setTabVC(std::make_shared<kit::TabBarController>());
  const auto& bar = delegate->tabVC()->tabBar();

  PublicMethods::setTabBarIconAndTitleColor(1);
  EXPECT_EQ(bar->selectedImageTintColor(), kit::Color::rgb255(0x34, 0x58, 0x97));
  // Index 4 names no skin. The bar keeps the colour of skin 1 set just before, so a wrong index
  // does not reset the tint.
  PublicMethods::setTabBarIconAndTitleColor(4);
  EXPECT_EQ(bar->selectedImageTintColor(), kit::Color::rgb255(0x34, 0x58, 0x97));
  PublicMethods::setTabBarIconAndTitleColor(3);
  EXPECT_EQ(bar->selectedImageTintColor(), kit::Color::rgb255(0xFF, 0x67, 0xA4));
}

// Both stretch helpers return an image with fixed caps and stretch mode but differ in the insets:
// the login variant has 6 on three sides and 5 on the last. A null image comes back as null from
// makeAbigImage().
TEST(PublicMethodsSkin, StretchesAndRedrawsImages) {
  const auto image = kit::Image::imageWithColor(kit::Color::redColor(), {40, 60});
  const auto big = PublicMethods::makeAbigImage(image);
  EXPECT_EQ(big->capInsets(), (kit::EdgeInsets{25, 10, 25, 10}));
  EXPECT_EQ(big->resizingMode(), kit::Image::ResizingMode::Stretch);
  const auto login = PublicMethods::makeAbigImageForLogin(image);
  EXPECT_EQ(login->capInsets(), (kit::EdgeInsets{6, 6, 6, 5}));
  EXPECT_EQ(login->resizingMode(), kit::Image::ResizingMode::Stretch);
  EXPECT_EQ(PublicMethods::makeAbigImage(nullptr), nullptr);

  // The size is taken literally. Keeping the proportions of 40 by 60 at width 10 would give a
  // height of 15, but the result is 30 high. It also has one pixel per point, not the two of the
  // scale 2 screen.
  const auto scaled = PublicMethods::imageWithImage_scaledToSize(image, {10, 30});
  EXPECT_EQ(scaled->pixelWidth(), 10);
  EXPECT_EQ(scaled->pixelHeight(), 30);
  EXPECT_EQ(scaled->pixelAt(5, 15), (kit::Image::RGBA{255, 0, 0, 255}));
}

// ---- the custom top bar

struct Bar {
  std::shared_ptr<kit::View> view;
  std::shared_ptr<kit::ImageView> line;     // only without a back image
  std::shared_ptr<kit::ImageView> picture;
  std::shared_ptr<kit::Button> back;        // the container
  std::shared_ptr<kit::Label> title;
};

// The bar is taken to be the newest subview of the screen, so call this right after building it,
// before other views are added.
Bar barOf(kit::ViewController& screen) {
  Bar bar;
  bar.view = screen.view()->subviews().back();
  // Parts are told apart by type, and the two image views by height: 70 is the picture, anything
  // else the line. If the picture's height changes, this test on 70 must change with it, or the
  // picture would be filed as the line.
  for (const auto& sub : bar.view->subviews()) {
    if (auto label = std::dynamic_pointer_cast<kit::Label>(sub)) bar.title = label;
    else if (auto button = std::dynamic_pointer_cast<kit::Button>(sub)) bar.back = button;
    else if (auto image = std::dynamic_pointer_cast<kit::ImageView>(sub))
      (image->frame().height() == 70 ? bar.picture : bar.line) = image;
  }
  return bar;
}

// The skin has to be chosen before the bar is built, because the test expects the finished bar to
// carry that skin's picture.
TEST(PublicMethodsSkin, TheTopBarShowsTheSkinPictureAWhiteTitleAndABackButton) {
  defaults().setObject_forKey(kit::Value("1"), "sexIndex");
  PublicMethods::setPathOfImage(2);
  auto screen = kit::ViewController::make();
  PublicMethods::setNaBar_uiviewContrller_isHaveBackBtn("会议室预订", *screen, true);

  const Bar bar = barOf(*screen);
  EXPECT_EQ(bar.view->frame(), kit::Rect(0, 0, 320, 70));
  EXPECT_EQ(bar.view->backgroundColor(), kit::Color::whiteColor());
  ASSERT_EQ(bar.view->subviews().size(), 3u);  // picture, back button, title: no line
  // The position counts as well as the presence: the picture is the first subview and the title
  // the last.
  EXPECT_EQ(bar.view->subviews()[0], bar.picture);
  EXPECT_EQ(bar.view->subviews()[2], bar.title);
  EXPECT_EQ(bar.line, nullptr);
  EXPECT_EQ(bar.picture->frame(), kit::Rect(0, 0, 320, 70));
  ASSERT_TRUE(bar.picture->image());
  EXPECT_EQ(bar.picture->image()->pixelAt(0, 0), kAccent[2]);

  EXPECT_EQ(bar.title->text(), "会议室预订");
  // The title is centred on the screen: (320 - 150) / 2 = 85.
  EXPECT_EQ(bar.title->frame(), kit::Rect(85, 26, 150, 30));
  EXPECT_EQ(bar.title->textColor(), kit::Color::whiteColor());
  EXPECT_EQ(bar.title->font(), kit::Font::systemFontOfSize(17));
  EXPECT_EQ(bar.title->textAlignment(), kit::TextAlignment::Center);
  EXPECT_EQ(bar.title->backgroundColor(), kit::Color::clear());

  ASSERT_TRUE(bar.back);
  // The tap area ends at the bottom edge of the bar, since 26 + 44 = 70.
  EXPECT_EQ(bar.back->frame(), kit::Rect(0, 26, 70, 44));
  EXPECT_EQ(bar.back->backgroundColor(), kit::Color::clear());
  // The builder attaches no event to the container button.
  EXPECT_EQ(bar.back->allControlEvents(), 0u);
  ASSERT_EQ(bar.back->subviews().size(), 3u);  // the button's own label and image view, and the arrow
  auto arrow = std::dynamic_pointer_cast<kit::Button>(bar.back->subviews().back());
  ASSERT_TRUE(arrow);
  // The arrow's frame is relative to the container. Its picture has the same 14 by 24 points, so
  // it is shown without scaling.
  EXPECT_EQ(arrow->frame(), kit::Rect(10, 4, 14, 24));
  ASSERT_TRUE(arrow->backgroundImageForState(kit::ControlStateNormal));
  EXPECT_EQ(arrow->backgroundImageForState(kit::ControlStateNormal)->size(), (kit::Size{14, 24}));
}

// The system version must be set before the bar is built, since it decides where the back button
// goes. With a null back image the picture view is still added, only empty, so the bar has four
// subviews: line, picture, back button and title.
TEST(PublicMethodsSkin, ABarWithoutPictureHasTheLineAndADarkTitle) {
  kit::DeviceProfile::current().setSystemVersion("6.1");
  auto screen = kit::ViewController::make();
  PublicMethods::createNaviBarIsHaveBack_inPlace_title_backGroudColor_tinColor_backImage(
      true, *screen, "领取记录", kit::Color::redColor(), kit::Color::black(), nullptr);

  const Bar bar = barOf(*screen);
  ASSERT_EQ(bar.view->subviews().size(), 4u);
  EXPECT_EQ(bar.view->subviews()[0], bar.line);
  EXPECT_EQ(bar.view->subviews()[1], bar.picture);
  // The line starts at y = 70, directly under the 70-point bar and outside its bounds. Half a
  // point is one pixel at scale 2.
  EXPECT_EQ(bar.line->frame(), kit::Rect(0, 70, 320, 0.5));
  ASSERT_TRUE(bar.line->image());
  EXPECT_EQ(bar.line->image()->source(), "title@2x.png");
  EXPECT_EQ(bar.picture->image(), nullptr);
  // The background colour given is not used.
  EXPECT_EQ(bar.view->backgroundColor(), kit::Color::whiteColor());
  // Black was passed as the tint, yet the title is the dark grey 0x33, so the tint does not set
  // the title colour here.
  EXPECT_EQ(bar.title->textColor(), kit::Color::rgb255(0x33, 0x33, 0x33));
  // Below system 7 the back button sits 20 points further right.
  EXPECT_EQ(bar.back->frame(), kit::Rect(20, 26, 70, 44));
}

// Both bars come from the same call as the ordinary one; the title text alone switches to the
// special look. Changing either text in the app would therefore change how its bar is drawn.
TEST(PublicMethodsSkin, TitleRulesOfTheGestureAndClockInRecordBars) {
  defaults().setObject_forKey(kit::Value("1"), "sexIndex");
  PublicMethods::setPathOfImage(1);

  auto gesture = kit::ViewController::make();
  PublicMethods::setNaBar_uiviewContrller_isHaveBackBtn("设置手势密码", *gesture, false);
  const Bar g = barOf(*gesture);
  // This red is the accent of skin 0, although skin 1 was chosen above: the gesture bar has a
  // fixed colour and does not follow the skin.
  EXPECT_EQ(g.view->backgroundColor(), kit::Color::rgb255(0xE4, 0x39, 0x3C));
  EXPECT_EQ(g.line, nullptr);  // made, then taken off again
  EXPECT_EQ(g.back, nullptr);
  EXPECT_EQ(g.picture->image(), nullptr);
  EXPECT_EQ(g.title->textColor(), kit::Color::whiteColor());
  // The two that remain are the empty picture view and the title.
  ASSERT_EQ(g.view->subviews().size(), 2u);

  auto record = kit::ViewController::make();
  // The leading blanks are part of the title under test, so keep them when editing this line.
  PublicMethods::setNaBar_uiviewContrller_isHaveBackBtn("        打卡记录", *record, true);
  const Bar r = barOf(*record);
  ASSERT_TRUE(r.picture->image());
  EXPECT_EQ(r.picture->image()->pixelAt(0, 0), kAccent[1]);
  // The title is dark even though a skin picture is present; with an ordinary title the same call
  // gives white text.
  EXPECT_EQ(r.title->textColor(), kit::Color::rgb255(0x33, 0x33, 0x33));
}

}  // namespace
