#include "carpool/CarPoolListViewController.h"

#include "carpool/ChengKeDetailViewController.h"
#include "carpool/ChengKeTableViewCell.h"
#include "carpool/CheZhuDetailViewController.h"
#include "carpool/CheZhuTableViewCell.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/SegmentedControl.h"
#include "ui/Window.h"

using Exchange = KTLOSealedFormExchange;

namespace {

constexpr const char* kPhotoPlaceholder = "pic_default_home.png";

int pageCountOf(const kit::Value& value) {
  return value.isString() ? kit::intValue(value.asString()) : kit::intOf(value);
}

}  // namespace

CarPoolListViewController::CarPoolListViewController() = default;

void CarPoolListViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void CarPoolListViewController::setUpLists() {
  auto self = selfList();
  segmentedControl_ = std::make_shared<kit::SegmentedControl>(std::vector<std::string>{"司机", "乘客"});
  segmentedControl_->setFrame({0, 0, 100, 30});
  segmentedControl_->setSelectedSegmentIndex(0);
  segmentedControl_->setTintColor(kit::Color::whiteColor());
  // The chosen segment is white, so its title takes the bar's colour.
  kit::TextAttributes selected;
  selected.foregroundColor = PublicMethods::getSkinColor().value_or(kit::Color::rgb255(0x15, 0x9B, 0xE6));
  segmentedControl_->setTitleTextAttributes_forState(selected, kit::ControlStateSelected);
  std::weak_ptr<CarPoolListViewController> weak = self;
  segmentedControl_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto screen = weak.lock()) screen->changeNews(static_cast<kit::SegmentedControl&>(sender));
      },
      kit::ControlEventValueChanged);
  navigationItem()->setTitleView(segmentedControl_);

  if (auto tableView = table()) {
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    PublicMethods::setExtraCellLineHidden(*tableView);
    header_ = kit::RefreshHeaderView::header();
    header_->setScrollView(tableView);
    header_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
    footer_ = kit::RefreshFooterView::footer();
    footer_->setScrollView(tableView);
    footer_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
  }
  systemSwitches_ = 0;
  luxianArray_.clear();
  qingqiuArray_.clear();
  page_ = 1;
}

void CarPoolListViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
}

void CarPoolListViewController::emptyShownList() {
  if (systemSwitches_ == 0)
    luxianArray_.clear();
  else
    qingqiuArray_.clear();
}

void CarPoolListViewController::changeNews(kit::SegmentedControl& sender) {
  page_ = 1;
  systemSwitches_ = sender.selectedSegmentIndex() == 1 ? 1 : 0;
  startNewLoad();
  emptyShownList();
  if (!isSearch()) getMessageesWithType(0);
  if (auto tableView = table()) {
    tableView->reloadData();
    // The other list starts at its top, not at the offset the last one was scrolled to.
    tableView->setContentOffset(tableView->minimumContentOffset());
  }
}

void CarPoolListViewController::refreshViewBeginRefreshing(kit::RefreshView& refreshView) {
  if (&refreshView == header_.get()) {
    Exchange::showLoading();
    page_ = 1;
    startNewLoad();
    emptyShownList();
    getMessageesWithType(0);
  } else if (&refreshView == footer_.get()) {
    Exchange::showLoading();
    const int noted = page_;
    if (noted < totalpage_) {
      page_ = noted + 1;
      getMessageesWithType(0);
      return;
    }
    // Nothing is asked for, so the page stays where it was.
    endRefreshing();
    Exchange::hideAll(view());
    auto window = kit::Application::shared().keyWindow();
    Exchange::showToast(window, std::string(kLastPageToast), 2, 2);
  }
}

void CarPoolListViewController::refreshViewEndRefreshing(kit::RefreshView&) { Exchange::hideAll(view()); }

void CarPoolListViewController::endRefreshing() {
  if (header_) header_->endRefreshing();
  if (footer_) footer_->endRefreshing();
}

void CarPoolListViewController::getMessageesWithType(int) {
  newlistRequest();
  if (auto tableView = table()) tableView->reloadData();
  endRefreshing();
}

void CarPoolListViewController::newlistRequest() {
  Exchange::removeTips(view());
  Exchange::showLoading();
  const Load load = currentLoad();
  auto self = selfList();
  Exchange::fetchToken(
      tokenSlot_, [self, load](const Exchange::Answer& answer) { self->tokenAnswered(load, answer); },
      [self, load] { self->tokenFailed(load); });
}

void CarPoolListViewController::tokenAnswered(const Load& load, const Exchange::Answer& answer) {
  if (!isCurrent(load)) return;  // a newer load has its own token coming
  Exchange::hideAll(view());
  const auto token = answer.token();
  if (!isSearch() && answer.isJSON && (!answer.json.isDictionary() || !answer.json["content"].isDictionary())) {
    Exchange::showToast(view(), std::string(Exchange::kDataError), 4);
    pageFailed(load, false);
    return;
  }
  if (!token) {
    Exchange::showCoded(view(), Exchange::kNoToken);
    pageFailed(load);
    return;
  }
  token_ = token;
  if (systemSwitches_ == 0)
    luxianRequest();
  else
    qingqiuRequest();
}

void CarPoolListViewController::tokenFailed(const Load& load) {
  if (!isCurrent(load)) return;
  Exchange::hideAll(view());
  Exchange::showCoded(view(), Exchange::kTokenFailed, isSearch() ? 4 : 1);
  pageFailed(load);
}

