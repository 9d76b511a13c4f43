// The home page's function grid: drawing from the reply or the cache, the
// badge numbers, opening an item by type, edit mode with drag and delete,
// and the upload of the grid's order.
#include <algorithm>
#include <cmath>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Dispatch.h"
#include "foundation/RunLoop.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "home/FunctionCenterPage.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "home/KTLONewHomeViewController.h"
#include "shell/CheckNetwork.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/NavigationController.h"

namespace {

// Seconds for the grid's slides and for the lift and drop of an item; the same span is waited
// before edit mode closes after a drag.
constexpr double kGridMotion = 0.5;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

std::string textOf(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value).value_or(""); }

std::shared_ptr<KTLOAppLogicCoreDataStorage> store() { return KTLOAppLogicCoreDataStorage::shareStorage(); }

// Marks the grid as changed by the user; a successful upload of the order removes the mark.
void changed() { defaults().setObject_forKey(kit::Value("1"), "changeItems"); }

}  // namespace

// ---- drawing ------------------------------------------------------------------------

void KTLONewHomeViewController::drawGridView(const std::string& flag) {
  // Adds to the container and the grid lists without emptying them, so rebuildGridFromReply and
  // getLocalData clear them first; otherwise the items would show twice.
  std::weak_ptr<CustomGridDelegate> delegate = std::static_pointer_cast<CustomGridDelegate>(
      std::static_pointer_cast<KTLONewHomeViewController>(shared_from_this()));
  for (std::size_t i = 0; i < dataArray_.size(); ++i) {
    const GridItem& item = dataArray_[i];
    const int index = static_cast<int>(i);
    auto grid = std::make_shared<CustomGrid>(kit::Rect(), item.name(), normalImage_, highlightedImage_, 1000 + index,
                                             index, !item.isMore(), deleteIconImage_, item.photoKey, item.isAppDetail,
                                             item);
    grid->appID = item.appID;
    grid->delegate = delegate;
    gridContainer_->addSubview(grid);
    gridListArray_.push_back(grid);
    // Only the text "0" puts an item on the badge list; a number 0 or a missing value leaves it
    // out.
    if (item.isAppDetail.isString() && item.isAppDetail.asString() == "0") detailArray_.push_back(grid);
  }
  setScroViewContentSize();
  AppIDs_ = getAppIDs(detailArray_);
  // Flag "1" comes with a fresh reply and "0" with the cache, so a redraw from the cache asks for
  // no badge numbers.
  if (!AppIDs_.empty() && CheckNetwork::chexkNetwork() != 0 && flag == "1") detailNumberRequest(AppIDs_);
}

// Replaces the grid and then the cache with the server's list. The grid is drawn before the store
// is touched, so it appears even when there is no store.
void KTLONewHomeViewController::rebuildGridFromReply(const KLOHomePageDataModel& model, const kit::Value& appList) {
  dataArray_.clear();
  gridListArray_.clear();
  detailArray_.clear();
  // Walks a copy of the subviews, because each removal changes the container's own list.
  for (auto sub : std::vector<std::shared_ptr<kit::View>>(gridContainer_->subviews())) sub->removeFromSuperview();
  for (const auto& entry : model.functionList) dataArray_.push_back(GridItem::fromReplyEntry(entry));
  drawGridView("1");

  // The server's list ends with its "更多" entry, which is never cached; a
  // list that does not end with one keeps all its entries.
  auto cache = store();
  // Without a store, dataCopy_ keeps its earlier content.
  if (!cache) return;
  cache->deleteAllFunctionsData();
  for (const auto& entry : appList.asArray()) {
    KTLOFunctionData item = KTLOFunctionData::paraMoreFunctionsDataFromDict(entry);
    if (item.appName.isString() && item.appName.asString() == GridItem::kMoreName) continue;
    cache->insertFunctionsData(item);
  }
  // Read back from the store, so dataCopy_ lacks the "更多" entry that dataArray_ may hold.
  dataCopy_ = readLocalDB();
}

