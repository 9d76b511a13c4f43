/*
 * Lists the messages of one web application and opens that application from a row's button. The
 * stored application id serves both ends: it is added to the base class's list request and passed
 * to the opened screen. It has to be set, by the setter or by key, before the list makes its first
 * request.
 */
#include "home/MesgCenterOfLosViewController.h"

#include "foundation/ClassRegistry.h"
#include "home/BLAngLosMesgTableViewCell.h"
#include "ui/Control.h"
#include "ui/NavigationController.h"

std::shared_ptr<MesgCenterOfLosViewController> MesgCenterOfLosViewController::initWithNibName_bundle(
    const std::optional<std::string>&, const std::optional<std::string>&) {
  return make<MesgCenterOfLosViewController>();
}

MesgCenterOfLosViewController::MesgCenterOfLosViewController() = default;

void MesgCenterOfLosViewController::addListKeys(kit::Value& body) const {
  // Without an id the key is left out of the request altogether.
  if (appIDOfH5_) body.set("appId", kit::Value(*appIDOfH5_));
}

std::shared_ptr<kit::TableViewCell> MesgCenterOfLosViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = BLAngLosMesgTableViewCell::dequeueOrLoad(tableView, kReuseIdentifier);
  std::weak_ptr<MesgCenterOfLosViewController> weak = selfAsList<MesgCenterOfLosViewController>();
  cell->fillWithEntry(entryAt(indexPath.section), indexPath.section, this, [weak](kit::Control& sender) {
    if (auto screen = weak.lock()) screen->goToH5MesDetail(sender);
  });
  return cell;
}

void MesgCenterOfLosViewController::goToH5MesDetail(kit::Control&) {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "PlatformForH5ViewController", "initWithNibName:bundle:",
      {kit::Value("PlatformForH5ViewController"), kit::Value()});
  if (!screen) return;
  // Set before the push, so that the screen has its id by the time it is shown. Unlike in the list
  // request, the key is set even when no id is stored.
  screen->setValue_forKey(kit::Value(appIDOfH5_), "appId");
  if (navigationController()) navigationController()->pushViewController_animated(screen, true);
}

bool MesgCenterOfLosViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "appIDOfH5") {
    // A value for which stringOrNil gives nothing clears the stored id; the key still counts as
    // handled.
    appIDOfH5_ = value.stringOrNil();
    return true;
  }
  return MesgCenterListViewController::setValue_forKey(value, key);
}

kit::Value MesgCenterOfLosViewController::valueForKey(const std::string& key) const {
  if (key == "appIDOfH5") return kit::Value(appIDOfH5_);
  return MesgCenterListViewController::valueForKey(key);
}
