#include "approvals/BacklogSearchViewController.h"

#include "approvals/BLApprovalSubmission.h"
#include "approvals/BLDetailViewController.h"
#include "approvals/BLSearchListPage.h"
#include "core/PublicMethods.h"
#include "foundation/Strings.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, 2);
}

}  // namespace

void BacklogSearchViewController::registerClass() {
  kit::registerNibScreen<BacklogSearchViewController>("BacklogSearchViewController", kNibName,
                                                      [](kit::Object*) -> kit::NibViews {
                                                        auto root = kit::View::make(kit::Screen::bounds());
                                                        root->setBackgroundColor(kit::Color::whiteColor());
                                                        return {root};
                                                      });
}

std::shared_ptr<BacklogSearchViewController> BacklogSearchViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BacklogSearchViewController>(nibName);
}

BacklogSearchViewController::BacklogSearchViewController() = default;

void BacklogSearchViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void BacklogSearchViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  auto self = selfAs<BacklogSearchViewController>();
  const double width = kit::Screen::bounds().width();
  searchBar_ = kit::View::make<kit::SearchBar>(kit::Rect(0, 30, width - 80, 35));
  searchBar_->setBarTintColor(kit::Color::clear());
  searchBar_->setBackgroundColor(kit::Color::clear());
  searchBar_->setTintColor(kit::Color::gray());
  searchBar_->setBackgroundImage(PublicMethods::makeAbigImage(kit::Image::imageNamed("sear_bg.png")));
  searchBar_->setSearchFieldBackgroundImage_forState(PublicMethods::makeAbigImage(kit::Image::imageNamed("bg_搜索框.png")),
                                                     kit::ControlStateNormal);
  searchBar_->searchField()->setTextColor(PublicMethods::hexStringToColor("#666666"));
  searchBar_->setPlaceholder(" 请输入ERP账号" + std::string(29, ' '));
  searchBar_->setText(std::string());
  searchBar_->setDelegate(std::weak_ptr<kit::SearchBarDelegate>(self));
  view()->addSubview(searchBar_);
  searchBar_->becomeFirstResponder();

  createBlSearchPage();

  auto cancel = kit::Button::buttonWithType(kit::ButtonType::Custom);
  cancel->setFrame({width - 70, 30, 40, 35});
  cancel->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  cancel->setTitle_forState(std::string("取消"), kit::ControlStateNormal);
  cancel->setTitleColor_forState(PublicMethods::hexStringToColor("#666666"), kit::ControlStateNormal);
  std::weak_ptr<BacklogSearchViewController> weak = self;
  cancel->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto screen = weak.lock()) screen->canclePage();
      },
      kit::ControlEventTouchUpInside);
  view()->addSubview(cancel);
}

void BacklogSearchViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::Default);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
}

void BacklogSearchViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
}

void BacklogSearchViewController::createBlSearchPage() {
  const kit::Rect bounds = view()->bounds();
  listPage_ = BLSearchListPage::initWithFrame({0, kListTop, bounds.width(), bounds.height() - kListTop});
  listPage_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  listPage_->setDelegate(std::weak_ptr<blSearchListPageDeleGate>(selfAs<BacklogSearchViewController>()));
  view()->addSubview(listPage_);
}

void BacklogSearchViewController::canclePage() {
  dismissViewControllerAnimated_completion(true, [] {
    kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  });
}

void BacklogSearchViewController::searchBarSearchButtonClicked(kit::SearchBar& bar) {
  const std::string typed = bar.text();
  if (kit::trim(typed).empty()) return;
  searchBLListWitKeyWord(typed);
}

void BacklogSearchViewController::searchBLListWitKeyWord(const std::string& keyword) {
  const unsigned generation = ++searchGeneration_;
  auto self = selfAs<BacklogSearchViewController>();
  MesgBoxRequestHelper::send(
      kMessage, MesgBoxRequestHelper::userBody({{"queryApplyer", keyword}}),
      [self, generation](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->view());
        if (generation != self->searchGeneration_) return;
        self->receive(reply);
      },
      [self, generation] {
        warningColumn::dissMissHUDFromPlace(self->view());
        if (generation != self->searchGeneration_) return;
        toast(4, std::string(kFailedText), keyWindow());
      });
  toast(0, std::string("加载中..."), view());
}

void BacklogSearchViewController::receive(const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(kEmptyReplyText), keyWindow());
    return;
  }
  if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
    listPage_->reloadTabWithDataArry(kit::Value());
    toast(2, MesgBoxRequestHelper::errorMsgOf(reply), view());
    return;
  }
  results_ = reply["content"].isArray() ? reply["content"] : kit::Value::array();
  if (results_.count() == 0) toast(4, std::string(kNoResultText), keyWindow());
  listPage_->reloadTabWithDataArry(results_);
}

void BacklogSearchViewController::allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) {
  goDetailPageWithRIDSArry_index(items, indexPath.row);
}

void BacklogSearchViewController::goDetailPageWithRIDSArry_index(const kit::Value& items, long index) {
  auto detail = BLDetailViewController::initWithNibName_bundle(std::string(BLDetailViewController::kNibName),
                                                               std::nullopt);
  detail->setTempBLArry(items);
  detail->setIndex(index);
  if (auto nav = navigationController()) nav->pushViewController_animated(detail, true);
}