std::vector<KTLOFunctionData> KTLONewHomeViewController::readLocalDB() {
  std::vector<KTLOFunctionData> items;
  if (auto cache = store()) cache->selectAllFunctionDataInDataArray(items);
  return items;
}

void KTLONewHomeViewController::getLocalData() {
  auto cached = readLocalDB();
  // An empty cache, or no store at all, leaves the grid on screen as it is.
  if (cached.empty()) return;
  dataCopy_ = std::move(cached);
  dataArray_.clear();
  gridListArray_.clear();
  detailArray_.clear();
  for (auto sub : std::vector<std::shared_ptr<kit::View>>(gridContainer_->subviews())) sub->removeFromSuperview();
  AppIDs_.clear();
  for (const auto& item : dataCopy_) dataArray_.push_back(GridItem::fromCachedItem(item));
  // The "更多" entry is made up here because the cache does not hold it. It goes last, since
  // indexOfMore marks the end of the slots a drag may reach.
  dataArray_.push_back(GridItem::fromReplyEntry(KLOHomePageFunctionData::paraFunctionDataFromDataDictionary(
      kit::Value::dictionary({{"appID", kit::Value("1000")}, {"appName", kit::Value(GridItem::kMoreName)}}))));
  drawGridView("0");
}

void KTLONewHomeViewController::getLocalDataNew() {
  // Set before the read, so the mark stands even if the cache is empty and nothing is redrawn.
  changed();
  getLocalData();
}

void KTLONewHomeViewController::setScroViewContentSize() {
  const std::size_t n = gridListArray_.size();
  const double h = CustomGrid::screenHeight();
  // With three items to a row, a screen height of 480 holds two rows, 736 holds four and other
  // heights three.
  const bool fits = h == 480 ? n <= 6 : (h == 736 ? n <= 12 : n <= 9);
  if (fits) {
    scrollView_->setContentSize({0, 0});
    changeSomeThingWithScrollViewOffsetY(0);
    return;
  }
  // Ten entries give 4 rows; with the spare row added the content is 5 slots high plus the header.
  const double rows = std::ceil(static_cast<double>(dataArray_.size()) / 3);
  scrollView_->setContentSize({0, CustomGrid::slotHeight() * (rows + 1) + kHeaderHeight});
}

// ---- badge numbers ------------------------------------------------------------------

std::string KTLONewHomeViewController::getAppIDs(const std::vector<std::shared_ptr<CustomGrid>>& grids) const {
  // Ids 7 and 9 give "7,9"; no grids give an empty text, which drawGridView takes as nothing to
  // ask for.
  std::string ids;
  for (const auto& grid : grids) {
    if (!ids.empty()) ids += ",";
    ids += textOf(grid->appID);
  }
  return ids;
}

void KTLONewHomeViewController::detailNumberRequest(const std::string& appIds) {
  kit::Value params = baseRequest("getMyHomeManyDetails", false);
  params.set("requestDict", kit::Value::dictionary({{"appIds", kit::Value(appIds)},
                                                    {"userName", kit::Value(defaults().stringForKey("userName"))}}));
  // Held weakly, so a reply that arrives after the page is gone is dropped.
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto page = weak.lock();
        const kit::Value reply = done->responseDataDict();
        if (!page || kit::intOf(reply["errorCode"]) != 0) return;
        const kit::Value& content = reply["content"];
        if (!content.isArray() || content.count() == 0 || page->detailArray_.empty()) return;
        // Counts are matched by id against the grids present when the reply arrives, as the page
        // may have been redrawn since the request went out.
        for (const auto& entry : content.asArray()) {
          for (const auto& grid : page->detailArray_) {
            if (kit::intOf(grid->appID) != kit::intOf(entry["appId"])) continue;
            std::weak_ptr<CustomGrid> target = grid;
            const std::string count = textOf(entry["count"]);
            // The label is changed on the main queue. The grid is held weakly too, since it can be
            // deleted or redrawn before the block runs.
            kit::DispatchQueue::main().async([weak, target, count] {
              auto p = weak.lock();
              auto g = target.lock();
              if (p && g) p->ShowNumber_number(*g, count);
            });
            // The first grid with this id takes the count, and the search goes on with the next
            // entry.
            break;
          }
        }
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) {});
}

