#include "benefits/NewsTableViewController.h"

#include <mutex>

#include "benefits/SystemInformationTableViewCell.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

std::string codedText(const char* code) {
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

std::string retryText() {
  return CheckNetwork::chexkNetwork() == 0 ? "当前无网络，请检查您的网络状态" : "小LO开小差了，请点击重试";
}

bool isRefusal(const Parameter& entry) { return entry.errorCode && *entry.errorCode == "1"; }

}  // namespace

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
  std::weak_ptr<NewsTableViewController> weak = selfAs<NewsTableViewController>();
  if (!observing_) {
    listObserver_ = netRequest_->informationArray.addObserver([weak](const std::optional<Parameter::Array>& records) {
      if (auto s = weak.lock()) s->listArrived(records);
    });
    tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto s = weak.lock()) s->tokenArrived();
    });
    observing_ = true;
  }
  if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  PublicMethods::setExtraCellLineHidden(*table_);
  table_->setBackgroundColor(kit::Color::rgb255(234, 234, 241));
}

void NewsTableViewController::viewWillDisappear(bool) {
  hideMessages();
  stopObserving();
  netRequest_->connectionPost().cancel();
}

void NewsTableViewController::stopObserving() {
  if (!observing_) return;
  netRequest_->informationArray.removeObserver(listObserver_);
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  observing_ = false;
}

void NewsTableViewController::hideMessages() {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void NewsTableViewController::showRetry(const std::string& text, std::function<void()> retry) {
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      text, [retry](const std::shared_ptr<kit::View>&) { retry(); }, kRetryTag, view());
}

void NewsTableViewController::tokenRequest(int pace) {
  pendingPace_ = pace;
  netRequest_->sendMyNetWorkRequestDaKa_str_pace(NetworkRequest::kTokenPace, std::nullopt, view());
}

void NewsTableViewController::tokenArrived() {
  hideMessages();
  std::weak_ptr<NewsTableViewController> weak = selfAs<NewsTableViewController>();
  const auto& result = netRequest_->TokenArray.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0000"), view(), 3);
    showRetry(retryText(), [weak] {
      if (auto s = weak.lock()) s->tokenRequest(kListPace);
    });
    return;
  }
  const Parameter& first = result->front();
  if (first.errorCode && KTLONetworkUtilityHelper::errorCodeSaysFailure(kit::Value(*first.errorCode))) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, first.errorMsg, view(), 3);
    return;
  }
  if (!first.randomToken || first.randomToken->empty()) return;
  token_ = *first.randomToken;
  if (pendingPace_ == kListPace) newsRequest();
}

void NewsTableViewController::newsRequest() {
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTag, view());
  auto& d = kit::UserDefaults::standardUserDefaults();
  const std::string params = kit::format("userName=%@&&equipNo=%@", {kit::Value(d.stringForKey("userName")),
                                                                   kit::Value(d.stringForKey("openUDIDStr"))});
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  netRequest_->sendMyNetWorkRequest_str_pace1(kListPace, PublicMethods::DESAndMD5_token(params, token_).value_or(""),
                                              view());
}

void NewsTableViewController::listArrived(const std::optional<Parameter::Array>& records) {
  hideMessages();
  systemArray_.clear();
  std::weak_ptr<NewsTableViewController> weak = selfAs<NewsTableViewController>();
  if (!records) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("1000"), view(), 3);
    showRetry(retryText(), [weak] {
      if (auto s = weak.lock()) s->newsRequest();
    });
  } else if (records->size() == 1 && isRefusal(records->front())) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, records->front().errorMsg, view(), 3);
  } else {
    for (const Parameter& record : *records)
      if (record.information_messageKind == std::optional<std::string>("1")) systemArray_.push_back(record);
  }
  table_->reloadData();
  if (inner_ && systemArray_.empty())
    KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string(kEmptyText), kEmptyTag, view());
  else
    KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kEmptyTag, view());
}

void NewsTableViewController::baseHide(const std::string&) {
  hideMessages();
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
