/*
 * Searches a company directory and shows the matches, with two tables that share this one object
 * as data source and delegate. A search starts from the search button or from a tap on a stored
 * name: startRequest() sends the text in the bar, the reply fills jiluArray_, and showMatches()
 * puts it on screen. Opening a match pushes the detail screen and stores the person's name through
 * write(), which also renews searchHistoryArray_, the copy the history table draws from. The two
 * tables take turns over a background picture, and resetSerchBar() is the common way back to an
 * idle bar.
 */
#include "profile/AddressBookViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "profile/AdressDetailViewController.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

// The bar ends at 25 + 35 = 60, where the match list begins; the history list starts 10 points
// lower, at 70.
constexpr double kBarTop = 25, kBarHeight = 35;
constexpr double kMatchRow = 74, kHistoryRow = 35, kHistoryTop = 70;

kit::Color hex(const char* text) { return PublicMethods::hexStringToColor(text); }
kit::Color groupedBackground() { return kit::Color::rgb255(239, 239, 244); }
double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }

// Without a network the code is dropped and the user is told to check the connection; otherwise
// the code, such as 0901, is put into the message so that the failing branch of startRequest() can
// be told from what the user reports.
std::string codedText(const char* code) {
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

// Gives an empty string for a field with no text form, so the cell code can join and test fields
// without handling nullopt.
std::string text(const kit::Value& record, const char* key) {
  return KTLONetworkUtilityHelper::textOf(record[key]).value_or("");
}

// Keeps what follows the last '-': "A-B-C" gives "C", a path without a dash comes back whole, and
// "A-" gives an empty string.
std::string lastLevel(const std::string& path) {
  const auto at = path.rfind('-');
  return at == std::string::npos ? path : path.substr(at + 1);
}

std::string trimmed(const std::string& s) { return kit::trim(s); }

}  // namespace

// ---- cells ----------------------------------------------------------------------------

AddressCell::AddressCell() : kit::TableViewCell(kit::TableViewCellStyle::Subtitle, kReuseIdentifier) {
  headerImg_ = std::make_shared<kit::ImageView>();
  // The corner radius set in layoutSubviews() shows on the photo only while the layer clips its
  // contents.
  headerImg_->layer().masksToBounds = true;
  nameLab_ = std::make_shared<kit::Label>();
  nameLab_->setFont(kit::Font::systemFontOfSize(14));
  nameLab_->setTextColor(hex("#666666"));
  nameLab_->setHighlightedTextColor(kit::Color::whiteColor());
  titleLab_ = std::make_shared<kit::Label>();
  titleLab_->setFont(kit::Font::systemFontOfSize(15));
  titleLab_->setTextColor(hex("#bbbbbb"));
  titleLab_->setHighlightedTextColor(kit::Color::whiteColor());
  lineImg_ = std::make_shared<kit::ImageView>();
  lineImg_->setImage(kit::Image::imageNamed("line_分割线.png"));
  for (const auto& v : std::initializer_list<std::shared_ptr<kit::View>>{headerImg_, nameLab_, titleLab_, lineImg_})
    contentView()->addSubview(v);
}

void AddressCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  // Sizes come from the cell's bounds, so they are worked out at layout time. In a row of 74 the
  // photo is 54 square with a radius of 27, the name starts at x = 10 + 54 + 5 = 69, and the
  // second line at y = 17 + 20 + 5 = 42.
  const double h = bounds().height(), side = h - 20;
  headerImg_->setFrame({10, 11, side, side});
  headerImg_->layer().cornerRadius = side / 2;
  nameLab_->setFrame({headerImg_->frame().maxX() + 5, 17, 100, 20});
  titleLab_->setFrame({nameLab_->frame().x(), nameLab_->frame().maxY() + 5, screenWidth() - 120, 20});
  lineImg_->setFrame({10, h - 0.5, bounds().width() - 20, 0.5});
}

