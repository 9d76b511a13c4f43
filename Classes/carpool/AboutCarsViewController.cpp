/*
 * Shows the car-pool list and leads on to the search, the publish form and the user's own entries
 * by pushing screens. The interface builder supplies only the table; viewDidLoad adds the menu
 * button and the search strip, then sets up the inherited list and starts its first refresh. The
 * menu's choice comes back through didSelectedItemIndex, which relies on the order of the entries
 * in showMenu.
 */
#include "carpool/AboutCarsViewController.h"

#include "carpool/FaBuViewController.h"
#include "carpool/KTLOPopContentTableViewController.h"
#include "carpool/KTLOPopover.h"
#include "carpool/MyInformationViewController.h"
#include "carpool/SearchCarsViewController.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/RefreshHeaderView.h"

namespace {

constexpr double kStripHeight = 44, kStripTop = 2;

// The screen's view: the search strip and, below it, the table.
kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const auto& device = kit::DeviceProfile::current();
  const double w = device.screenWidth(), h = device.screenHeight() - 64;
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  root->setBackgroundColor(kit::Color::whiteColor());
  // The table begins right under the strip, at 2 + 44 = 46, and takes the rest of the height. The
  // strip itself is added later, in viewDidLoad, so both places must use the same two constants.
  auto table = std::make_shared<kit::TableView>(kit::Rect(0, kStripTop + kStripHeight, w, h - kStripTop - kStripHeight));
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(table);
  // With no owner, or one of another class, the cast gives null and the views are built without
  // handing the table to anyone.
  if (auto* screen = dynamic_cast<AboutCarsViewController*>(owner)) screen->setTheTableView(table);
  return {root};
}

}  // namespace

void AboutCarsViewController::registerClass() {
  kit::registerNibScreen<AboutCarsViewController>("AboutCarsViewController", kNibName, buildInterfaceFile);
}

// Registers first, so the interface file is known by its name before the screen is made from it.
// The bundle is ignored.
std::shared_ptr<AboutCarsViewController> AboutCarsViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  auto screen = makeWithNibName<AboutCarsViewController>(nibName);
  screen->setTitle(std::string("约么"));
  return screen;
}

AboutCarsViewController::AboutCarsViewController() { setTitle(std::string("约么")); }

// Stops the token and the list exchange, so neither goes on for a screen that is gone.
AboutCarsViewController::~AboutCarsViewController() {
  tokenSlot_->cancel();
  listSlot_->cancel();
}

void AboutCarsViewController::viewDidLoad() {
  CarPoolListViewController::viewDidLoad();
  // The button and the tap recognizer belong to views this screen owns. A strong handle in their
  // callbacks would form a cycle, and the destructor with its cancels would not run.
  std::weak_ptr<AboutCarsViewController> weak = selfAs<AboutCarsViewController>();
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("yuemelist.png"), kit::BarButtonItemStyle::Bordered, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->yuemeList();
      }));

  const double w = view()->bounds().width();
  auto strip = std::make_shared<kit::ImageView>(kit::Rect(0, kStripTop, w, kStripHeight));
  strip->setImage(kit::Image::imageNamed("yuemeSearchBar.png"));
  // As in UIKit, an image view ignores touches by default; without this line the strip's tap would
  // never arrive.
  strip->setUserInteractionEnabled(true);
  auto hint = std::make_shared<kit::Label>(kit::Rect(64, 12, w - 96, 20));
  hint->setText(std::string("搜索起点/终点"));
  hint->setFont(kit::Font::systemFontOfSize(14));
  hint->setTextColor(PublicMethods::hexStringToColor("#aaaaaa"));
  hint->setBackgroundColor(kit::Color::clear());
  strip->addSubview(hint);
  strip->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto screen = weak.lock()) screen->pushSearchVC();
  }));
  view()->addSubview(strip);

  setUpLists();
  // Comes after setUpLists because the refresh needs the list in place. With no header no refresh
  // is started here.
  if (header_) header_->beginRefreshing();
  // On screens 480 points high the table starts at 40 instead of 46 and so gains 6 points of
  // height.
  if (kit::DeviceProfile::current().screenHeight() == 480)
    if (auto tableView = table()) tableView->setFrame({0, 40, w, view()->bounds().height() - 40});
}

void AboutCarsViewController::pushSearchVC() {
  auto search = SearchCarsViewController::initWithNibName_bundle(SearchCarsViewController::kNibName, std::nullopt);
  if (navigationController()) navigationController()->pushViewController_animated(search, false);
}

void AboutCarsViewController::yuemeList() { showMenu(); }

void AboutCarsViewController::showMenu() {
  // The order matters: didSelectedItemIndex takes row 0 as the publish form and every other row as
  // the user's own entries. A third entry would open the latter until it gets a branch there.
  kit::Value items = kit::Value::array({kit::Value::dictionary({{"title", "发布"}, {"icon", "fabu"}}),
                                        kit::Value::dictionary({{"title", "我的"}, {"icon", "wode"}})});
  auto menu = KTLOPopContentTableViewController::initWithTitleArray(items);
  menu->setFrom(std::string("约么"));
  menu->setSelectedDelegate(selfAs<KTLOPopContentTableViewSelectedDelegate>());
  // Kept in a member so that the pop-over outlives this call and can be dismissed once a row is
  // chosen. Opening the menu again replaces it.
  popover_ = std::make_shared<KTLOPopover>(menu, kit::Size{124, 120});
  popover_->presentPopoverFromPoint_inView({view()->bounds().width() - 40, 0}, view());
}

void AboutCarsViewController::didSelectedItemIndex(kit::IndexPath indexPath) {
  // Closed before the push, so the menu does not stay over the next screen.
  if (popover_) popover_->dismissPopoverAnimated(true);
  if (indexPath.row == 0)
    pushToIssuePage();
  else
    pushToMyPage();
}

void AboutCarsViewController::pushToIssuePage() {
  auto form = FaBuViewController::initWithNibName_bundle(FaBuViewController::kNibName, std::nullopt);
  if (navigationController()) navigationController()->pushViewController_animated(form, true);
}

void AboutCarsViewController::pushToMyPage() {
  auto mine = MyInformationViewController::initWithNibName_bundle(MyInformationViewController::kNibName, std::nullopt);
  if (navigationController()) navigationController()->pushViewController_animated(mine, true);
}