void KTLONewHomeViewController::ShowNumber_number(CustomGrid& grid, const std::string& count) {
  auto& label = grid.numLabel();
  // The font follows the length before the cap: "1250" gets the 12-point font and is then shown as
  // "999".
  if (kit::utf16Length(count) > 2) label->setFont(kit::Font::boldSystemFontOfSize(12));
  label->setText(kit::intValue(count) >= 1000 ? std::string("999") : count);
  label->setHidden(false);
}

// ---- opening an item ----------------------------------------------------------------

void KTLONewHomeViewController::gridItemDidClicked(CustomGrid& grid) {
  // hiddenDeleIndex reports back through this flag, turning it false when the tap served only to
  // end edit mode. It has to be true beforehand, or a false left by an earlier tap would block
  // this one.
  isSkip_ = true;
  hiddenDeleIndex(grid);
  if (!isSkip_) return;
  if (grid.isMoreItem()) {
    presentMoreVC();
    return;
  }
  openItem(grid);
}

// Chooses the way to open by appType: 1 creates the native screen named by appAddress, 2 a web
// container, 3 hands over to another app, 4 opens the game screen. Other types do nothing.
void KTLONewHomeViewController::openItem(CustomGrid& grid) {
  const GridItem& item = grid.data();
  auto& registry = kit::ClassRegistry::shared();
  auto* nav = navigationController();
  switch (kit::intOf(item.appType)) {
    case 1: {
      KTLOBaseUtilityHelper::addClickEventWithID(kit::format("4_%@", {item.appName}));
      auto screen = registry.createAs<kit::ViewController>(textOf(item.appAddress), "init");
      // The class name comes with the item, so the registry may not know it; the user then sees
      // the upgrade alert.
      if (!screen) {
        showUpgradeAlert();
        return;
      }
      screen->setHidesBottomBarWhenPushed(true);
      if (nav) nav->pushViewController_animated(screen, true);
      return;
    }
    case 2: {
      KTLOBaseUtilityHelper::addClickEventWithID(kit::format("2_%@", {item.appName}));
      const char* container =
          kit::intOf(item.appID) == 32 ? "PlatformForH5LandscapeViewController" : "PlatformForH5ViewController";
      auto screen = registry.createAs<kit::ViewController>(container, "init");
      if (!screen) return;
      // Set before the push, so the container knows its function by the time it is shown.
      screen->setValue_forKey(item.appID, "appId");
      screen->setHidesBottomBarWhenPushed(true);
      if (nav) nav->pushViewController_animated(screen, true);
      return;
    }
    case 3: {
      auto& app = kit::Application::shared();
      const std::string address = textOf(item.appAddress);
      // When nothing on the device opens appAddress, appDUrl is opened instead.
      if (app.canOpenURL(address))
        app.openURL(address);
      else
        app.openURL(textOf(item.appDUrl));
      return;
    }
    case 4: {
      // The game is created once and kept, so later taps push the same object with the user
      // details read at its creation.
      if (!jsGame_) {
        kit::Value info = kit::Value::dictionary();
        info.set("erpCode", kit::Value(defaults().stringForKey("userName")));
        info.set("userName", kit::Value(defaults().stringForKey("realName")));
        info.set("userHeadImg", kit::Value(defaults().stringForKey("userIcon")));
        jsGame_ = registry.create(textOf(item.appAddress), "initKTLODic:", {info});
      }
      auto game = std::dynamic_pointer_cast<kit::ViewController>(jsGame_);
      if (!game) {
        // Cleared so that the next tap tries to create it again.
        jsGame_.reset();
        showUpgradeAlert();
        return;
      }
      game->setHidesBottomBarWhenPushed(true);
      if (nav) {
        nav->setNavigationBarHidden_animated(true, false);
        nav->pushViewController_animated(game, true);
      }
      return;
    }
    default:
      return;
  }
}

