/*
 * Lets the user pick a work place from one table with two modes, told apart by indexString_: "0"
 * shows the history row and the city tree, "1" the search results. cityReply turns the server's
 * answer into dataArray_ for the tree and into a flat file that searchBar_textDidChange filters.
 * The table methods look at the mode first and then map sections and rows onto the array behind
 * it, so a change of mode or data must be followed by reloadData. History buttons, search rows and
 * work-place rows all end in choose, which tells the delegate, records the history and pops the
 * picker.
 */
#include "meetingrooms/WorkPlaceSelectedViewController.h"

#include <algorithm>
#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/HistoryRecordTableViewCell.h"
#include "meetingrooms/WorkplaceSearchTableViewCell.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
// A value without a text form becomes an empty string, so callers test for empty instead of
// handling an optional.
std::string textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v).value_or(""); }

}  // namespace

// Lets the picker be created by its class name. The once flag keeps repeated calls from
// registering it again, and an initializer other than the two named ones yields null.
void WorkPlaceSelectedViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "WorkPlaceSelectedViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<WorkPlaceSelectedViewController>();
        });
  });
}

WorkPlaceSelectedViewController::WorkPlaceSelectedViewController() = default;

void WorkPlaceSelectedViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  navigationItem()->setTitle(std::string("切换职场"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double w = kit::DeviceProfile::current().screenWidth(), h = kit::DeviceProfile::current().screenHeight();
  auto self = selfAs<WorkPlaceSelectedViewController>();
  theSearchBar_ = std::make_shared<kit::SearchBar>(kit::Rect(0, 0, w, kit::SearchBar::kHeight));
  theSearchBar_->setBarTintColor(kit::Color::clear());
  theSearchBar_->setBackgroundColor(kit::Color::whiteColor());
  theSearchBar_->setBackgroundImage(PublicMethods::makeAbigImage(kit::Image::imageNamed("sear_bg.png")));
  theSearchBar_->setSearchFieldBackgroundImage_forState(
      PublicMethods::makeAbigImage(kit::Image::imageNamed("bg-search-long.png")), kit::ControlStateNormal);
  theSearchBar_->setPlaceholder(std::string("搜索职场名称"));
  theSearchBar_->setText(std::string());
  theSearchBar_->setDelegate(std::weak_ptr<kit::SearchBarDelegate>(self));
  view()->addSubview(theSearchBar_);
  // The table starts right under the search bar, and its height leaves out the bar as well as a
  // further 64 points.
  theTableView_ = std::make_shared<kit::TableView>(
      kit::Rect(0, kit::SearchBar::kHeight, w, h - 64 - kit::SearchBar::kHeight));
  theTableView_->setDataSource(self);
  theTableView_->setDelegate(self);
  view()->addSubview(theTableView_);
  indexString_ = "0";
}

void WorkPlaceSelectedViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  workplaceInfoRequest();
}

// Builds its own parameters: here requestDict is sent even without a stored user name, whereas
// ShakeBaseView::parametersFor leaves it out in that case.
void WorkPlaceSelectedViewController::workplaceInfoRequest() {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  auto stored = defaults.stringForKey("serverWai");
  const kit::Value parameters = kit::Value::dictionary({
      {"messageName", kit::Value("listCitys")},
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"requestMethod", kit::Value("post")},
      {"requestDict", kit::Value::dictionary({{"userName", kit::Value(defaults.stringForKey("userName").value_or(""))}})},
  });
  // The blocks hold the picker weakly, so a reply that arrives after it has been closed and freed
  // is dropped and does not touch its views.
  std::weak_ptr<WorkPlaceSelectedViewController> weak = selfAs<WorkPlaceSelectedViewController>();
  KTLOChainRequest::initWithDictionary(parameters)->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        if (auto self = weak.lock()) self->cityReply(done->responseDataDict());
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto self = weak.lock())
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请检查您的网络"),
                                                                              self->view(), 3);
      });
}