ListTableViewCell::ListTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  listNameLabel_ = std::make_shared<kit::Label>();
  listNameLabel_->setFont(kit::Font::systemFontOfSize(14));
  listNameLabel_->setTextColor(hex("#666666"));
  listCellDelButton_ = std::make_shared<kit::Button>();
  listCellDelButton_->setTitle_forState(std::string("删除"), kit::ControlStateNormal);
  listCellDelButton_->setTitleColor_forState(hex("#999999"), kit::ControlStateNormal);
  listCellDelButton_->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  contentView()->addSubview(listNameLabel_);
  contentView()->addSubview(listCellDelButton_);
}

void ListTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  // With a width of 375 the name runs from 15 to 310 and the button from 320 to 365, so a long
  // name does not run under the button.
  const double w = bounds().width(), h = bounds().height();
  listNameLabel_->setFrame({15, 0, w - 80, h});
  listCellDelButton_->setFrame({w - 55, 0, 45, h});  // kept at the right edge
}

// ---- screen ---------------------------------------------------------------------------

void AddressBookViewController::registerClass() {
  // Repeated calls are harmless: the flag lets the registration run once per process.
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "AddressBookViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Both initializer names lead to the same plain construction and the arguments are
          // ignored; another name yields null, which the caller of the registry has to expect.
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<AddressBookViewController>();
        });
  });
}

AddressBookViewController::AddressBookViewController() { setTitle(std::string("通讯录")); }

std::shared_ptr<AddressBookViewController> AddressBookViewController::me() {
  return std::static_pointer_cast<AddressBookViewController>(self());
}

// Puts the user name in front of the fixed key, so user "li" gets "liaddressBookArrayKey". With no
// stored user name the bare key is used. read() and write() both go through here and so agree on
// the entry.
std::string AddressBookViewController::historyKey() {
  const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
  return user ? *user + kHistoryKey : std::string(kHistoryKey);
}

void AddressBookViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double w = screenWidth();
  auto self = me();

  // Added first, so it lies beneath both tables and shows through while they are hidden.
  emptyImgView_ = std::make_shared<kit::ImageView>(kit::Rect{0, kBarTop + kBarHeight, w, view()->bounds().height() - kBarTop - kBarHeight});
  emptyImgView_->setImage(kit::Image::imageNamed("通讯录-BG-LOlogo.png"));
  emptyImgView_->setContentMode(kit::ContentMode::Center);
  view()->addSubview(emptyImgView_);

  searBar_ = std::make_shared<kit::SearchBar>(kit::Rect{0, kBarTop, w, kBarHeight});
  searBar_->setBarTintColor(kit::Color::clear());
  searBar_->setTintColor(kit::Color::gray());
  searBar_->setBackgroundImage(PublicMethods::makeAbigImage(kit::Image::imageNamed("sear_bg.png")));
  searBar_->setSearchFieldBackgroundImage_forState(PublicMethods::makeAbigImage(kit::Image::imageNamed("bg_搜索框.png")),
                                                   kit::ControlStateNormal);
  searBar_->searchField()->setTextColor(hex("#666666"));
  searBar_->setPlaceholder(std::string("输入姓名/ERP账号/手机号"));
  searBar_->setDelegate(self);
  view()->addSubview(searBar_);

  const double listTop = kBarTop + kBarHeight;
  // Starts hidden because there are no matches yet; showMatches() reveals it.
  addressBookTab_ = std::make_shared<kit::TableView>(kit::Rect{0, listTop, w, view()->bounds().height() - listTop},
                                                     kit::TableViewStyle::Plain);
  addressBookTab_->setDataSource(self);
  addressBookTab_->setDelegate(self);
  addressBookTab_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  addressBookTab_->setHidden(true);
  view()->addSubview(addressBookTab_);

  // Built once here but attached to the list by showMatches() only when the result reaches the
  // limit.
  manyFooter_ = std::make_shared<kit::Label>(kit::Rect{0, 0, w, 40});
  manyFooter_->setBackgroundColor(groupedBackground());
  manyFooter_->setTextAlignment(kit::TextAlignment::Center);
  manyFooter_->setFont(kit::Font::systemFontOfSize(13));
  manyFooter_->setText(std::string("搜索结果过多，只展示50条"));

  searchHistoryTableView_ = std::make_shared<kit::TableView>(kit::Rect{0, kHistoryTop, w, kHistoryRow},
                                                             kit::TableViewStyle::Grouped);
  searchHistoryTableView_->setDataSource(self);
  searchHistoryTableView_->setDelegate(self);
  searchHistoryTableView_->setHidden(true);
  view()->addSubview(searchHistoryTableView_);

  searchHistoryArray_ = read().value_or(kit::Value::array());
  // The view holds the recognizer and the screen holds the view, so a strong pointer in the block
  // would form a cycle that keeps the screen from being freed.
  std::weak_ptr<AddressBookViewController> weak = self;
  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto screen = weak.lock()) screen->tapbackGround();
  });
  tap->setDelegate(std::weak_ptr<kit::GestureRecognizerDelegate>(self));
  // Lets the touched view receive its touch as well. The button that clears the history sits in a
  // footer, outside the cells, so gestureRecognizer_shouldReceiveTouch() does not exempt it and it
  // depends on this setting.
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);
}

void AddressBookViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  // A different user may have signed in on this phone since the last look.
  searchHistoryArray_ = read().value_or(kit::Value::array());
  // Paired with endPageView() in viewWillDisappear(); the name has to be the same text in both
  // places.
  KTLOBaseUtilityHelper::beginPageView(std::string("3_通讯录"));
}

void AddressBookViewController::viewWillDisappear(bool animated) {
  FatherViewController::viewWillDisappear(animated);
  KTLOBaseUtilityHelper::endPageView(std::string("3_通讯录"));
}

void AddressBookViewController::applicationDidEnterBackground() { resetSerchBar(); }

// ---- actions --------------------------------------------------------------------------

void AddressBookViewController::resetSerchBar() {
  // Returns the bar to rest: history hidden, keyboard dismissed, cancel button gone and the bar
  // back at full width. The match list and the typed text are left as they are, so this can run
  // both after a reply and before a new request.
  searchHistoryTableView_->setHidden(true);
  searBar_->resignFirstResponder();
  searBar_->setShowsCancelButton_animated(false, true);
  kit::Rect f = searBar_->frame();
  searBar_->setFrame({f.x(), f.y(), screenWidth(), f.height()});
}

void AddressBookViewController::listTableViwShow() {
  // The match list gives way to the history here, and showMatches() is the one place that unhides
  // it again.
  addressBookTab_->setHidden(true);
  searchHistoryTableView_->setHidden(false);
  view()->bringSubviewToFront(searchHistoryTableView_.get());
  reloadHistory();
}

void AddressBookViewController::listTableViwHidden() { searchHistoryTableView_->setHidden(true); }

// Fits the table to its rows plus one extra row height, which makes room for the footer of 30 and
// the thin header. Three names give 35 * 3 + 35 = 140. Call it after searchHistoryArray_ changes,
// or the frame and the drawn rows no longer fit the data.
void AddressBookViewController::reloadHistory() {
  const double rows = static_cast<double>(searchHistoryArray_.count());
  searchHistoryTableView_->setFrame({0, kHistoryTop, screenWidth(), kHistoryRow * rows + kHistoryRow});
  searchHistoryTableView_->reloadData();
}

// A stored value that is not an array counts as no history; the callers turn nullopt into an empty
// array.
std::optional<kit::Value> AddressBookViewController::read() const {
  kit::Value stored = kit::UserDefaults::standardUserDefaults().objectForKey(historyKey());
  if (!stored.isArray()) return std::nullopt;
  return stored;
}

void AddressBookViewController::write(const kit::Value& array) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(array, historyKey());
  defaults.synchronize();
  // Reads the entry back rather than keeping the argument, so the copy in memory matches what
  // read() will return later. The table is not redrawn here; callers that have it on screen follow
  // up with reloadHistory().
  searchHistoryArray_ = read().value_or(kit::Value::array());
}

