/*
 * Fills the rows of the to-do message list and opens a screen when a row's detail button is
 * tapped. Fetching, paging and deleting stay in the base class, whose messages are read here
 * through entryAt and messages(). The tapped button's tag tells which entry the row was filled
 * from.
 */
#include "home/MesgCenterOfBackLogViewController.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "home/BLAngLosMesgTableViewCell.h"
#include "ui/Control.h"
#include "ui/NavigationController.h"

std::shared_ptr<MesgCenterOfBackLogViewController> MesgCenterOfBackLogViewController::initWithNibName_bundle(
    const std::optional<std::string>&, const std::optional<std::string>&) {
  return make<MesgCenterOfBackLogViewController>();
}

MesgCenterOfBackLogViewController::MesgCenterOfBackLogViewController() = default;

std::shared_ptr<kit::TableViewCell> MesgCenterOfBackLogViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = BLAngLosMesgTableViewCell::dequeueOrLoad(tableView, kReuseIdentifier);
  // The action holds the screen weakly, because the cell sits in a table that the screen itself
  // owns; a strong pointer would keep both alive.
  std::weak_ptr<MesgCenterOfBackLogViewController> weak = selfAsList<MesgCenterOfBackLogViewController>();
  cell->fillWithEntry(entryAt(indexPath.section), indexPath.section, this, [weak](kit::Control& sender) {
    if (auto screen = weak.lock()) screen->goToBlMesDetail(sender);
  });
  return cell;
}

void MesgCenterOfBackLogViewController::goToBlMesDetail(kit::Control& sender) {
  const long index = BLAngLosMesgTableViewCell::entryIndexOfTag(sender.tag());
  // The tag dates from when the row was filled and the list may have shrunk since, so the index is
  // checked before entryAt, which has no check of its own.
  if (index < 0 || index >= static_cast<long>(messages().count())) return;
  const auto reqId = KTLONetworkUtilityHelper::textOf(entryAt(index)["reqId"]);
  auto& registry = kit::ClassRegistry::shared();
  std::shared_ptr<kit::ViewController> screen;
  // A missing reqId counts as too short: none or "12" opens the list, while "123" opens the detail
  // and is handed over as reqID before the push.
  if (!reqId || kit::utf16Length(*reqId) < 3) {
    screen = registry.createAs<kit::ViewController>("BackLogListViewController", "initWithNibName:bundle:",
                                                    {kit::Value("BackLogListViewController"), kit::Value()});
  } else {
    screen = registry.createAs<kit::ViewController>("BLDetailViewController", "initWithNibName:bundle:",
                                                    {kit::Value("BLDetailViewController"), kit::Value()});
    if (screen) screen->setValue_forKey(kit::Value(*reqId), "reqID");
  }
  if (screen && navigationController()) navigationController()->pushViewController_animated(screen, true);
}