// Rebuilds both forms of the city list from one reply. A reply that is no dictionary, carries an
// error code or has no cities returns early and leaves the tree and the flat file as they were.
void WorkPlaceSelectedViewController::cityReply(const kit::Value& reply) {
  if (!reply.isDictionary()) return;
  if (reply["errorCode"].asInteger() != 0) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), view(), 3);
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isArray() || content.count() == 0) return;
  PublicMethods::workPlaceInfoWriteToDocment(reply);
  std::vector<workplaceMode> tree;
  kit::Value flat = kit::Value::array();
  for (const auto& city : content.asArray()) {
    if (!city.isDictionary()) continue;
    workplaceMode node;
    node.cityName = textOf(city["name"]);
    node.childrenNum = textOf(city["childrenNum"]);
    node.source = textOf(city["source"]);
    // The number of children taken is the smaller of childrenNum and the array's length: "3" with
    // five children takes three, "5" with three takes three. The city's row still prints
    // childrenNum as it was sent.
    const long wanted = kit::intValue(node.childrenNum);
    const kit::Value& children = city["children"];
    for (std::size_t i = 0; children.isArray() && i < children.count() && static_cast<long>(i) < wanted; ++i) {
      const kit::Value& child = children[i];
      node.childrenModeArray.push_back({textOf(child["code"]), textOf(child["name"]), textOf(child["source"])});
      // Each flat entry carries its city's name, because a search row shows the city and has no
      // tree node to ask.
      flat.append(kit::Value::dictionary({{"city", kit::Value(node.cityName)},
                                          {"name", child["name"]},
                                          {"code", child["code"]},
                                          {"source", child["source"]}}));
    }
    tree.push_back(std::move(node));
  }
  // The tree is swapped in only when complete, and reloadData follows in the same call, so the
  // table does not go on using row counts taken from the old tree.
  dataArray_ = std::move(tree);
  PublicMethods::writeArrayToLocalPlistOfFileName_FromArray(kFlatFile, flat);
  theTableView_->reloadData();
}

// ---- search -----------------------------------------------------------------------------------

bool WorkPlaceSelectedViewController::searchBarShouldBeginEditing(kit::SearchBar&) {
  // The status bar style changes while the search is being edited; searchBarCancelButtonClicked
  // sets it to LightContent.
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::Default);
  return true;
}

void WorkPlaceSelectedViewController::searchBarCancelButtonClicked(kit::SearchBar&) {
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  // Leaving search only switches the mode back; the tree was kept, so the cities return without a
  // new request and with the same city open.
  indexString_ = "0";
  theTableView_->reloadData();
}

void WorkPlaceSelectedViewController::searchBar_textDidChange(kit::SearchBar&, const std::string& text) {
  if (text.empty()) return;
  searchKeyWordString_ = text;
  searchShaiXuanArray_.clear();
  // The search reads the file cityReply wrote, not dataArray_, so it also has entries from an
  // earlier visit while the new reply is still on its way.
  const kit::Value stored = PublicMethods::readArryFromPlistOfFileName(kFlatFile);
  for (const auto& entry : stored.asArray()) {
    auto place = WorkplaceHistoryMode::returnWorkplaceHistoryModeFromDic(entry);
    // A plain byte search: the text may stand anywhere in the name, and letter case counts.
    if (!place.name.empty() && place.name.find(text) != std::string::npos) searchShaiXuanArray_.push_back(place);
  }
  indexString_ = "1";
  theTableView_->reloadData();
}

// ---- table ------------------------------------------------------------------------------------

kit::Value WorkPlaceSelectedViewController::history() {
  // Read from the file at each call and not cached, so a choice just recorded counts at once.
  // Anything stored that is not an array is treated as an empty history.
  const kit::Value stored = PublicMethods::readArryFromPlistOfFileName(kHistoryFile);
  return stored.isArray() ? stored : kit::Value::array();
}

bool WorkPlaceSelectedViewController::showHistoryRecordCell() const { return history().count() > 0; }

long WorkPlaceSelectedViewController::numberOfSectionsInTableView(kit::TableView&) {
  // Section 0 belongs to the history even when that is empty, which keeps city k at section k + 1:
  // three cities give four sections.
  return indexString_ == "1" ? 1 : static_cast<long>(dataArray_.size()) + 1;
}