void AddressBookViewController::insertSearchOrBrowseHistory(const std::string& name) {
  kit::Value history = read().value_or(kit::Value::array());
  kit::Array list = history.asArray();
  // Makes room before the insertion. With five names the one at index 4, the oldest, goes and the
  // new one takes the front, so the count stays at five. Names are not compared, so a person
  // opened twice takes two places.
  if (list.size() >= kHistoryLength) list.erase(list.begin() + 4);
  list.insert(list.begin(), kit::Value(trimmed(name)));
  write(kit::Value(std::move(list)));
}

// The button's tag is the row it was drawn for. The range check covers a tag that no longer fits
// the list, and the reload at the end gives the remaining buttons their new rows: after row 1 is
// deleted, the former row 2 must carry tag 1.
void AddressBookViewController::delTheListAction(kit::Button& button) {
  kit::Array list = searchHistoryArray_.asArray();
  const int index = button.tag();
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  list.erase(list.begin() + index);
  write(kit::Value(std::move(list)));
  reloadHistory();
}

void AddressBookViewController::clear() {
  write(kit::Value::array());
  reloadHistory();
}

void AddressBookViewController::tapbackGround() { resetSerchBar(); }

// ---- server ---------------------------------------------------------------------------

void AddressBookViewController::startRequest() {
  // Clears the old matches before the request goes out, so a failed search leaves an empty list
  // instead of the previous person's results. The error branches below therefore need not touch
  // the table.
  jiluArray_ = kit::Value::array();
  showMatches();
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // A server address stored in the user defaults takes precedence over the one built into the
  // application.
  const auto server = defaults.stringForKey("serverWai");
  kit::Value params = kit::Value::dictionary({
      {"baseUrl", kit::Value(server ? *server : kit::BuildSettings::get("ServerOuterBase"))},
      {"messageName", kit::Value("getUserList")},
      {"requestMethod", kit::Value("post")},
  });
  // The request body is added only when a user name is stored. The search text is taken from the
  // bar itself, not from searchKey_, so the bar must hold the wanted text before startRequest() is
  // called.
  if (const auto user = defaults.stringForKey("userName"))
    params.set("requestDict", kit::Value::dictionary({{"userName", kit::Value(*user)},
                                                      {"erpId", kit::Value(trimmed(searBar_->text()))}}));
  auto self = me();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->setCompletionBlockWithSuccess_failure(
      [self](const std::shared_ptr<KTLOBaseRequest>& done) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
        warningColumn::dissMIssAllHUDFromePlace(self->view());
        const kit::Value reply = done->responseDataDict();
        // Checked before any field is looked up, since the code below relies on a dictionary.
        if (!reply.isDictionary()) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("数据异常，请稍后重试"),
                                                                              self->view(), 3);
          return;
        }
        const long code = kit::intOf(reply["errorCode"]);
        // Code 1 carries the server's own message, which is shown to the user unchanged.
        if (code == 1) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), self->view(), 3);
          self->jiluArray_ = kit::Value::array();
          return;
        }
        const kit::Value& content = reply["content"];
        if (code == 0 && content.isArray() && content.count() > 0) {
          // The rows must be stored before showMatches() runs, because it takes the count and the
          // cells from jiluArray_. resetSerchBar() then hides the history that might still be
          // open.
          self->jiluArray_ = content;
          self->showMatches();
          self->resetSerchBar();
          return;
        }
        // Reached by codes other than 0 and 1, and also by code 0 when the content is empty or not
        // an array.
        warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0901"), self->view(), 3);
      },
      [self](const std::shared_ptr<KTLOBaseRequest>& failed) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
        warningColumn::dissMIssAllHUDFromePlace(self->view());
        // Logic type 0 is reported as 0000; other types, and a missing request object, as 0900.
        // The null test has to come first.
        const char* code = failed && failed->requestBussessLogicType() == 0 ? "0000" : "0900";
        warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText(code), self->view(), 3);
      });
  request->start();
}

// Brings the match table in line with jiluArray_, for an empty result too. The footer appears from
// 50 rows on, so 49 rows get none; passing null takes away one left by an earlier search.
void AddressBookViewController::showMatches() {
  const bool any = jiluArray_.count() > 0;
  addressBookTab_->setTableFooterView(jiluArray_.count() >= kManyMatches ? manyFooter_ : nullptr);
  addressBookTab_->reloadData();
  addressBookTab_->setHidden(!any);
  if (any) view()->bringSubviewToFront(addressBookTab_.get());
}

