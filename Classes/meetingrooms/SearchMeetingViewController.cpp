/*
 * Runs one table in two modes: indexString_ is "0" while browsing and "1" from the first search
 * on, and the row, height and header callbacks branch on it before reading the letter groups or
 * the matches. Replies fill the arrays, then a reload makes the table read them again. An open
 * strip is held by isShow_, selectedRow_ and the slot list, which are changed together. Taps build
 * a parameter dictionary for the booking screen, and a tapped room also goes into the stored
 * history. The days must be handed over before the view loads, because todayDate_ is taken there.
 */
#include "meetingrooms/SearchMeetingViewController.h"

#include <algorithm>
#include <cctype>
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
#include "meetingrooms/KLOBookMeetingRoomViewController.h"
#include "meetingrooms/KLOMeetingRoomListCell.h"
#include "meetingrooms/SearchHistoryRecordTableViewCell.h"
#include "shell/warningColumn.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

constexpr const char* kHistoryFile = "meetingSearchRecord";
constexpr std::size_t kHistorySize = 3;

double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }
kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
std::string textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v).value_or(""); }

// An absent value leaves its key out of the dictionary altogether, so the request carries no empty
// "code" or "source" in its place.
void setSafe(kit::Value& dictionary, const char* key, const std::optional<std::string>& value) {
  if (value) dictionary.set(key, kit::Value(*value));
}

// Writes days in the {dateReal, dateShow} form that the booking parameters carry and that
// setValue_forKey recognises by its "dateReal" key.
kit::Value dayRecords(const std::vector<KLOMRDateDataModel>& days) {
  kit::Value list = kit::Value::array();
  for (const auto& day : days)
    list.append(kit::Value::dictionary({{"dateReal", day.dateReal}, {"dateShow", day.dateShow}}));
  return list;
}

// The way in from days as received, one object per day. Followed by dayRecords it turns a received
// list into day records, as openFromHistory does with the days of a stored entry.
std::vector<KLOMRDateDataModel> daysFrom(const kit::Value& objects) {
  std::vector<KLOMRDateDataModel> days;
  for (const auto& object : objects.asArray()) days.push_back(KLOMRDateDataModel::paraDataModelFromDictionary(object));
  return days;
}

// A localized, case-insensitive order of the group letters.
bool letterBefore(const std::string& a, const std::string& b) {
  // Compares byte by byte, so "b" and "B" tie and the stable sort in groupsReply keeps their
  // dictionary order. The cast to unsigned char is needed because std::tolower is undefined for
  // negative values, which the bytes of non-ASCII text can be where char is signed.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

void SearchMeetingViewController::registerClass() {
  static std::once_flag once;
  // Repeated calls register the factory once. The factory answers two initializer names and gives
  // null for others; the arguments are ignored, so the days have to be set afterwards through the
  // setters or setValue_forKey.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "SearchMeetingViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return initWithNibName_bundle();
        });
  });
}

SearchMeetingViewController::SearchMeetingViewController() = default;

std::shared_ptr<SearchMeetingViewController> SearchMeetingViewController::initWithNibName_bundle() {
  return make<SearchMeetingViewController>();
}

SearchMeetingViewController::~SearchMeetingViewController() {
  // The token is still 0 if the view never loaded, since the observer is only added in
  // viewDidLoad.
  kit::NotificationCenter::defaultCenter().removeObserver(reloadToken_);
}

