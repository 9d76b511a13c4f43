#include "carpool/SearchCarsViewController.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "shell/KTLONavigationController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"

using Exchange = KTLOSealedFormExchange;

namespace {

constexpr double kBarTop = 5, kBarHeight = 35;

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const auto& device = kit::DeviceProfile::current();
  const double w = device.screenWidth(), h = device.screenHeight() - 64;
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  root->setBackgroundColor(kit::Color::whiteColor());
  const double top = kBarTop + kBarHeight + 2;
  auto table = std::make_shared<kit::TableView>(kit::Rect(0, top, w, h - top));
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(table);
  if (auto* screen = dynamic_cast<SearchCarsViewController*>(owner)) screen->setTheTableView(table);
  return {root};
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void SearchCarsViewController::registerClass() {
  kit::registerNibScreen<SearchCarsViewController>("SearchCarsViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<SearchCarsViewController> SearchCarsViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<SearchCarsViewController>(nibName);
}

SearchCarsViewController::SearchCarsViewController() = default;

void SearchCarsViewController::viewDidLoad() {
  CarPoolListViewController::viewDidLoad();
  const double w = view()->bounds().width();
  searBar_ = std::make_shared<kit::SearchBar>(kit::Rect(0, kBarTop, w, kBarHeight));
  searBar_->setPlaceholder(std::string("输入起点/终点"));
  searBar_->setDelegate(selfAs<kit::SearchBarDelegate>());
  searBar_->searchField()->setTextColor(PublicMethods::hexStringToColor("#666666"));
  searBar_->setBarTintColor(kit::Color::clear());
  searBar_->setBackgroundColor(kit::Color::clear());
  searBar_->setTintColor(kit::Color::gray());
  searBar_->setBackgroundImage(PublicMethods::makeAbigImage(kit::Image::imageNamed("sear_bg.png")));
  searBar_->setSearchFieldBackgroundImage_forState(PublicMethods::makeAbigImage(kit::Image::imageNamed("bg_搜索框.png")),
                                                   kit::ControlStateNormal);
  view()->addSubview(searBar_);
  setUpLists();
  if (kit::DeviceProfile::current().screenHeight() == 480)
    if (auto tableView = table()) tableView->setFrame({0, 40, w, view()->bounds().height() - 40});
}

void SearchCarsViewController::viewDidAppear(bool animated) {
  CarPoolListViewController::viewDidAppear(animated);
  if (auto tableView = table()) PublicMethods::setExtraCellLineHidden(*tableView);
  page_ = 1;
  if (appeared_) {
    startNewLoad();
    emptyShownList();
    if (auto tableView = table()) tableView->reloadData();
  }
  appeared_ = true;
  searBar_->becomeFirstResponder();
}

void SearchCarsViewController::viewWillDisappear(bool animated) {
  tokenSlot_->cancel();
  listSlot_->cancel();
  startNewLoad();  // nothing of a cancelled search is shown
  CarPoolListViewController::viewWillDisappear(animated);
}

void SearchCarsViewController::newlistRequest() {
  if (PublicMethods::delSpace(searBar_->text()).empty()) return;
  CarPoolListViewController::newlistRequest();
}

std::string SearchCarsViewController::listParameters() const {
  // Before the first accepted search a pull sends what stands in the bar, never a missing keyword.
  const std::string keyword = searchStr_ ? *searchStr_ : (searBar_ ? searBar_->text() : std::string());
  return kit::format("page=%d&publishType=%d&search=%@",
                     {kit::Value(page_), kit::Value(systemSwitches_), kit::Value(keyword)});
}

void SearchCarsViewController::tipShown(bool) {
  if (searBar_) view()->bringSubviewToFront(searBar_.get());
}

void SearchCarsViewController::resetSerchBar() {
  searBar_->resignFirstResponder();
  searBar_->setShowsCancelButton_animated(false, true);
  searBar_->setFrame({0, kBarTop, view()->bounds().width(), kBarHeight});
}

void SearchCarsViewController::searchBar_textDidChange(kit::SearchBar& bar, const std::string& text) {
  const std::string trimmedText = trimmed(text);
  if (trimmedText != text) bar.setText(trimmedText);
}

void SearchCarsViewController::searchBarSearchButtonClicked(kit::SearchBar& bar) {
  if (!PublicMethods::delSpace(bar.text()).empty())
    searchStr_ = bar.text();
  else
    Exchange::showToast(view(), std::string(kEmptyKeyword), 1);
  page_ = 1;
  startNewLoad();
  luxianArray_.clear();
  qingqiuArray_.clear();
  resetSerchBar();
  getMessageesWithType(0);
}

bool SearchCarsViewController::searchBarShouldBeginEditing(kit::SearchBar& bar) {
  bar.setShowsCancelButton_animated(true, true);
  if (auto cancel = bar.cancelButton()) {
    cancel->setTitle_forState(std::string("取消"), kit::ControlStateNormal);
    cancel->setTitleColor_forState(PublicMethods::hexStringToColor("#999999"), kit::ControlStateNormal);
    cancel->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    cancel->titleLabel()->setTextAlignment(kit::TextAlignment::Center);
  }
  return true;
}

void SearchCarsViewController::searchBarCancelButtonClicked(kit::SearchBar&) {
  resetSerchBar();
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(false);
}
