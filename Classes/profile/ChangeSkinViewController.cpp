/*
 * Shows the skins as a one-choice list and switches the app to the tapped one. The constructor
 * reads the stored index into selectFlag_, and the cells are drawn from it. A tap updates
 * selectFlag_ and selectedCell_, stores the choice through PublicMethods and user defaults, then
 * calls applySkin, which repaints the bars and reloads the list. The section number is the skin's
 * index throughout, so the order of kSkins must match the order that PublicMethods uses.
 */
#include "profile/ChangeSkinViewController.h"

#include <mutex>

#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/AppDelegate.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

namespace {

std::shared_ptr<kit::View> clearView(double height) {
  auto view = std::make_shared<kit::View>(kit::Rect(0, 0, kit::DeviceProfile::current().screenWidth(), height));
  view->setBackgroundColor(kit::Color::clear());
  return view;
}

}  // namespace

void ChangeSkinViewController::registerClass() {
  // Later calls do nothing, so callers may register as often as they like, from more than one
  // place.
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "ChangeSkinViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // "init" is the one initializer supported; another name gives a null object.
          return initializer == "init" ? make<ChangeSkinViewController>() : nullptr;
        });
  });
}

ChangeSkinViewController::ChangeSkinViewController() {
  const std::size_t index = PublicMethods::indexFromeImagePathArray();
  // An index outside the four skins, such as 4 or more, falls back to 0, so selectFlag_ always
  // names an entry that exists.
  selectFlag_ = index < kSkins.size() ? static_cast<long>(index) : 0;
  setTitle(std::string("更换皮肤"));
}

void ChangeSkinViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  const kit::Rect b = view()->bounds();
  const double top = kit::DeviceProfile::current().screenHeight() == 736 ? 15 : -5;
  skinTab_ = std::make_shared<kit::TableView>(kit::Rect(0, top, b.width(), b.height() - 64), kit::TableViewStyle::Grouped);
  skinTab_->setBackgroundColor(kit::Color::clear());
  skinTab_->setBackgroundView(nullptr);
  skinTab_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  skinTab_->setTableHeaderView(clearView(1));
  skinTab_->setTableFooterView(clearView(0));
  auto self = std::static_pointer_cast<ChangeSkinViewController>(this->self());
  // The table asks this screen for its rows, so the screen must already be owned by a shared
  // pointer when its view loads.
  skinTab_->setDataSource(self);
  skinTab_->setDelegate(self);
  view()->addSubview(skinTab_);
}

std::shared_ptr<kit::View> ChangeSkinViewController::tableView_viewForHeaderInSection(kit::TableView&, long) {
  return clearView(1);
}

std::shared_ptr<kit::View> ChangeSkinViewController::tableView_viewForFooterInSection(kit::TableView&, long) {
  return clearView(1);
}

std::shared_ptr<kit::TableViewCell> ChangeSkinViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                           kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<SkinCell>(tableView.dequeueReusableCellWithIdentifier("setReuse"));
  if (!cell) cell = std::make_shared<SkinCell>(kit::TableViewCellStyle::Subtitle, "setReuse");
  // In range because numberOfSectionsInTableView answers kSkins.size().
  const Skin& skin = kSkins[static_cast<std::size_t>(indexPath.section)];
  cell->skinImg()->setImage(kit::Image::imageNamed(skin.preview));
  cell->nameL()->setText(std::string(skin.caption));
  if (indexPath.section == selectFlag_) {
    cell->setSelected_animated(true, false);
    // Remembered so that the next choice can unmark this cell without a search through the table.
    selectedCell_ = cell;
  } else {
    // A reused cell may still carry the mark from the section it showed before, so it has to be
    // cleared explicitly.
    cell->setDeSelected(true);
  }
  return cell;
}

void ChangeSkinViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  selectFlag_ = indexPath.section;
  auto tapped = std::dynamic_pointer_cast<SkinCell>(tableView.cellForRowAtIndexPath(indexPath));
  // Tapping the skin already marked stores nothing again, though applySkin below still runs.
  if (tapped && tapped != selectedCell_) {
    if (selectedCell_) selectedCell_->setDeSelected(true);
    selectedCell_ = tapped;
    tapped->setSelected_animated(true, true);
    // Stored before applySkin asks PublicMethods for the bar image.
    PublicMethods::setPathOfImage(static_cast<std::size_t>(selectFlag_));
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value("sexIndex"), "sexIndex");
    // Kept as text: the third skin is stored as "2".
    defaults.setObject_forKey(kit::Value(kit::format("%d", {static_cast<int>(selectFlag_)})), "skinType1");
    defaults.synchronize();
  }
  applySkin();
}

void ChangeSkinViewController::applySkin() {
  PublicMethods::setTabBarIconAndTitleColor(static_cast<std::size_t>(selectFlag_));
  auto bar = PublicMethods::originalNaBar();
  // The appearance entry serves bars made from now on; a bar that already exists keeps its image
  // and is set directly below.
  kit::NavigationBar::appearance().backgroundImages[kit::BarMetrics::Default] = bar;
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(bar, kit::BarMetrics::Default);
  // The bars of the other tabs were made before: they change now too.
  if (auto app = AppDelegate::shared(); app && app->tabVC())
    for (const auto& tab : app->tabVC()->viewControllers())
      if (auto other = std::dynamic_pointer_cast<kit::NavigationController>(tab))
        other->navigationBar()->setBackgroundImage_forBarMetrics(bar, kit::BarMetrics::Default);
  // Draws the cells again from selectFlag_, which also renews selectedCell_ with the cell that now
  // carries the mark.
  skinTab_->reloadData();
}