bool SearchMeetingViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "theOriginalDate") {
    // Anything but an array becomes an empty array, so the history records written later always
    // hold a list under "dateArray".
    theOriginalDate_ = value.isArray() ? value : kit::Value::array();
    return true;
  }
  if (key == "theDateArray") {
    // Day records ({dateReal, dateShow}) or days as received (one pair each).
    theDateArray_.clear();
    // The "dateReal" key tells the two forms apart: {dateReal, dateShow} is copied field by field,
    // while an object without that key goes through the model's own parser. The old list is
    // cleared first, so a second hand-over replaces the days instead of adding to them.
    for (const auto& day : value.asArray()) {
      if (day.contains("dateReal")) {
        KLOMRDateDataModel record;
        record.dateReal = day["dateReal"];
        record.dateShow = day["dateShow"];
        theDateArray_.push_back(record);
      } else {
        theDateArray_.push_back(KLOMRDateDataModel::paraDataModelFromDictionary(day));
      }
    }
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

// ---- life cycle -----------------------------------------------------------------------------

void SearchMeetingViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  // "0" is browse mode. Only search() moves it on to "1".
  indexString_ = "0";
  const double w = screenWidth(), h = kit::DeviceProfile::current().screenHeight();
  view()->setBackgroundColor(kit::Color::whiteColor());
  auto self = selfAs<SearchMeetingViewController>();

  auto holder = std::make_shared<kit::View>(kit::Rect(11, 0, w - 22, 31));
  mySearchBar_ = std::make_shared<kit::SearchBar>(kit::Rect(11, 0, w - 22, 31));
  mySearchBar_->setDelegate(std::weak_ptr<kit::SearchBarDelegate>(self));
  mySearchBar_->setShowsCancelButton(false);
  mySearchBar_->setSearchBarStyle(kit::SearchBarStyle::Default);
  mySearchBar_->setPlaceholder(std::string("输入会议室名称"));
  mySearchBar_->searchField()->setTextColor(hex("#666666"));
  mySearchBar_->setKeyboardType(kit::KeyboardType::NamePhonePad);
  mySearchBar_->setTintColor(kit::Color::whiteColor());
  mySearchBar_->setBackgroundImage(PublicMethods::makeAbigImage(PublicMethods::originalNaBar()));
  mySearchBar_->setSearchFieldBackgroundImage_forState(
      PublicMethods::makeAbigImage(kit::Image::imageNamed("bg_border_workplace.png")), kit::ControlStateNormal);
  // The holder lies at the bar's own place; the bar fills it.
  mySearchBar_->setFrame(kit::Rect(0, 0, w - 22, 31));
  holder->addSubview(mySearchBar_);
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithCustomView(holder));
  navigationItem()->setHidesBackButton(true);

  theTableView_ = std::make_shared<kit::TableView>(kit::Rect(0, 0, w, h - 64));
  // The search bar, the table and the notification block all refer back to this screen, so it must
  // already be owned by a shared pointer when the view loads.
  theTableView_->setDataSource(self);
  theTableView_->setDelegate(self);
  PublicMethods::setExtraCellLineHidden(*theTableView_);
  view()->addSubview(theTableView_);
  noMeetingListLabel_ = std::make_shared<kit::Label>(kit::Rect(0, 120, w, 20));
  noMeetingListLabel_->setText(std::string(kNothingFound));
  noMeetingListLabel_->setFont(kit::Font::systemFontOfSize(15));
  noMeetingListLabel_->setTextColor(hex("#999999"));
  noMeetingListLabel_->setTextAlignment(kit::TextAlignment::Center);
  // The label and the table share the same area, and matchesReply shows one and hides the other.
  // Hidden here, the label stays away until a search comes back without rooms.
  noMeetingListLabel_->setHidden(true);
  view()->addSubview(noMeetingListLabel_);

  isShow_ = false;
  std::weak_ptr<SearchMeetingViewController> weak = self;
  // Cells report the opening and closing of their free-time strip through this notification. The
  // block holds the screen weakly, and the token is kept so that the destructor can take the
  // observer away.
  reloadToken_ = kit::NotificationCenter::defaultCenter().addObserver(
      this, KLOMeetingRoomListCell::kReloadNotification, [weak](const kit::Notification& note) {
        if (auto screen = weak.lock()) screen->receivedNotification(note);
      });
  // The first handed-over day becomes the request date for rooms opened from the letter groups.
  // Days set after this point do not change it; with no days it stays empty.
  if (!theDateArray_.empty()) todayDate_ = textOf(theDateArray_.front().dateReal);
}

void SearchMeetingViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  mySearchBar_->becomeFirstResponder();
}

void SearchMeetingViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // Runs on each appearance, so the letter groups are fetched again when the user comes back from
  // the booking screen. The current mode and any matches are left as they are.
  meetingListRequest();
}

// ---- requests -------------------------------------------------------------------------------

kit::Value SearchMeetingViewController::parametersFor(const char* messageName, const kit::Value& requestDict) {
  // A server address stored under "serverWai" in the user defaults wins over the "ServerOuterBase"
  // build setting. It is read for each request, so a changed setting takes effect from the next
  // one.
  auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return kit::Value::dictionary({
      {"messageName", kit::Value(messageName)},
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"requestMethod", kit::Value("post")},
      {"requestDict", requestDict},
  });
}

void SearchMeetingViewController::meetingListRequest() {
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  // Browsing and searching send the same pair, the work place as "code" and the user's system as
  // "source", so both cover the same rooms.
  mettingInfoRequest_source(user.workPlaceID(), user.userSystemID());
}

void SearchMeetingViewController::mettingInfoRequest_source(const std::optional<std::string>& code,
                                                            const std::optional<std::string>& source) {
  kit::Value body = kit::Value::dictionary();
  setSafe(body, "code", code);
  setSafe(body, "source", source);
  std::weak_ptr<SearchMeetingViewController> weak = selfAs<SearchMeetingViewController>();
  KTLOChainRequest::initWithDictionary(parametersFor("listMeetRoomGroupByEnName", body))
      ->startWithCompletionBlockWithSuccess_failure(
          [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
            if (auto self = weak.lock()) self->groupsReply(done->responseDataDict());
          },
          [weak](const std::shared_ptr<KTLOBaseRequest>&) {
            if (auto self = weak.lock()) self->toast(std::string(kNetworkToast));
          });
}

void SearchMeetingViewController::mettingSearchRequest_code_sourceStr(const std::string& text,
                                                                     const std::optional<std::string>& code,
                                                                     const std::optional<std::string>& source) {
  kit::Value body = kit::Value::dictionary({{"name", kit::Value(text)}});
  setSafe(body, "code", code);
  setSafe(body, "source", source);
  // Only the latest search may show its matches, whatever order the replies take.
  const unsigned long generation = ++searchGeneration_;
  std::weak_ptr<SearchMeetingViewController> weak = selfAs<SearchMeetingViewController>();
  KTLOChainRequest::initWithDictionary(parametersFor("findLikeMeetingRoomList", body))
      ->startWithCompletionBlockWithSuccess_failure(
          [weak, generation](const std::shared_ptr<KTLOBaseRequest>& done) {
            auto self = weak.lock();
            if (self && generation == self->searchGeneration_) self->matchesReply(done->responseDataDict());
          },
          [weak, generation](const std::shared_ptr<KTLOBaseRequest>&) {
            auto self = weak.lock();
            if (self && generation == self->searchGeneration_) self->toast(std::string(kNetworkToast));
          });
}

void SearchMeetingViewController::toast(const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, text, view(), 3);
}

void SearchMeetingViewController::groupsReply(const kit::Value& reply) {
  // A reply that is no dictionary, reports an error or has no content returns early and leaves the
  // groups already on screen untouched.
  if (!reply.isDictionary()) return;
  if (kit::intOf(reply["errorCode"]) != 0) {
    toast(KTLONetworkUtilityHelper::textOf(reply["errorMsg"]));
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isDictionary() || content.count() == 0) return;
  std::vector<std::string> letters;
  for (const auto& [letter, rooms] : content.asDictionary()) letters.push_back(letter);
  // The groups are built by walking the sorted letters, so group i belongs to letter i. The
  // section callbacks rely on this when they use the same index for a header title and its rows.
  std::stable_sort(letters.begin(), letters.end(), letterBefore);
  std::vector<std::vector<MeetingSearchListMode>> groups;
  for (const auto& letter : letters) {
    std::vector<MeetingSearchListMode> group;
    for (const auto& room : content[letter].asArray())
      if (room.isDictionary()) group.push_back({textOf(room["name"]), textOf(room["code"])});
    groups.push_back(std::move(group));
  }
  // Both arrays are completed in locals and replaced together before the reload. The section count
  // comes from indexArray_ and the row counts from meetingModeArray_, so changing only one would
  // put rows under the wrong letter.
  indexArray_ = std::move(letters);
  meetingModeArray_ = std::move(groups);
  theTableView_->reloadData();
}

