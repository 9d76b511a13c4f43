/*
 * Fetches the list of available functions, shows it two to a row, and stores the ones the user
 * ticks in the local cache. Loading the view starts the request, and each appearance reads the
 * installed ids from the cache; the reply is sorted by those ids. Flipped and ticked cells are
 * remembered as indexes into dataArry_, so its order must not change while either list is in use.
 * Confirming writes the ticked entries, posts "ReadLocalDatas" and dismisses the page.
 */
#include "home/FunctionCenterPage.h"

#include <algorithm>

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/NotificationCenter.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kClassName = "FunctionCenterPage";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// A missing value becomes an empty string, so two entries without an id compare as equal in
// isInstalled.
std::string textOf(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value).value_or(""); }

// Adds the index if absent and removes it if present, so a list changed only through here holds no
// duplicates and keeps the order of the taps.
void toggle(std::vector<long>& list, long index) {
  auto it = std::find(list.begin(), list.end(), index);
  if (it == list.end()) list.push_back(index);
  else list.erase(it);
}

bool holds(const std::vector<long>& list, long index) { return std::find(list.begin(), list.end(), index) != list.end(); }

}  // namespace

// Lets the page be created by class name. Missing arguments are passed on as nullopt, and an
// initializer other than these two gives null.
void FunctionCenterPage::registerClass() {
  kit::ClassRegistry::shared().registerClass(
      kClassName, [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
        auto text = [&](std::size_t i) { return i < args.size() ? args[i].stringOrNil() : std::nullopt; };
        if (initializer == "init") return initWithNibName_bundle(std::string(kClassName), std::nullopt);
        if (initializer == "initWithNibName:bundle:") return initWithNibName_bundle(text(0), text(1));
        return nullptr;
      });
}

std::shared_ptr<FunctionCenterPage> FunctionCenterPage::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  auto page = make<FunctionCenterPage>();
  page->nibName_ = nibName;
  return page;
}

void FunctionCenterPage::viewDidLoad() {
  setTitle(std::string(kTitle));
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  // The page keeps the bar items through its navigation item, so their blocks hold it weakly; a
  // strong pointer would form a cycle and keep the page alive.
  std::weak_ptr<FunctionCenterPage> weak = std::static_pointer_cast<FunctionCenterPage>(shared_from_this());
  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithTitle_style_target_action(
      "取消", kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto page = weak.lock()) page->canclePage();
      }));
  sureItem_ = kit::BarButtonItem::initWithTitle_style_target_action(
      "确定", kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto page = weak.lock()) page->makeSure();
      });
  // Nothing is ticked yet; checkBtnOfTaskCellClick enables the item with the first tick and
  // disables it when the last one goes.
  sureItem_->setEnabled(false);
  navigationItem()->setRightBarButtonItem(sureItem_);

  auto root = view();
  const double w = kit::Screen::bounds().width();
  logo_ = std::make_shared<kit::ImageView>(kit::Rect((w - 80) / 2, 10, 80, 80));
  logo_->setImage(kit::Image::imageNamed("ktloLogo.png"));
  logo_->setAlpha(0);
  root->addSubview(logo_);
  slogan_ = std::make_shared<kit::Label>(kit::Rect(0, 96, w, 14));
  slogan_->setText("轻松办公·快乐生活");
  slogan_->setFont(kit::Font::systemFontOfSize(11));
  slogan_->setTextColor(PublicMethods::hexStringToColor("999999"));
  slogan_->setTextAlignment(kit::TextAlignment::Center);
  slogan_->setHidden(true);
  root->addSubview(slogan_);

  auto layout = std::make_shared<kit::CollectionViewFlowLayout>();
  layout->setScrollDirection(kit::CollectionViewScrollDirection::Vertical);
  // Two cells and the side insets must fit in one row. On a width of 320 that is 2 x 159 + 0.5 +
  // 0.5 = 319; wider cells could push the second one onto a line of its own.
  layout->setItemSize({w / 2 - 1, 114});
  layout->setMinimumInteritemSpacing(0);
  layout->setMinimumLineSpacing(1);
  layout->setSectionInset({0.5, 0.5, 0.2, 0.5});
  collectionView_ = kit::CollectionView::initWithFrame_collectionViewLayout(root->bounds(), layout);
  collectionView_->setBackgroundColor(kit::Color::white(0.5, 0.2));
  collectionView_->registerClass_forCellWithReuseIdentifier<TaskCell>(TaskCell::kReuseIdentifier);
  collectionView_->setDataSource(weak);
  collectionView_->setDelegate(weak);
  // Added after the logo and the slogan, so the list lies over them.
  root->addSubview(collectionView_);

  getFunctionList();
  // Both request blocks take this loading message down again, whether the request succeeds or
  // fails.
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, "加载中...", root, 0);
}