long WorkPlaceSelectedViewController::tableView_numberOfRowsInSection(kit::TableView&, long section) {
  if (indexString_ == "1") return static_cast<long>(searchShaiXuanArray_.size());
  if (section == 0) return showHistoryRecordCell() ? 1 : 0;
  const auto& city = dataArray_.at(static_cast<std::size_t>(section - 1));
  // Row 0 is the city itself and its work places follow, so an open city with five of them has six
  // rows and a closed one has one.
  return 1 + (city.openUp ? static_cast<long>(city.childrenModeArray.size()) : 0);
}

double WorkPlaceSelectedViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  if (indexString_ == "1" || indexPath.section == 0) return 56;
  return 50;
}

double WorkPlaceSelectedViewController::tableView_heightForHeaderInSection(kit::TableView&, long section) {
  if (indexString_ == "1") return 1;
  if (section == 0) return showHistoryRecordCell() ? 22 : 0;
  // Only the first city section has a header, as its title stands for the whole city list; the
  // later ones get height 0.
  return section == 1 ? 22 : 0;
}

std::shared_ptr<kit::View> WorkPlaceSelectedViewController::tableView_viewForHeaderInSection(kit::TableView& tableView,
                                                                                            long section) {
  // These conditions have to agree with tableView_heightForHeaderInSection: a title is built just
  // for the sections that get 22 points there.
  if (indexString_ == "1" || section > 1 || (section == 0 && !showHistoryRecordCell())) return nullptr;
  auto holder = std::make_shared<kit::View>(kit::Rect(0, 0, tableView.frame().width(), 22));
  auto label = std::make_shared<kit::Label>(kit::Rect(0, 0, kit::DeviceProfile::current().screenWidth(), 22));
  label->setText(std::string(section == 0 ? "  最近访问的职场" : "  城市列表"));
  label->setFont(kit::Font::systemFontOfSize(13));
  label->setTextColor(hex("#4c4c4c"));
  label->setBackgroundColor(kit::Color::whiteColor());
  holder->addSubview(label);
  return holder;
}

std::shared_ptr<kit::TableViewCell> WorkPlaceSelectedViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  if (indexString_ == "1") {
    auto cell = std::dynamic_pointer_cast<WorkplaceSearchTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier("WorkplaceSearchTableViewCell"));
    if (!cell) cell = WorkplaceSearchTableViewCell::make("WorkplaceSearchTableViewCell");
    const auto& place = searchShaiXuanArray_.at(static_cast<std::size_t>(indexPath.row));
    kit::TextAttributes whole;
    whole.font = kit::Font::systemFontOfSize(15);
    kit::AttributedString name(place.name, whole);
    const auto at = place.name.find(searchKeyWordString_);
    if (at != std::string::npos) {
      kit::TextAttributes found;
      found.foregroundColor = hex("#0284fe");
      // find counts bytes but the attribute range counts UTF-16 units, so both ends are converted.
      // Searching "A" in "北京A座" finds byte 6 in UTF-8; the two characters before it give location
      // 2, with length 1.
      name.addAttributes_range(found, {kit::utf16Length(place.name.substr(0, at)), kit::utf16Length(searchKeyWordString_)});
    }
    cell->name()->setAttributedText(name);
    cell->city()->setText(place.city);
    // Set for both outcomes on each pass, because a reused cell still has the pin state of the row
    // it showed before.
    cell->dingWeiImageV()->setHidden(place.city != KTLOUserBasicInfo::shareUserInfo().locationCity());
    return cell;
  }
  if (indexPath.section == 0) {
    auto cell = HistoryRecordTableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "history");
    cell->setSelf(history());
    std::weak_ptr<WorkPlaceSelectedViewController> weak = selfAs<WorkPlaceSelectedViewController>();
    cell->setClickBtn([weak](kit::Button& button) {
      auto self = weak.lock();
      if (!self) return;
      // The history is read again at the tap, as it may differ from what the buttons were made
      // from. A tag below kFirstTag wraps to a huge unsigned number, so the single comparison with
      // count rejects both ends.
      const kit::Value entries = history();
      const auto k = static_cast<std::size_t>(button.tag() - HistoryRecordTableViewCell::kFirstTag);
      if (k < entries.count()) self->choose(entries[k]);
    });
    return cell;
  }
  auto cell = tableView.dequeueReusableCellWithIdentifier("city");
  if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "city");
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(14));
  const auto& city = dataArray_.at(static_cast<std::size_t>(indexPath.section - 1));
  // City rows and work-place rows share the "city" reuse identifier, so both branches must set the
  // background; otherwise a reused cell would keep the other kind's colour.
  if (indexPath.row == 0) {
    cell->setBackgroundColor(kit::Color::whiteColor());
    cell->textLabel()->setText(city.cityName + "(" + city.childrenNum + ")");
  } else {
    cell->setBackgroundColor(hex("#f0f0f0"));
    // Row 0 is taken by the city, so the work place at row r is child r - 1.
    cell->textLabel()->setText(city.childrenModeArray.at(static_cast<std::size_t>(indexPath.row - 1)).name);
  }
  return cell;
}

void WorkPlaceSelectedViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                       kit::IndexPath indexPath) {
  if (indexString_ == "1") {
    const auto& place = searchShaiXuanArray_.at(static_cast<std::size_t>(indexPath.row));
    choose(kit::Value::dictionary(
        {{"name", kit::Value(place.name)}, {"code", kit::Value(place.code)}, {"source", kit::Value(place.source)}}));
    return;
  }
  // The history row reacts through its buttons, not through selection.
  if (indexPath.section == 0) return;
  const auto c = static_cast<std::size_t>(indexPath.section - 1);
  if (indexPath.row == 0) {
    // Worked out before the loop closes all cities. Read afterwards, openUp would be false each
    // time and a tap could not close an open city. At most one city is open when this is done.
    const bool open = !dataArray_.at(c).openUp;
    for (auto& city : dataArray_) city.openUp = false;
    dataArray_[c].openUp = open;
    tableView.reloadData();
    tableView.deselectRowAtIndexPath_animated(indexPath, true);
    return;
  }
  const auto& place = dataArray_.at(c).childrenModeArray.at(static_cast<std::size_t>(indexPath.row - 1));
  choose(kit::Value::dictionary(
      {{"name", kit::Value(place.name)}, {"code", kit::Value(place.code)}, {"source", kit::Value(place.source)}}));
}

void WorkPlaceSelectedViewController::choose(const kit::Value& choice) {
  kit::Value given = kit::Value::dictionary();
  // Only keys with a text are passed on, so the receiver sees a missing key and not an empty one.
  // A city or other extra key in the choice is dropped here too.
  for (const char* key : {"name", "code", "source"})
    if (!textOf(choice[key]).empty()) given.set(key, choice[key]);
  // The delegate is weak and may be gone; the choice is still recorded and the picker still
  // closes.
  if (auto delegate = delegate_.lock()) delegate->returnWorkPlaceInfo(given);
  workplaceSearchRecord(given);
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void WorkPlaceSelectedViewController::workplaceSearchRecord(const kit::Value& choice) {
  kit::Array list = history().asArray();
  const std::string code = textOf(choice["code"]);
  // Entries are compared by code alone, so a work place whose name has changed replaces its old
  // entry. Entries without a code count as the same one.
  auto same = std::find_if(list.begin(), list.end(), [&](const kit::Value& old) { return textOf(old["code"]) == code; });
  if (same != list.end()) {
    list.erase(same);
  } else if (list.size() > 2) {
    // Room is made before the insert: keeping two entries and adding one gives three. With A, B, C
    // stored, choosing D leaves D, A, B, while choosing B takes the branch above and leaves B, A,
    // C.
    list.erase(list.begin() + 2, list.end());
  }
  list.insert(list.begin(), choice);
  PublicMethods::writeArrayToLocalPlistOfFileName_FromArray(kHistoryFile, kit::Value(list));
}
