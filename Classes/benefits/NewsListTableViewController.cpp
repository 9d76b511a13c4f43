#include "benefits/NewsListTableViewController.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

std::string codedText(const char* code) {
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

}  // namespace

NewsListTableViewCell::NewsListTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  imageoflist_ = std::make_shared<kit::ImageView>();
  titleOfListL_ = std::make_shared<kit::Label>();
  titleOfListL_->setFont(kit::Font::systemFontOfSize(15));
  titleOfListL_->setNumberOfLines(2);
  titleOfListL_->setTextColor(kit::Color::rgb255(0x33, 0x33, 0x33));
  timeOfListL_ = std::make_shared<kit::Label>();
  timeOfListL_->setFont(kit::Font::systemFontOfSize(12));
  timeOfListL_->setTextColor(kit::Color::rgb255(0x99, 0x99, 0x99));
  contentView()->addSubview(imageoflist_);
  contentView()->addSubview(titleOfListL_);
  contentView()->addSubview(timeOfListL_);
}

void NewsListTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  imageoflist_->setFrame({12, 12, (h - 24) * 4 / 3, h - 24});
  const double x = imageoflist_->frame().maxX() + 12;
  // Room for both of its lines in the font as drawn here, which runs taller
  // than the phone's; it still ends above the time.
  const double titleHeight = std::min(std::max(40.0, std::ceil(2 * titleOfListL_->font().lineHeight())), h - 28 - 12);
  titleOfListL_->setFrame({x, 12, w - 12 - x, titleHeight});
  timeOfListL_->setFrame({x, h - 28, w - 12 - x, 16});
}

void NewsListTableViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "NewsListTableViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<NewsListTableViewController>();
        });
  });
}

bool NewsListTableViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "typeStr") {
    typeStr_ = KTLONetworkUtilityHelper::textOf(value).value_or("");
    return true;
  }
  if (key == "myTitle") {
    myTitle_ = KTLONetworkUtilityHelper::textOf(value).value_or("");
    return true;
  }
  return kit::ViewController::setValue_forKey(value, key);
}

void NewsListTableViewController::viewDidLoad() {
  setTitle(myTitle_);
  auto me = selfAs<NewsListTableViewController>();
  table_ = std::make_shared<kit::TableView>(kit::Rect{0, 0, 320, view()->bounds().height()});
  table_->setDataSource(me);
  table_->setDelegate(me);
  view()->addSubview(table_);
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me);
  header_ = kit::RefreshHeaderView::header();
  header_->setScrollView(table_);
  header_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(me));
  footer_ = kit::RefreshFooterView::footer();
  footer_->setScrollView(table_);
  footer_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(me));
  viewWillAppear(false);
  header_->beginRefreshing();
}

void NewsListTableViewController::viewWillAppear(bool) {
  if (observing_) return;
  std::weak_ptr<NewsListTableViewController> weak = selfAs<NewsListTableViewController>();
  listObserver_ = netRequest_->NewsArray.addObserver([weak](const std::optional<Parameter::Array>& records) {
    if (auto s = weak.lock()) s->listArrived(records);
  });
  tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
    if (auto s = weak.lock()) s->tokenArrived();
  });
  observing_ = true;
  PublicMethods::setExtraCellLineHidden(*table_);
}

void NewsListTableViewController::viewWillDisappear(bool) {
  stopObserving();
  netRequest_->connectionPost().cancel();
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
}

void NewsListTableViewController::stopObserving() {
  if (!observing_) return;
  netRequest_->NewsArray.removeObserver(listObserver_);
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  observing_ = false;
}

void NewsListTableViewController::refreshViewBeginRefreshing(kit::RefreshView& refreshView) {
  if (refreshView.isHeader()) {
    getMessageesWithType(1);
    return;
  }
  if (page_ < totalpage_) {
    getMessageesWithType(page_ + 1);
    return;
  }
  endRefreshing();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string(kLastPageText), keyWindow(), 2);
}

void NewsListTableViewController::endRefreshing() {
  if (header_) header_->endRefreshing();
  if (footer_) footer_->endRefreshing();
}

void NewsListTableViewController::getMessageesWithType(int page) {
  requestedPage_ = page;
  KTLOBaseUtilityHelper::showLoadingOnSuperview(keyWindow());
  netRequest_->sendMyNetWorkRequestDaKa_str_pace(NetworkRequest::kTokenPace, std::nullopt, keyWindow());
  endRefreshing();
}