void FunctionCenterPage::viewWillAppear(bool) {
  // Both lists are rebuilt on each appearance. Without a cache they stay empty, and every entry
  // then counts as not installed.
  installedArry_.clear();
  if (auto cache = KTLOAppLogicCoreDataStorage::shareStorage()) cache->selectAllFunctionDataInDataArray(installedArry_);
  installedAPPIDSArry_.clear();
  for (const auto& item : installedArry_) installedAPPIDSArry_.push_back(textOf(item.appID));
}

bool FunctionCenterPage::isInstalled(const kit::Value& appID) const {
  return std::find(installedAPPIDSArry_.begin(), installedAPPIDSArry_.end(), textOf(appID)) !=
         installedAPPIDSArry_.end();
}

void FunctionCenterPage::getFunctionList() {
  // An address stored under "serverWai" takes precedence over the one from the build settings.
  auto stored = defaults().stringForKey("serverWai");
  kit::Value params = kit::Value::dictionary({
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"messageName", kit::Value("getApplicationList")},
      {"requestMethod", kit::Value("post")},
  });
  // The request dictionary is attached, empty, only when a user name is stored.
  if (defaults().stringForKey("userName")) params.set("requestDict", kit::Value::dictionary());
  // The request does not keep the page alive: if the page has gone by the time it ends, both
  // blocks return without doing anything.
  std::weak_ptr<FunctionCenterPage> weak = std::static_pointer_cast<FunctionCenterPage>(shared_from_this());
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto page = weak.lock();
        if (!page) return;
        warningColumn::dissMissHUDFromPlace(page->view());
        page->handleReply(done->responseDataDict());
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        auto page = weak.lock();
        if (!page) return;
        warningColumn::dissMissHUDFromPlace(page->view());
        page->errorToast("请求失败，服务器响应超时,错误码:1700", nullptr);
      });
}

void FunctionCenterPage::errorToast(const std::string& text, const std::shared_ptr<kit::View>& place) {
  std::shared_ptr<kit::View> host = place;
  // With no place given, the toast goes to the key window rather than to this page's view.
  if (!host) host = kit::Application::shared().keyWindow();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, host, 2);
}

// The checks run from the outside in: a reply that is no dictionary gives the fixed error, an
// errorCode of 1 shows the server's own message, and content that is missing, empty or no array
// leaves the list untouched without a toast.
void FunctionCenterPage::handleReply(const kit::Value& reply) {
  if (!reply.isDictionary()) {
    errorToast("请求失败，服务器响应超时,错误码:1701", nullptr);
    return;
  }
  if (kit::intOf(reply["errorCode"]) == 1) {
    errorToast(textOf(reply["errorMsg"]), nullptr);
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isArray() || content.count() == 0) return;
  // Installed entries are set aside and appended after the loop, so they come last while both
  // groups keep the server's order. A reply of A, B, C with B installed is listed as A, C, B.
  std::vector<KTLOFunctionData> added;
  for (const auto& entry : content.asArray()) {
    KTLOFunctionData item = KTLOFunctionData::paraMoreFunctionsDataFromDict(entry);
    (isInstalled(item.appID) ? added : dataArry_).push_back(std::move(item));
  }
  dataArry_.insert(dataArry_.end(), added.begin(), added.end());
  collectionView_->reloadData();
}

long FunctionCenterPage::numberOfSectionsInCollectionView(kit::CollectionView&) {
  // Each section is one row of two, rounded up: five entries give (5 + 1) / 2 = 3 sections, and
  // none give 0.
  return static_cast<long>((dataArry_.size() + 1) / 2);
}

long FunctionCenterPage::collectionView_numberOfItemsInSection(kit::CollectionView&, long section) {
  const long n = static_cast<long>(dataArry_.size());
  // With five entries, section 2 gets 5 - 4 = 1 cell. The clamp turns a section past the end into
  // 0 instead of a negative count.
  return std::clamp(n - section * 2, 0L, 2L);
}