void KTLONewHomeViewController::presentMoreVC() {
  auto centre = FunctionCenterPage::initWithNibName_bundle("FunctionCenterPage", std::nullopt);
  auto nav = std::make_shared<kit::NavigationController>(centre);
  presentViewController_animated_completion(nav, true);
}

// ---- edit mode ----------------------------------------------------------------------

void KTLONewHomeViewController::hiddenDeleIndex(CustomGrid& tapped) {
  // Returns the checked item to its normal look and clears isSkip_ to tell gridItemDidClicked to
  // open nothing. With no item checked, no flag changes.
  for (const auto& grid : gridListArray_) {
    if (!grid->isChecked) continue;
    grid->isChecked = false;
    grid->isMove = false;
    if (grid->deleteButton()) grid->deleteButton()->setHidden(true);
    grid->setBackgroundImage_forState(normalImage_, kit::ControlStateNormal);
    if (grid->rightUPImageV()) grid->rightUPImageV()->setHidden(false);
    isSelected_ = false;
    isSkip_ = false;
    // A tap on "更多" is the exception: it ends edit mode and still opens the function centre.
    if (tapped.isMoreItem()) isSkip_ = true;
    break;
  }
}

// The first long press puts an item into edit mode. While one is in it, a press on that item only
// enlarges it, and a press on another merely brings that one to the front.
void KTLONewHomeViewController::pressGestureStateBegan_withGridItem(kit::GestureRecognizer& recognizer,
                                                                   CustomGrid& grid) {
  // Becomes 1 once a drag changes the order; reset here so that an earlier drag does not end this
  // edit on release.
  open_ = 0;
  gridContainer_->bringSubviewToFront(&grid);
  if (isSelected_) {
    if (grid.isChecked) grid.setTransform(kit::AffineTransform::scale(1.2, 1.2));
    return;
  }
  // Only one button is in edit mode: one an appearance left marked ends it.
  hiddenDeleIndex(grid);
  // These flags are set after hiddenDeleIndex, which would clear them again if this item was the
  // marked one.
  grid.isChecked = true;
  grid.isMove = true;
  isSelected_ = true;
  if (grid.deleteButton()) grid.deleteButton()->setHidden(false);
  if (grid.rightUPImageV()) grid.rightUPImageV()->setHidden(true);
  // Kept in the item's own coordinates, to be subtracted from later points of the drag;
  // originPoint_ is where the item returns if it is dropped outside a slot.
  startPoint_ = recognizer.locationInView(&grid);
  originPoint_ = grid.center();
  auto target = std::static_pointer_cast<CustomGrid>(grid.shared_from_this());
  auto pressed = highlightedImage_;
  kit::Animation::animateWithDuration_animations(kGridMotion, [target, pressed] {
    target->setTransform(kit::AffineTransform::scale(1.2, 1.2));
    target->setAlpha(0.8);
    target->setBackgroundImage_forState(pressed, kit::ControlStateNormal);
  });
}

// Without a "更多" item the list's size is returned, so the range check in the drag then excludes no
// real slot.
int KTLONewHomeViewController::indexOfMore() const {
  for (std::size_t i = 0; i < gridListArray_.size(); ++i)
    if (gridListArray_[i]->gridTitle == GridItem::kMoreName) return static_cast<int>(i);
  return static_cast<int>(gridListArray_.size());
}