// ---- search bar -----------------------------------------------------------------------

bool AddressBookViewController::searchBarShouldBeginEditing(kit::SearchBar& bar) {
  // An empty history is not opened, so whatever is on screen stays visible while the user types.
  if (searchHistoryArray_.count() > 0) listTableViwShow();
  bar.setShowsCancelButton_animated(true, true);
  // The button is fetched after it has been switched on, and may still be absent, hence the test.
  if (const auto& cancel = bar.cancelButton()) {
    cancel->setTitle_forState(std::string("取消"), kit::ControlStateNormal);
    cancel->setTitleColor_forState(hex("#999999"), kit::ControlStateNormal);
    cancel->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    cancel->titleLabel()->setTextAlignment(kit::TextAlignment::Center);
  }
  return true;
}

void AddressBookViewController::searchBar_textDidChange(kit::SearchBar& bar, const std::string& typed) {
  if (searchHistoryArray_.count() > 0) listTableViwShow();
  // The field is kept as one leading space plus the trimmed text: typing "li" turns it into " li",
  // while searchKey_ holds "li". The comparison leaves the field alone once it has this form, so
  // it is not rewritten on each change. Readers of the bar's text have to trim it, as
  // startRequest() does.
  searchKey_ = trimmed(typed);
  const std::string shown = " " + searchKey_;
  if (bar.text() != shown) bar.setText(shown);
}

void AddressBookViewController::searchBarSearchButtonClicked(kit::SearchBar& bar) {
  searchKey_ = trimmed(bar.text());
  resetSerchBar();
  startRequest();
}

void AddressBookViewController::searchBarCancelButtonClicked(kit::SearchBar&) {
  listTableViwHidden();
  resetSerchBar();
}

// ---- tables ---------------------------------------------------------------------------

long AddressBookViewController::tableView_numberOfRowsInSection(kit::TableView& tableView, long) {
  // The tables are told apart by address; whatever is not the match list is treated as the
  // history.
  if (&tableView == addressBookTab_.get()) return static_cast<long>(jiluArray_.count());
  return static_cast<long>(searchHistoryArray_.count());
}

double AddressBookViewController::tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath) {
  return &tableView == addressBookTab_.get() ? kMatchRow : kHistoryRow;
}

double AddressBookViewController::tableView_heightForFooterInSection(kit::TableView& tableView, long) {
  if (&tableView == addressBookTab_.get()) return 0.1;
  return searchHistoryArray_.count() > 0 ? 30 : 0.1;
}