void CarPoolListViewController::pageFailed(const Load& load, bool placeholder) {
  if (load.page == 1) {
    if (!placeholder) return;
    Exchange::showPlaceholder(selfList(), &CarPoolListViewController::newlistRequest);
    tipShown(true);
  } else if (page_ == load.page) {
    page_ = load.page - 1;
  }
}

std::string CarPoolListViewController::listParameters() const {
  return kit::format("page=%d&publishType=%d", {kit::Value(page_), kit::Value(systemSwitches_)});
}

void CarPoolListViewController::luxianRequest() { listRequest(0); }

void CarPoolListViewController::qingqiuRequest() {
  Exchange::removeTips(view());
  listRequest(1);
}

void CarPoolListViewController::listRequest(int) {
  if (!token_) return;
  Exchange::showLoading();
  const std::string token = *token_;
  token_.reset();  // a token serves one request
  const Load load = currentLoad();
  auto self = selfList();
  Exchange::send(
      "listCarInfo", listParameters(), token, listSlot_,
      [self, load](const Exchange::Answer& answer) { self->listAnswered(load, answer); },
      [self, load] {
        if (!self->isCurrent(load)) return;
        Exchange::hideAll(self->view());
        Exchange::showCoded(self->view(), "1200");
        self->pageFailed(load);
      });
}

void CarPoolListViewController::listAnswered(const Load& load, const Exchange::Answer& answer) {
  if (!isCurrent(load)) return;  // the list it was for has been emptied since
  Exchange::hideAll(view());
  const kit::Value& json = answer.json;
  const std::string code = answer.errorCode();
  const bool driver = load.list == 0;
  auto dataError = [&] {
    Exchange::showToast(view(), std::string(Exchange::kDataError), 4);
    pageFailed(load, false);
  };

  if (isSearch()) {
    if (json.contains("totalpage") && (driver || code == "0")) totalpage_ = pageCountOf(json["totalpage"]);
  } else {
    if (!answer.isJSON && driver) {
      Exchange::showCoded(view(), "1201");
      pageFailed(load);
      return;
    }
    if (!json.isDictionary()) return dataError();
    if (driver && json.contains("totalpage")) totalpage_ = pageCountOf(json["totalpage"]);
    if (!driver && code == "0" && json.contains("totalpage")) totalpage_ = pageCountOf(json["totalpage"]);
  }

  if (code == "0") {
    const kit::Value& content = json["content"];
    if (!isSearch() && !content.isArray()) return dataError();
    if (content.count() == 0) {
      Exchange::showEmptyTip(view());
      tipShown(false);
    } else {
      KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(Exchange::kEmptyTipTag, view());
      for (const kit::Value& element : content.asArray()) {
        if (!isSearch() && !element.isDictionary()) return dataError();  // the rows so far stay, unshown
        appendRows(element, load.list);
      }
    }
    if (auto tableView = table()) tableView->reloadData();
  } else if (code == "1") {
    Exchange::showToast(view(), answer.errorMsg(), 1);
    pageFailed(load);
  } else {
    Exchange::showCoded(view(), "1201");
    pageFailed(load);
  }
}

void CarPoolListViewController::appendRows(const kit::Value& element, int list) {
  if (list == 0) {
    luxianMode_ = std::make_shared<luxianMode>();
    luxianMode_->fillFrom(element, {"publishName", "photos", "seatsNum", "cost", "onPosition", "offPosition", "time", "id"});
    luxianArray_.push_back(luxianMode_);
  } else {
    qingqiuMode_ = std::make_shared<qingqiuMode>();
    qingqiuMode_->fillFrom(element, {"publishName", "photos", "onPosition", "offPosition", "time", "id"});
    qingqiuArray_.push_back(qingqiuMode_);
  }
}

long CarPoolListViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(systemSwitches_ == 0 ? luxianArray_.size() : qingqiuArray_.size());
}

std::shared_ptr<kit::TableViewCell> CarPoolListViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  auto placeholder = kit::Image::imageNamed(kPhotoPlaceholder);
  if (systemSwitches_ == 0 && row < luxianArray_.size()) {
    auto cell = std::dynamic_pointer_cast<CheZhuTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(CheZhuTableViewCell::kNibName));
    if (!cell) cell = CheZhuTableViewCell::loadFromNib();
    CheZhuTableViewCell::fill(*cell, *luxianArray_[row]);
    return cell;
  }
  if (systemSwitches_ == 1 && row < qingqiuArray_.size()) {
    auto cell = std::dynamic_pointer_cast<ChengKeTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(ChengKeTableViewCell::kNibName));
    if (!cell) cell = ChengKeTableViewCell::loadFromNib();
    ChengKeTableViewCell::fill(*cell, *qingqiuArray_[row]);
    return cell;
  }
  return std::make_shared<kit::TableViewCell>();
}

void CarPoolListViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                  kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const auto row = static_cast<std::size_t>(indexPath.row);
  std::shared_ptr<kit::ViewController> detail;
  if (systemSwitches_ == 0 && row < luxianArray_.size()) {
    auto screen = CheZhuDetailViewController::initWithNibName_bundle(CheZhuDetailViewController::kNibName, std::nullopt);
    screen->setId(luxianArray_[row]->id);
    detail = screen;
  } else if (systemSwitches_ == 1 && row < qingqiuArray_.size()) {
    auto screen =
        ChengKeDetailViewController::initWithNibName_bundle(ChengKeDetailViewController::kNibName, std::nullopt);
    screen->setId(qingqiuArray_[row]->id);
    detail = screen;
  }
  if (detail && navigationController()) navigationController()->pushViewController_animated(detail, true);
}