void SearchMeetingViewController::search(const std::string& text) {
  // Switches the table to its single section of matches. The mode has to change before the reload
  // below, because the callbacks choose their data by it.
  indexString_ = "1";
  searchKeyWordString_ = text;
  // The earlier matches go at once, and with them any open strip: its row
  // would belong to another room.
  dataArray_.clear();
  selectedRow_.reset();
  isShow_ = false;
  selectedCellTimeSegmentsArray_.clear();
  theTableView_->reloadData();
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  // Sent last, after the old state is gone. This call also raises the generation, which shuts out
  // replies to earlier searches.
  mettingSearchRequest_code_sourceStr(text, user.workPlaceID(), user.userSystemID());
}

void SearchMeetingViewController::matchesReply(const kit::Value& reply) {
  if (!reply.isDictionary()) return;
  if (kit::intOf(reply["errorCode"]) != 0) {
    toast(KTLONetworkUtilityHelper::textOf(reply["errorMsg"]));
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isDictionary() || content.count() == 0) return;
  const kit::Value& rooms = content["rs"];
  // Content without rooms means nothing was found: the label takes the table's place until a later
  // reply brings rooms.
  if (!rooms.isArray() || rooms.count() == 0) {
    noMeetingListLabel_->setHidden(false);
    theTableView_->setHidden(true);
    return;
  }
  noMeetingListLabel_->setHidden(true);
  theTableView_->setHidden(false);
  const kit::Value& days = content["date"];
  // Rooms without days are not listed: the function returns before dataArray_ is filled, and after
  // search() that list is empty.
  if (!days.isArray() || days.count() == 0) return;
  dateDataArray_ = daysFrom(days);
  // The first day of the reply is the date the free times are shown for. Each match row gets it in
  // tableView_cellForRowAtIndexPath, and booking a match passes it on as "requestDate".
  requestDate_ = dateDataArray_.empty() ? std::string() : textOf(dateDataArray_.front().dateReal);
  dataArray_.clear();
  for (const auto& room : rooms.asArray())
    if (room.isDictionary()) dataArray_.push_back(KLOMeetingRoomListCellDataModel::paraDataModelFromDictionary(room));
  theTableView_->reloadData();
}

// ---- the search bar -------------------------------------------------------------------------

bool SearchMeetingViewController::searchBarShouldBeginEditing(kit::SearchBar& bar) {
  bar.setShowsCancelButton(true);
  return true;
}

