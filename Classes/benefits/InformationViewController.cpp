#include "benefits/InformationViewController.h"

#include "benefits/SystemInformationTableViewCell.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "shell/AppDelegate.h"
#include "shell/warningColumn.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

namespace {

constexpr double kSegmentHeight = 30;
constexpr double kSegmentMargin = 8;

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const auto& device = kit::DeviceProfile::current();
  const double width = device.screenWidth();
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, width, device.screenHeight() - 64));
  root->setBackgroundColor(kit::Color::rgb255(234, 234, 241));
  auto segments = std::make_shared<kit::SegmentedControl>(std::vector<std::string>{
      InformationViewController::kSystemTitle, InformationViewController::kPersonalTitle});
  segments->setFrame({kSegmentMargin * 2, kSegmentMargin, width - kSegmentMargin * 4, kSegmentHeight});
  root->addSubview(segments);
  auto table = std::make_shared<kit::TableView>(
      kit::Rect(0, segments->frame().maxY() + kSegmentMargin, width, root->bounds().height() - segments->frame().maxY()));
  root->addSubview(table);
  auto noNews = std::make_shared<kit::Label>();
  noNews->setHidden(true);
  root->addSubview(noNews);
  if (auto* screen = dynamic_cast<InformationViewController*>(owner)) {
    screen->setInformationIndex(segments);
    screen->setTableVC(table);
    screen->setNoNewsLable(noNews);
  }
  return {root};
}

}  // namespace

void InformationViewController::registerClass() {
  kit::registerNibScreen<InformationViewController>("InformationViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<InformationViewController> InformationViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<InformationViewController>(nibName.value_or(kNibName));
}

InformationViewController::InformationViewController() { setTitle(std::string(kTitle)); }

InformationViewController::~InformationViewController() {
  if (innerObserver_) kit::NotificationCenter::defaultCenter().removeObserver(innerObserver_);
}

void InformationViewController::loadView() {
  if (loadNibView(*this)) return;
  ViewController::loadView();
  for (const auto& sub : buildInterfaceFile(this).front()->subviews()) view()->addSubview(sub);
}

void InformationViewController::viewDidLoad() {
  setTitle(std::string(kTitle));
  inner_ = false;
  auto me = selfAs<InformationViewController>();
  std::weak_ptr<InformationViewController> weak = me;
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

  if (auto segments = informationIndex()) {
    kit::Rect frame = segments->frame();
    frame.size.height = kSegmentHeight;
    segments->setFrame(frame);
    kit::TextAttributes black;
    black.foregroundColor = kit::Color::black();
    segments->setTitleTextAttributes_forState(black, kit::ControlStateNormal);
    segments->setSelectedSegmentIndex(0);
    segments->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto s = weak.lock()) s->changeNews(static_cast<kit::SegmentedControl&>(sender));
        },
        kit::ControlEventValueChanged);
  }
  showsSystem_ = true;
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me);
  exchange_ = NewMboxExchange::make(netRequest_, view(), [weak](const Parameter::Array* records) {
    if (auto s = weak.lock()) s->listArrived(records);
  });

  if (auto table = tableVC()) {
    const auto& device = kit::DeviceProfile::current();
    const double top = informationIndex() ? informationIndex()->frame().maxY() : 0;
    const double height = device.screenHeight() == 480 ? view()->bounds().height() - 43
                                                        : view()->bounds().height() - top;
    table->setFrame({0, top, device.screenWidth(), height});
    table->setDataSource(me);
    table->setDelegate(me);
  }
}

void InformationViewController::becameInner() {
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("1"), "isInnner");
  inner_ = true;
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kOutsideTag, view());
  if (auto table = tableVC()) table->setHidden(false);
  tokenRequest(kListPace);
}

void InformationViewController::showOutside() {
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("0"), "isInnner");
  if (auto table = tableVC()) table->setHidden(true);
  KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string(kOutsideText), kOutsideTag, view());
}

void InformationViewController::isInner(const kit::Notification& notification) {
  if (KTLONetworkUtilityHelper::textOf(notification.object["isInnner"]) == std::optional<std::string>("1"))
    becameInner();
  else
    showOutside();
}

void InformationViewController::viewWillAppear(bool) {
  exchange_->startObserving();
  if (auto nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  if (auto table = tableVC()) PublicMethods::setExtraCellLineHidden(*table);
}

void InformationViewController::viewWillDisappear(bool) { exchange_->stop(); }

// ---- switching

void InformationViewController::changeNews(kit::SegmentedControl& sender) {
  showsSystem_ = sender.selectedSegmentIndex() == 0;
  showLists();
}

// ---- server calls

void InformationViewController::tokenRequest(int pace) { exchange_->tokenRequest(pace); }

void InformationViewController::newsRequest() { exchange_->newsRequest(); }

void InformationViewController::listArrived(const Parameter::Array* records) {
  systemArray_.clear();
  personalArray_.clear();
  if (records)
    for (const Parameter& record : *records)
      (record.information_messageKind == std::optional<std::string>("1") ? systemArray_ : personalArray_)
          .push_back(record);
  showLists();
}

void InformationViewController::showLists() {
  if (auto table = tableVC()) table->reloadData();
  // Outside the inner network the outside tip stands alone.
  if (!inner_) return;
  if (listInForce().empty() && !exchange_->retryShown()) {
    KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kEmptyTag, view());
    KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(
        std::string(showsSystem_ ? kNoSystemText : kNoPersonalText), kEmptyTag, view());
    if (auto segments = informationIndex()) view()->bringSubviewToFront(segments.get());
  } else {
    KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kEmptyTag, view());
  }
}

void InformationViewController::baseHide(const std::string&) {
  exchange_->hideMessages();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请求失败，服务器响应超时"), view(), 3);
}

// ---- table

long InformationViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return inner_ ? static_cast<long>(listInForce().size()) : 0;
}

std::shared_ptr<kit::TableViewCell> InformationViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                            kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<SystemInformationTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(SystemInformationTableViewCell::kReuseIdentifier));
  if (!cell) cell = SystemInformationTableViewCell::loadFromNib();
  const Parameter& record = listInForce()[static_cast<std::size_t>(indexPath.row)];
  cell->systemIndex()->setText(record.information_typeName);
  cell->systemNewsTitle()->setText(record.information_title);
  cell->systemTime()->setText(record.information_date);
  cell->systemImageV()->setImageWithURL_placeholderImage(
      record.information_iconUrl, kit::Image::imageNamed(showsSystem_ ? "zhanWeiTu1" : "zhanWeiTu1.png"));
  return cell;
}

void InformationViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (!showsSystem_) {
    if (auto app = AppDelegate::shared(); app && app->tabVC()) app->tabVC()->setSelectedIndex(0);
    return;
  }
  const Parameter& record = systemArray_[static_cast<std::size_t>(indexPath.row)];
  auto list = kit::ClassRegistry::shared().createAs<kit::ViewController>("NewsListTableViewController");
  if (!list) return;
  list->setHidesBottomBarWhenPushed(true);
  list->setValue_forKey(kit::Value(record.information_typeName), "myTitle");
  list->setValue_forKey(kit::Value(record.information_type), "typeStr");
  if (auto nav = navigationController()) nav->pushViewController_animated(list, true);
}