std::shared_ptr<kit::View> AddressBookViewController::tableView_viewForFooterInSection(kit::TableView& tableView, long) {
  // The clear button belongs to a non-empty history, matching the footer height of 30 given for
  // the same case.
  if (&tableView != searchHistoryTableView_.get() || searchHistoryArray_.count() == 0) return nullptr;
  auto strip = std::make_shared<kit::View>(kit::Rect{0, 0, screenWidth(), 40});
  strip->setBackgroundColor(groupedBackground());
  auto button = std::make_shared<kit::Button>(kit::Rect{0, 0, screenWidth(), 40});
  button->setTitle_forState(std::string("清除浏览历史"), kit::ControlStateNormal);
  button->setTitleColor_forState(kit::Color::rgb255(153, 102, 51), kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  std::weak_ptr<AddressBookViewController> weak = me();
  button->addTarget_action_forControlEvents(this, [weak](kit::Control&) {
    if (auto screen = weak.lock()) screen->clear();
  }, kit::ControlEventTouchUpInside);
  strip->addSubview(button);
  return strip;
}

std::shared_ptr<kit::TableViewCell> AddressBookViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                            kit::IndexPath indexPath) {
  // Rows index straight into the two arrays, so a table must be reloaded whenever its array
  // changes length.
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (&tableView == searchHistoryTableView_.get()) {
    auto cell = std::dynamic_pointer_cast<ListTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(ListTableViewCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<ListTableViewCell>();
    cell->listNameLabel()->setText(KTLONetworkUtilityHelper::textOf(searchHistoryArray_[row]));
    cell->listCellDelButton()->setTag(static_cast<int>(indexPath.row));
    // A reused cell still has the action from its earlier use. Without this removal the actions
    // would pile up and one tap would delete several names.
    cell->listCellDelButton()->removeTarget_action_forControlEvents(nullptr, kit::ControlEventTouchUpInside);
    std::weak_ptr<AddressBookViewController> weak = me();
    cell->listCellDelButton()->addTarget_action_forControlEvents(this, [weak](kit::Control& sender) {
      if (auto screen = weak.lock()) screen->delTheListAction(static_cast<kit::Button&>(sender));
    }, kit::ControlEventTouchUpInside);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<AddressCell>(tableView.dequeueReusableCellWithIdentifier(AddressCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<AddressCell>();
  const kit::Value& person = jiluArray_[row];
  // A malformed entry still gets a row, so the row numbers keep matching jiluArray_. Text and
  // photo are reset because a reused cell may show another person.
  if (!person.isDictionary()) {
    cell->nameLab()->setText(std::nullopt);
    cell->titleLab()->setText(std::nullopt);
    cell->headerImg()->setImage(kit::Image::imageNamed("pic_default_login.png"));
    return cell;
  }
  // "A-B-C" with position "Engineer" becomes "C Engineer". The outer trim removes the joining
  // space when either part is empty.
  cell->titleLab()->setText(kit::trim(lastLevel(text(person, "organizationName")) + " " + text(person, "positionName")));
  const std::string name = text(person, "realName");
  kit::AttributedString shown(name);
  // Colours the part of the name that matches the search. A search by account or mobile number
  // usually finds nothing in the name, which then stays in the plain colour.
  if (auto at = kit::rangeOfString(name, searchKey_)) {
    kit::TextAttributes blue;
    blue.foregroundColor = hex("#0284fe");
    shown.addAttributes_range(blue, *at);
  }
  cell->nameLab()->setAttributedText(shown);
  const std::string photo = text(person, "photoUrl");
  auto placeholder = kit::Image::imageNamed("pic_default_login.png");
  if (photo.empty())
    cell->headerImg()->setImage(placeholder);
  else
    cell->headerImg()->setImageWithURL_placeholderImage(photo, placeholder);
  return cell;
}

void AddressBookViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (&tableView == searchHistoryTableView_.get()) {
    const std::string name = KTLONetworkUtilityHelper::textOf(searchHistoryArray_[row]).value_or("");
    // Fills the bar first because startRequest() reads its text from there; searchKey_ is set as
    // well so that the new rows highlight the right part.
    searBar_->setText(name);
    searchKey_ = trimmed(name);
    startRequest();
    listTableViwHidden();
    return;
  }
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  resetSerchBar();
  const kit::Value person = jiluArray_[row];
  auto detail = make<AdressDetailViewController>();
  // The record must be set before the push, since the detail screen reads it while its view loads.
  detail->setPa(person);
  if (auto* nav = navigationController()) nav->pushViewController_animated(detail, true);
  // Opening a person, not searching, is what adds to the history. An entry that is not a
  // dictionary has no name to store.
  if (person.isDictionary()) insertSearchOrBrowseHistory(text(person, "realName"));
}

bool AddressBookViewController::gestureRecognizer_shouldReceiveTouch(kit::GestureRecognizer&, const kit::Touch& touch) {
  auto touched = touch.view.lock();
  // Climbs from the touched view to the root. A touch on the delete button meets the cell on its
  // way up and is refused; one on the empty background meets none and closes the history. A touch
  // whose view is gone skips the loop and is accepted.
  for (const kit::View* v = touched.get(); v; v = v->superview())
    if (dynamic_cast<const kit::TableViewCell*>(v)) return false;
  return true;
}

void AddressBookViewController::scrollViewWillBeginDragging(kit::ScrollView&) {
  // Both tables report here, so dragging the history list also closes it, while the match list
  // stays in place.
  searBar_->resignFirstResponder();
  resetSerchBar();
}