void NewsListTableViewController::tokenArrived() {
  warningColumn::dissMIssAllHUDFromePlace(keyWindow());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
  const auto& result = netRequest_->TokenArray.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0000"), keyWindow(), 3);
    return;
  }
  const Parameter& first = result->front();
  if (first.errorCode && KTLONetworkUtilityHelper::errorCodeSaysFailure(kit::Value(*first.errorCode))) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, first.errorMsg, keyWindow(), 3);
    return;
  }
  if (!first.randomToken || first.randomToken->empty()) return;
  token_ = *first.randomToken;
  listRequest();
}

void NewsListTableViewController::listRequest() {
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTag, view());
  auto& d = kit::UserDefaults::standardUserDefaults();
  const std::string params =
      kit::format("userName=%@&&equipNo=%@&&type=%@&&page=%@",
                  {kit::Value(d.stringForKey("userName")), kit::Value(d.stringForKey("openUDIDStr")), kit::Value(typeStr_),
                   kit::Value(std::to_string(requestedPage_))});
  KTLOBaseUtilityHelper::showLoadingOnSuperview(keyWindow());
  netRequest_->sendMyNetWorkRequest_str_pace1(kListPace, PublicMethods::DESAndMD5_token(params, token_).value_or(""),
                                              keyWindow());
}

void NewsListTableViewController::listArrived(const std::optional<Parameter::Array>& records) {
  warningColumn::dissMIssAllHUDFromePlace(keyWindow());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
  if (!records) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("1002"), keyWindow(), 3);
    if (requestedPage_ == 1) {
      std::weak_ptr<NewsListTableViewController> weak = selfAs<NewsListTableViewController>();
      KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
          std::string(CheckNetwork::chexkNetwork() == 0 ? "当前无网络，请检查您的网络状态" : "小LO开小差了，请点击重试"),
          [weak](const std::shared_ptr<kit::View>&) {
            if (auto s = weak.lock()) s->getMessageesWithType(1);
          },
          kRetryTag, view());
    }
    return;
  }
  if (records->size() == 1 && records->front().errorCode == std::optional<std::string>("1")) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, records->front().errorMsg, keyWindow(), 3);
    datasArray_.clear();
    table_->reloadData();
    return;
  }
  // The page counter follows the pages really shown.
  if (requestedPage_ == 1) datasArray_.clear();
  page_ = requestedPage_;
  if (!records->empty()) totalpage_ = kit::intValue(records->front().newsList_totalpage.value_or("0"));
  for (const Parameter& r : *records) datasArray_.push_back(r);
  table_->reloadData();
}

void NewsListTableViewController::baseHide(const std::string&) {
  warningColumn::dissMIssAllHUDFromePlace(keyWindow());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请求失败，服务器响应超时"), keyWindow(), 3);
}

std::shared_ptr<kit::TableViewCell> NewsListTableViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                              kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<NewsListTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(NewsListTableViewCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<NewsListTableViewCell>();
  const Parameter& r = datasArray_[static_cast<std::size_t>(indexPath.row)];
  cell->timeOfListL()->setText(r.newsList_date);
  cell->titleOfListL()->setText(r.newsList_title);
  if (r.newsList_iconUrl && !r.newsList_iconUrl->empty())
    cell->imageoflist()->setImageWithURL_placeholderImage(r.newsList_iconUrl, kit::Image::imageNamed("zhanweitu2.png"));
  else
    cell->imageoflist()->setImage(kit::Image::imageNamed("zhanWeiTu3.png"));
  return cell;
}

void NewsListTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const Parameter& r = datasArray_[static_cast<std::size_t>(indexPath.row)];
  auto detail = kit::ClassRegistry::shared().createAs<kit::ViewController>("NewsDetailViewController",
                                                                           "initWithNibName:bundle:");
  if (!detail) return;
  detail->setHidesBottomBarWhenPushed(true);
  detail->setValue_forKey(kit::Value("详情"), "myTitle");
  detail->setValue_forKey(kit::Value(r.newsList_detailUrl), "linkUrl");
  if (auto nav = navigationController()) nav->pushViewController_animated(detail, true);
}