// Moves the item by the finger's distance from startPoint_: a start at x 10 and a point at x 25
// shift the centre 15 to the right. When it reaches another slot it snaps there and the items
// between shift by one.
void KTLONewHomeViewController::pressGestureStateChangedWithPoint_gridItem(kit::Point p, CustomGrid& grid) {
  if (!isSelected_ || !grid.isChecked) return;
  const kit::Point c = grid.center();
  grid.setCenter({c.x + p.x - startPoint_.x, c.y + p.y - startPoint_.y});
  const int i = grid.gridIndex;
  const int o = CustomGrid::indexOfPoint_withButton_gridArray(grid.center(), &grid, gridListArray_);
  const int m = indexOfMore();
  // Outside the slots, or from "更多" onwards, the item just follows the finger and the order stays.
  if (o < 0 || o >= m) return;
  grid.setCenter(gridListArray_[o]->gridCenterPoint);
  originPoint_ = gridListArray_[o]->gridCenterPoint;
  grid.gridIndex = o;
  auto slide = [](const std::shared_ptr<CustomGrid>& moving, kit::Point to) {
    kit::Animation::animateWithDuration_animations(kGridMotion, [moving, to] { moving->setCenter(to); });
  };
  // From slot 4 to slot 1, items 3, 2 and 1 slide to slots 4, 3 and 2. The list is not yet
  // reordered, so its positions still name the old slots and their centres.
  if (i > o) {
    for (int k = i; k >= o + 1; --k) {
      slide(gridListArray_[k - 1], gridListArray_[k]->gridCenterPoint);
      gridListArray_[k - 1]->gridIndex = k;
    }
  } else if (i < o) {
    // From slot 1 to slot 4, items 2, 3 and 4 slide to slots 1, 2 and 3.
    for (int k = i; k <= o - 1; ++k) {
      slide(gridListArray_[k + 1], gridListArray_[k]->gridCenterPoint);
      gridListArray_[k + 1]->gridIndex = k;
    }
  } else {
    return;
  }
  // Comes after the loops, because sorting earlier would change the positions they count on.
  sortGridList();
  open_ = 1;
}

void KTLONewHomeViewController::pressGestureStateEnded(CustomGrid& grid) {
  if (isSelected_ && grid.isChecked) {
    auto target = std::static_pointer_cast<CustomGrid>(grid.shared_from_this());
    const kit::Point origin = originPoint_;
    kit::Animation::animateWithDuration_animations(kGridMotion, [target, origin] {
      target->setTransform(kit::AffineTransform::identity());
      target->setAlpha(1);
      target->setCenter(origin);
    });
    // Runs once the centre is set back, so the slot's centre is stored and not the point where the
    // finger let go.
    sortGridList();
  }
  // A press that changed no order leaves edit mode on, so the delete button stays within reach.
  if (open_ == 1) {
    std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
    std::weak_ptr<CustomGrid> target = std::static_pointer_cast<CustomGrid>(grid.shared_from_this());
    // The wait lets the drop animation run before the item's look is reset.
    kit::RunLoop::main().postAfter(kGridMotion, [weak, target] {
      auto page = weak.lock();
      auto g = target.lock();
      if (page && g) page->hiddenDeleIndex(*g);
    });
  }
  changItemsIndexUpDatas();
}

// Brings the list into gridIndex order, then stores each item's centre as that of its slot. Items
// must already have their final centres, or later drags would snap to wrong places.
void KTLONewHomeViewController::sortGridList() {
  std::stable_sort(gridListArray_.begin(), gridListArray_.end(),
                   [](const auto& a, const auto& b) { return a->gridIndex < b->gridIndex; });
  for (const auto& grid : gridListArray_) grid->gridCenterPoint = grid->center();
}

// Rebuilds dataCopy_ in grid order by matching ids and writes it to the cache. It runs on each
// release, so a long press without a move sets the change mark too.
void KTLONewHomeViewController::changItemsIndexUpDatas() {
  changed();
  std::vector<KTLOFunctionData> reordered;
  for (const auto& grid : gridListArray_) {
    const std::string id = textOf(grid->appID);
    for (const auto& item : dataCopy_)
      if (textOf(item.appID) == id) reordered.push_back(item);
  }
  // If no id matches, the cache is left alone instead of being emptied.
  if (reordered.empty()) return;
  dataCopy_ = reordered;
  updateLocalDatas(reordered);
}

void KTLONewHomeViewController::updateLocalDatas(const std::vector<KTLOFunctionData>& items) {
  auto cache = store();
  if (!cache) return;
  // Emptied first, as the items replace the whole cache and inserts alone would leave the old
  // rows.
  cache->deleteAllFunctionsData();
  for (const auto& item : items) cache->insertFunctionsData(item);
}