void SearchMeetingViewController::searchBarCancelButtonClicked(kit::SearchBar&) {
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void SearchMeetingViewController::searchBarSearchButtonClicked(kit::SearchBar& bar) {
  const std::string text = bar.text();
  // Empty text is ignored and the keyboard stays up. Otherwise the text is searched again even if
  // typing has already sent it; the new request simply outnumbers the earlier one.
  if (text.empty()) return;
  search(text);
  bar.resignFirstResponder();
}

void SearchMeetingViewController::searchBar_textDidChange(kit::SearchBar&, const std::string& text) {
  // Each change of the text starts a new search, without a delay. Emptying the field sends nothing
  // and leaves the table in its present mode.
  if (!text.empty()) search(text);
}

bool SearchMeetingViewController::searchBar_shouldChangeTextInRange_replacementText(kit::SearchBar&, kit::Range,
                                                                                   const std::string&) {
  return true;
}

// Dragging the list puts the keyboard away, which viewWillAppear brought up.
void SearchMeetingViewController::scrollViewWillBeginDragging(kit::ScrollView&) { mySearchBar_->resignFirstResponder(); }

// ---- open strips ----------------------------------------------------------------------------

void SearchMeetingViewController::receivedNotification(const kit::Notification& notification) {
  // The sender is matched by address against the visible cells, before the reload gives the cells
  // out anew. A sender that is not in this table leaves selectedRow_ empty, so no row grows. Only
  // one row can be open: a new sender replaces the earlier row and its slots.
  selectedRow_.reset();
  for (const auto& cell : theTableView_->visibleCells())
    if (cell.get() == notification.sender)
      if (auto path = theTableView_->indexPathForCell(*cell)) selectedRow_ = path->row;
  isShow_ = notification.object["status"].asBool();
  selectedCellTimeSegmentsArray_.clear();
  for (const auto& slot : notification.object["array"].asArray()) selectedCellTimeSegmentsArray_.push_back(textOf(slot));
  theTableView_->reloadData();
  // Must follow the reload, as the row takes its expanded height only once the table has asked for
  // heights again.
  if (isShow_ && selectedRow_) KLOMeetingRoomListCell::revealOpenedRow(*theTableView_, *selectedRow_);
}

void SearchMeetingViewController::refeshTableView() {
  // Closes any open strip while keeping the mode, the matches and the keyword.
  selectedRow_.reset();
  isShow_ = false;
  selectedCellTimeSegmentsArray_.clear();
  theTableView_->reloadData();
}

// ---- the table ------------------------------------------------------------------------------

kit::Value SearchMeetingViewController::history() {
  // Read from the stored file on each call, so records added by the room list show up here without
  // any syncing. A missing or malformed list counts as empty.
  const kit::Value stored = PublicMethods::readArryFromPlistOfFileName(kHistoryFile);
  return stored.isArray() ? stored : kit::Value::array();
}

std::vector<std::string> SearchMeetingViewController::sectionIndexTitlesForTableView(kit::TableView&) {
  // The side index belongs to browsing only; an empty list is returned while matches are shown.
  return indexString_ == "0" ? indexArray_ : std::vector<std::string>{};
}

long SearchMeetingViewController::tableView_sectionForSectionIndexTitle_atIndex(kit::TableView&, const std::string&,
                                                                               long index) {
  return index + 1;  // section 0 is the history
}

long SearchMeetingViewController::numberOfSectionsInTableView(kit::TableView&) {
  // Browsing has one section more than there are letters: with 5 letters there are 6 sections,
  // where section 0 is the history and letter i is section i + 1. The history section exists even
  // when empty, which keeps this offset fixed.
  return indexString_ == "1" ? 1 : static_cast<long>(indexArray_.size()) + 1;
}

long SearchMeetingViewController::tableView_numberOfRowsInSection(kit::TableView&, long section) {
  if (indexString_ == "1") return static_cast<long>(dataArray_.size());
  // All recent rooms share one row as buttons, so the history counts as 1 row whether it holds one
  // room or three.
  if (section == 0) return history().count() > 0 ? 1 : 0;
  const auto g = static_cast<std::size_t>(section - 1);
  return g < meetingModeArray_.size() ? static_cast<long>(meetingModeArray_[g].size()) : 0;
}

double SearchMeetingViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  if (indexString_ == "1") {
    // A row grows only if it is the open one and has slots to show. An empty selectedRow_ equals
    // no row number, so after a reset every match has the plain height.
    if (isShow_ && selectedRow_ == indexPath.row && !selectedCellTimeSegmentsArray_.empty())
      return KLOMeetingRoomListCell::expandedHeight(selectedCellTimeSegmentsArray_.size());
    return KLOMeetingRoomListCell::kRowHeight;
  }
  return indexPath.section == 0 ? 56 : 50;
}

double SearchMeetingViewController::tableView_heightForHeaderInSection(kit::TableView&, long section) {
  if (indexString_ == "1") return 22;
  if (section == 0) return history().count() > 0 ? 22 : 0;
  return 21;
}