std::shared_ptr<kit::CollectionViewCell> FunctionCenterPage::collectionView_cellForItemAtIndexPath(
    kit::CollectionView& collection, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<TaskCell>(
      collection.dequeueReusableCellWithReuseIdentifier_forIndexPath(TaskCell::kReuseIdentifier, indexPath));
  const long index = orderIndexWithIndexPath(indexPath);
  // An index outside the data returns the cell without configuring it, which avoids reading past
  // the end of dataArry_.
  if (!cell || index < 0 || index >= static_cast<long>(dataArry_.size())) return cell;
  const KTLOFunctionData& item = dataArry_[static_cast<std::size_t>(index)];
  cell->delegate = std::static_pointer_cast<taskCellDelegate>(std::static_pointer_cast<FunctionCenterPage>(shared_from_this()));
  // The tag carries the index path, because a tap on the check button reports only the tag to
  // checkBtnOfTaskCellClick.
  cell->checkBtn()->setTag(tagForIndexPath(indexPath));
  // The flipped and ticked states come from the lists, not from the cell, as a reused cell may
  // still show another entry's state.
  cell->cellConfigWithData_showDetail_checked_isInstalled(item, holds(selectedArry_, index), holds(checkedArry_, index),
                                                          isInstalled(item.appID));
  return cell;
}

void FunctionCenterPage::collectionView_didSelectItemAtIndexPath(kit::CollectionView& collection,
                                                                 kit::IndexPath indexPath) {
  const long index = orderIndexWithIndexPath(indexPath);
  // The state is recorded before the cell is looked up, so it holds even when no cell is on hand
  // to animate.
  toggle(selectedArry_, index);
  const bool turned = holds(selectedArry_, index);
  auto cell = std::dynamic_pointer_cast<TaskCell>(collection.cellForItemAtIndexPath(indexPath));
  if (!cell) return;
  const unsigned flip = turned ? kit::AnimationOptionTransitionFlipFromLeft : kit::AnimationOptionTransitionFlipFromRight;
  kit::Animation::transitionWithView_duration_options_animations_completion(
      cell, 0.7, flip,
      [cell, turned] {
        // A cell shows either its description or its check button, so the two are switched in
        // opposite directions.
        cell->descrTextView()->setHidden(!turned);
        cell->checkBtn()->setHidden(turned);
      },
      nullptr);
}

void FunctionCenterPage::checkBtnOfTaskCellClick(int tag) {
  toggle(checkedArry_, orderIndexWithIndexPath(indexPathForTag(tag)));
  sureItem_->setEnabled(!checkedArry_.empty());
}

void FunctionCenterPage::scrollViewDidScroll(kit::ScrollView& scroll) {
  const double y = scroll.contentOffset().y;
  // Pulling the list down past its top shows the logo and the slogan.
  const bool show = y < 0;
  // Scrolling calls this repeatedly; going on only when the state changes keeps the fade from
  // being restarted at each step.
  if (show == decorationsShown_) return;
  decorationsShown_ = show;
  auto logo = logo_;
  auto slogan = slogan_;
  std::weak_ptr<FunctionCenterPage> weak = std::static_pointer_cast<FunctionCenterPage>(shared_from_this());
  // The slogan is made visible before either fade, since a hidden view would show none of it.
  slogan_->setHidden(false);
  kit::Animation::animateWithDuration_animations_completion(
      0.5,
      [logo, slogan, show] {
        logo->setAlpha(show ? 1 : 0.1);
        slogan->setAlpha(show ? 1 : 0.1);
      },
      [slogan, show, weak](bool) {
        auto page = weak.lock();
        // A new pull within the half second sets decorationsShown_ again. The earlier fade-out
        // must then not hide the slogan, so the flag is read afresh here.
        if (page && !show && !page->decorationsShown_) slogan->setHidden(true);
      });
}

void FunctionCenterPage::canclePage() { dismissViewControllerAnimated_completion(true); }

void FunctionCenterPage::makeSure() {
  // A second guard beside the disabled button, for a call made with nothing ticked.
  if (checkedArry_.empty()) {
    errorToast("未选中应用", view());
    return;
  }
  auto cache = KTLOAppLogicCoreDataStorage::shareStorage();
  for (long index : checkedArry_) {
    if (index < 0 || index >= static_cast<long>(dataArry_.size())) continue;
    auto& item = dataArry_[static_cast<std::size_t>(index)];
    // Marked before the insert, so that the entry handed to the cache already carries the flag.
    item.isInstall = kit::Value("1");
    if (cache) cache->insertFunctionsData(item);
  }
  // Posted after the loop, so a listener that reads the cache in response finds the whole batch.
  // It is posted even when there was no cache to write to.
  kit::NotificationCenter::defaultCenter().post("ReadLocalDatas");
  dismissViewControllerAnimated_completion(true);
}
