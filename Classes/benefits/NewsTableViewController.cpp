#include "benefits/NewsTableViewController.h"

#include <mutex>

#include "benefits/SystemInformationTableViewCell.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "foundation/UserDefaults.h"
#include "shell/warningColumn.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

void NewsTableViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "NewsTableViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<NewsTableViewController>();
        });
  });
}

NewsTableViewController::NewsTableViewController() { setTitle(std::string(kTitle)); }

NewsTableViewController::~NewsTableViewController() {
  KTLOBaseUtilityHelper::endPageView(std::string(kPage));
  if (innerObserver_) kit::NotificationCenter::defaultCenter().removeObserver(innerObserver_);
}

void NewsTableViewController::viewDidLoad() {
  KTLOBaseUtilityHelper::beginPageView(std::string(kPage));
  inner_ = false;
  auto me = selfAs<NewsTableViewController>();
  std::weak_ptr<NewsTableViewController> weak = me;
  table_ = std::make_shared<kit::TableView>(view()->bounds());
  table_->setDataSource(me);
  table_->setDelegate(me);
  view()->addSubview(table_);
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me);
  exchange_ = NewMboxExchange::make(netRequest_, view(), [weak](const Parameter::Array* records) {
    if (auto s = weak.lock()) s->listArrived(records);
  });

  PublicMethods::networkInner_notInner(
      [weak] {
        if (auto s = weak.lock()) s->becameInner();
      },
      [weak] {
        if (auto s = weak.lock()) s->showOutside();
      });
  innerObserver_ = kit::NotificationCenter::defaultCenter().addObserver(
      this, "currentNetIsInner", [weak](const kit::Notification& n) {
        if (auto s = weak.lock()) s->isInner(n);
      });
}

void NewsTableViewController::becameInner() {
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("1"), "isInnner");
  inner_ = true;
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kOutsideTag, view());
  table_->setHidden(false);
  tokenRequest(kListPace);
}

void NewsTableViewController::showOutside() {
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("0"), "isInnner");
  table_->setHidden(true);
  KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string(kOutsideText), kOutsideTag, view());
}

void NewsTableViewController::isInner(const kit::Notification& notification) {
  const kit::Value& flag = notification.object["isInnner"];
  if (KTLONetworkUtilityHelper::textOf(flag) == std::optional<std::string>("1"))
    becameInner();
  else
    showOutside();
}

void NewsTableViewController::viewWillAppear(bool) {
  exchange_->startObserving();
  if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  PublicMethods::setExtraCellLineHidden(*table_);
  table_->setBackgroundColor(kit::Color::rgb255(234, 234, 241));
}

void NewsTableViewController::viewWillDisappear(bool) { exchange_->stop(); }

void NewsTableViewController::tokenRequest(int pace) { exchange_->tokenRequest(pace); }

void NewsTableViewController::newsRequest() { exchange_->newsRequest(); }

void NewsTableViewController::listArrived(const Parameter::Array* records) {
  systemArray_.clear();
  if (records)
    for (const Parameter& record : *records)
      if (record.information_messageKind == std::optional<std::string>("1")) systemArray_.push_back(record);
  table_->reloadData();
  if (inner_ && systemArray_.empty() && !exchange_->retryShown())
    KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string(kEmptyText), kEmptyTag, view());
  else
    KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kEmptyTag, view());
}

void NewsTableViewController::baseHide(const std::string&) {
  exchange_->hideMessages();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请求失败，服务器响应超时"), view(), 3);
}

long NewsTableViewController::numberOfSectionsInTableView(kit::TableView&) {
  return inner_ ? static_cast<long>(systemArray_.size()) : 0;
}

std::shared_ptr<kit::TableViewCell> NewsTableViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                          kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<SystemInformationTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(SystemInformationTableViewCell::kReuseIdentifier));
  if (!cell) cell = SystemInformationTableViewCell::loadFromNib();
  const Parameter& record = systemArray_[static_cast<std::size_t>(indexPath.section)];
  cell->systemIndex()->setText(record.information_typeName);
  cell->systemNewsTitle()->setText(record.information_title);
  cell->systemTime()->setText(record.information_date);
  cell->systemImageV()->setImageWithURL_placeholderImage(record.information_iconUrl, kit::Image::imageNamed("zhanWeiTu1"));
  return cell;
}

std::shared_ptr<kit::View> NewsTableViewController::tableView_viewForFooterInSection(kit::TableView&, long) {
  auto footer = std::make_shared<kit::View>(kit::Rect{0, 0, view()->bounds().width(), 5});
  footer->setBackgroundColor(kit::Color::clear());
  return footer;
}

void NewsTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const Parameter& record = systemArray_[static_cast<std::size_t>(indexPath.section)];
  auto list = kit::ClassRegistry::shared().createAs<kit::ViewController>("NewsListTableViewController");
  if (!list) return;
  list->setHidesBottomBarWhenPushed(true);
  list->setValue_forKey(kit::Value(record.information_typeName), "myTitle");
  list->setValue_forKey(kit::Value(record.information_type), "typeStr");
  if (auto nav = navigationController()) nav->pushViewController_animated(list, true);
}