std::shared_ptr<kit::View> SearchMeetingViewController::tableView_viewForHeaderInSection(kit::TableView& tableView,
                                                                                        long section) {
  std::string title;
  if (indexString_ == "1") return nullptr;
  if (section == 0) {
    // Matches the zero header height and zero rows of an empty history, so the section leaves no
    // trace on screen.
    if (history().count() == 0) return nullptr;
    title = "最近查找会议室";
  } else if (static_cast<std::size_t>(section - 1) < indexArray_.size()) {
    title = indexArray_[static_cast<std::size_t>(section - 1)];
  }
  auto holder = std::make_shared<kit::View>(kit::Rect(0, 0, tableView.frame().width(), 22));
  auto label = std::make_shared<kit::Label>(kit::Rect(0, 0, screenWidth(), 22));
  label->setText(" " + title);
  label->setFont(kit::Font::systemFontOfSize(13));
  label->setTextColor(hex("#4c4c4c"));
  label->setBackgroundColor(kit::Color::whiteColor());
  holder->addSubview(label);
  return holder;
}

std::shared_ptr<kit::TableViewCell> SearchMeetingViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  std::weak_ptr<SearchMeetingViewController> weak = selfAs<SearchMeetingViewController>();
  if (indexString_ == "1") {
    auto cell = std::dynamic_pointer_cast<KLOMeetingRoomListCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) cell = KLOMeetingRoomListCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    // Cells are reused, so the strip flag is cleared before the model and the open state of this
    // row are applied.
    cell->setFreeTimeViewIsShown(false);
    auto& room = dataArray_.at(static_cast<std::size_t>(indexPath.row));
    // The date and the "1" are written into the stored model itself, and must be there before the
    // cell receives it on the next lines.
    room.requestDate = kit::Value(requestDate_);
    room.free = kit::Value("1");
    const bool open = isShow_ && selectedRow_ == indexPath.row;
    cell->setDataModel_status_dataArray(room, open, open ? selectedCellTimeSegmentsArray_ : std::vector<std::string>{});
    const std::string name = textOf(room.name);
    kit::TextAttributes whole;
    whole.font = kit::Font::systemFontOfSize(14);
    kit::AttributedString shown(name, whole);
    // Only the colour is added over the found range; the font set for the whole name stays. A name
    // in which the keyword is not found is shown plain, since the server decides what counts as a
    // match.
    if (auto at = kit::rangeOfString(name, searchKeyWordString_); at && !searchKeyWordString_.empty()) {
      kit::TextAttributes found;
      found.foregroundColor = hex("#0284fe");
      shown.addAttributes_range(found, *at);
    }
    cell->roomName()->setAttributedText(shown);
    const std::string code = textOf(room.code);
    // The room code is captured by value because the cell may be reused and dataArray_ replaced
    // before the tap. The days and the date are read from the screen at the moment of the tap.
    cell->setClickView([weak, code](kit::Button& button) {
      auto self = weak.lock();
      if (!self) return;
      kit::Value parameters = self->bookingParameters(code, dayRecords(self->dateDataArray_), self->requestDate_);
      // The title of the tapped button is the chosen free time, passed on beside the usual booking
      // parameters.
      parameters.set("firstFreeTime", kit::Value(button.titleForState(kit::ControlStateNormal).value_or("")));
      self->openBooking(parameters);
    });
    return cell;
  }
  if (indexPath.section == 0) {
    auto cell = SearchHistoryRecordTableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default,
                                                                                "history");
    // This cell is built anew each time instead of being dequeued, so its buttons always reflect
    // the history as stored now.
    cell->setSelf(history());
    cell->setClickBtn([weak](kit::Button& button) {
      if (auto self = weak.lock())
        self->openFromHistory(static_cast<std::size_t>(button.tag() - HistoryRecordTableViewCell::kFirstTag));
    });
    return cell;
  }
  auto cell = tableView.dequeueReusableCellWithIdentifier("room");
  if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "room");
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(14));
  cell->setBackgroundColor(hex("#f0f0f0"));
  const auto& group = meetingModeArray_.at(static_cast<std::size_t>(indexPath.section - 1));
  cell->textLabel()->setText(group.at(static_cast<std::size_t>(indexPath.row)).name);
  return cell;
}

// ---- opening the booking screen -------------------------------------------------------------