void KTLONewHomeViewController::gridItemDidDeleteClicked(kit::Button& mark) {
  // The button's tag is compared with gridId and not with gridIndex, which changes as items move.
  auto it = std::find_if(gridListArray_.begin(), gridListArray_.end(),
                         [&](const auto& grid) { return grid->gridId == mark.tag(); });
  if (it == gridListArray_.end()) return;
  // This copy keeps the item alive after it leaves the list; its appID is needed further down.
  auto grid = *it;
  grid->removeFromSuperview();
  const int g = grid->gridIndex;
  const int n = static_cast<int>(gridListArray_.size());
  // Deleting slot 1 of five moves items 2, 3 and 4 to slots 1, 2 and 3, using centres that
  // sortGridList has not yet overwritten.
  for (int k = g; k <= n - 2; ++k) {
    auto moving = gridListArray_[k + 1];
    const kit::Point to = gridListArray_[k]->gridCenterPoint;
    kit::Animation::animateWithDuration_animations(kGridMotion, [moving, to] { moving->setCenter(to); });
    moving->gridIndex = k;
  }
  // Erased after the loop, which needs the old positions, and before the content size is worked
  // out from the new count.
  gridListArray_.erase(std::find(gridListArray_.begin(), gridListArray_.end(), grid));
  setScroViewContentSize();
  sortGridList();
  // Relies on dataCopy_ being in grid order, which changItemsIndexUpDatas restores after a drag.
  if (g >= 0 && g < static_cast<int>(dataCopy_.size())) dataCopy_.erase(dataCopy_.begin() + g);
  const std::string id = textOf(grid->appID);
  // Takes the item off the badge list, so a late reply no longer matches it.
  std::erase_if(detailArray_, [&](const auto& d) { return textOf(d->appID) == id; });
  changed();
  if (auto cache = store()) cache->deleteFunctionDataWithAppID(grid->appID);
  isSelected_ = false;
}

// ---- order upload -------------------------------------------------------------------

void KTLONewHomeViewController::upDates() {
  if (gridListArray_.empty()) return;
  // With a single grid the loop does not run and an empty list is uploaded.
  kit::Value order = kit::Value::array();
  // Every slot but the "更多" item's, in slot order.
  for (std::size_t i = 0; gridListArray_.size() > 1 && i < gridListArray_.size(); ++i) {
    const auto& grid = gridListArray_[i];
    if (grid->gridTitle == GridItem::kMoreName) continue;
    // The order is the slot number as text, so the item in the third slot gets "2".
    order.append(kit::Value::dictionary(
        {{"appId", grid->appID}, {"appOrder", kit::Value(std::to_string(i))}}));
  }
  // Kept in the member because the failure block saves it from there.
  AppIDsJsonString_ = order.toJSON(true);
  uploadInstalledAppRequest(AppIDsJsonString_);
}

void KTLONewHomeViewController::uploadInstalledAppRequest(const std::optional<std::string>& orderText) {
  kit::Value params = baseRequest("uploadInstalledApp", false);
  params.set("requestDict",
             kit::Value::dictionary({{"installedAppStr", kit::Value(orderText)},
                                     {"userName", kit::Value(KTLOUserBasicInfo::shareUserInfo().userName())}}));
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [](const std::shared_ptr<KTLOBaseRequest>& done) {
        // A reply that is not an envelope keeps the order pending.
        const kit::Value reply = done->responseDataDict();
        // An error code also leaves both stored keys in place.
        if (!reply.isDictionary() || kit::intOf(reply["errorCode"]) != 0) return;
        defaults().removeObjectForKey("AppIDsJsonString");
        defaults().removeObjectForKey("changeItems");
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        auto page = weak.lock();
        if (!page) return;
        // Saves the member's text as it is at the time of failure, so an order built while the
        // request ran is the one kept. The changeItems mark is left alone.
        if (page->AppIDsJsonString_)
          defaults().setObject_forKey(kit::Value(*page->AppIDsJsonString_), "AppIDsJsonString");
        else
          defaults().removeObjectForKey("AppIDsJsonString");
      });
}