kit::Value SearchMeetingViewController::bookingParameters(const std::string& code, const kit::Value& days,
                                                          const std::string& date) const {
  return kit::Value::dictionary({
      {"code", kit::Value(code)},
      {"dateArray", days},
      {"source", kit::Value("0")},
      {"requestDate", kit::Value(date)},
      {"MRStatus", kit::Value("1")},
      {"wcode", kit::Value(KTLOUserBasicInfo::shareUserInfo().workPlaceID().value_or(""))},
  });
}

void SearchMeetingViewController::openBooking(const kit::Value& parameters) {
  if (auto* nav = navigationController())
    nav->pushViewController_animated(KLOBookMeetingRoomViewController::initWithDictionary(parameters), true);
}

void SearchMeetingViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                   kit::IndexPath indexPath) {
  // The history row as a whole opens nothing; its buttons do that through openFromHistory.
  // Returning here also keeps section - 1 below from becoming -1.
  if (indexString_ == "0" && indexPath.section == 0) {
    tableView.deselectRowAtIndexPath_animated(indexPath, false);
    return;
  }
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  std::string code, name;
  kit::Value parameters;
  if (indexString_ == "1") {
    const auto& room = dataArray_.at(static_cast<std::size_t>(indexPath.row));
    code = textOf(room.code);
    name = textOf(room.name);
    // A match is booked with the days and date of the search reply, a browsed room with the days
    // handed over by the room list and todayDate_.
    parameters = bookingParameters(code, dayRecords(dateDataArray_), requestDate_);
  } else {
    const auto& room =
        meetingModeArray_.at(static_cast<std::size_t>(indexPath.section - 1)).at(static_cast<std::size_t>(indexPath.row));
    code = room.code;
    name = room.name;
    parameters = bookingParameters(code, dayRecords(theDateArray_), todayDate_);
  }
  auto screen = KLOBookMeetingRoomViewController::initWithDictionary(parameters);
  kit::Value stored = parameters;
  // The history keeps the days as received, not the day records given to the booking screen.
  // openFromHistory counts on this form when it parses "dateArray" again.
  stored.set("dateArray", theOriginalDate_);
  meetingSearchRecord(kit::Value::dictionary({{"dicKey", stored}, {"nameKey", kit::Value(name)}}));
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}

void SearchMeetingViewController::openFromHistory(std::size_t k) {
  const kit::Value entries = history();
  // The list is read afresh and may have become shorter since the buttons were laid out, so an
  // index past its end is ignored.
  if (k >= entries.count()) return;
  const kit::Value entry = entries[k];
  // The entry was taken out before this call, which moves the room to the front and so changes
  // what index k stands for. The reload then shows the new order.
  meetingSearchRecord(entry);
  theTableView_->reloadData();
  kit::Value parameters = entry["dicKey"].isDictionary() ? entry["dicKey"] : kit::Value::dictionary();
  // Converts the stored days from their received form into the day records the booking screen is
  // given elsewhere.
  parameters.set("dateArray", dayRecords(daysFrom(parameters["dateArray"])));
  openBooking(parameters);
}

void SearchMeetingViewController::meetingSearchRecord(const kit::Value& record) { recordRoomHistory(record); }

// Shared with the room list: at most three rooms, each once, the newest first.
void SearchMeetingViewController::recordRoomHistory(const kit::Value& record) {
  kit::Array list = history().asArray();
  const std::string code = textOf(record["dicKey"]["code"]);
  // Rooms are told apart by code alone, so a renamed room replaces its old entry.
  auto same = std::find_if(list.begin(), list.end(),
                           [&](const kit::Value& old) { return textOf(old["dicKey"]["code"]) == code; });
  if (same != list.end()) {
    list.erase(same);
  } else if (list.size() >= kHistorySize) {
    // Makes space for the newcomer by dropping from the end. With A, B, C stored, opening D cuts
    // the list to A, B and gives D, A, B; opening B instead takes the branch above and gives B, A,
    // C.
    list.resize(kHistorySize - 1);
  }
  list.insert(list.begin(), record);
  PublicMethods::writeArrayToLocalPlistOfFileName_FromArray(kHistoryFile, kit::Value(list));
}
