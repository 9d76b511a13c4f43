/*
 * Shows the user's followed rooms, deletes them singly or in batches, and opens the booking screen
 * for a tapped room or free slot. viewDidLoad builds the views and requests the list; the reply
 * fills dataSource_ and datesArray_, which share one row index and must grow and shrink together.
 * Editing mode collects ticked rows in seletedArry_. A deletion goes out by room code, and the
 * rows leave both lists once the server has accepted it. Cells announce an opened or closed
 * free-time panel by notification, from which the screen keeps the expanded row, its segments and
 * its height.
 */
#include "meetingrooms/MyLikeMroom.h"

#include <algorithm>
#include <mutex>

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
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

// Toasts go to the key window and not to this screen's view, so they can still appear after the
// screen has gone.
void keyWindowToast(const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, kit::Application::shared().keyWindow(),
                                                                      2);
}
std::optional<std::string> textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v); }
kit::Value textOrEmpty(const std::optional<std::string>& t) { return kit::Value(t.value_or("")); }

}  // namespace

void MyLikeMroom::registerClass() {
  static std::once_flag once;
  // Registration happens once however often this is called. The factory answers just the two
  // initializer names listed and returns null for another one.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "MyLikeMroom", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<MyLikeMroom>();
        });
  });
}

MyLikeMroom::MyLikeMroom() = default;

// The token from viewDidLoad is handed back here, which ends the subscription together with the
// screen.
MyLikeMroom::~MyLikeMroom() { kit::NotificationCenter::defaultCenter().removeObserver(reloadToken_); }

void MyLikeMroom::viewDidLoad() {
  ViewController::viewDidLoad();
  // The handlers below hold the screen weakly, since the screen itself owns the views and the bar
  // item that keep them.
  std::weak_ptr<MyLikeMroom> weak = selfAs<MyLikeMroom>();
  reloadToken_ = kit::NotificationCenter::defaultCenter().addObserver(
      this, KLOMeetingRoomListCell::kReloadNotification, [weak](const kit::Notification& note) {
        if (auto self = weak.lock()) self->receivedNotification(note);
      });
  setTitle(std::string("我的关注"));
  const double w = kit::DeviceProfile::current().screenWidth(), h = kit::DeviceProfile::current().screenHeight();
  view()->setBackgroundColor(kit::Color::whiteColor());
  table_ = std::make_shared<kit::TableView>(kit::Rect(0, 0, w, h - 64));
  table_->setSeparatorColor(kit::Color::clear());
  auto self = selfAs<MyLikeMroom>();
  table_->setDataSource(self);
  table_->setDelegate(self);
  view()->addSubview(table_);
  editItem_ = kit::BarButtonItem::initWithTitle_style_target_action(
      std::string("编辑"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto s = weak.lock()) s->setEditing_animated(!s->isEdit_, true);
      });
  navigationItem()->setRightBarButtonItem(editItem_);

  deleteBoardV_ = std::make_shared<kit::View>(kit::Rect(0, h - 112, w, 45));
  deleteBoardV_->setBackgroundColor(PublicMethods::hexStringToColor("#f9fafc"));
  deleteBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  deleteBtn_->setFrame({(w - 140) / 2, 7, 140, 35});
  deleteBtn_->setBackgroundColor(PublicMethods::getSkinColor());
  deleteBtn_->layer().cornerRadius = 2;
  deleteBtn_->setTitle_forState(std::string("删 除"), kit::ControlStateNormal);
  deleteBtn_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto s = weak.lock()) s->deleteMylikeRoom(); }, kit::ControlEventTouchUpInside);
  deleteBoardV_->addSubview(deleteBtn_);
  deleteBoardV_->setHidden(true);
  view()->addSubview(deleteBoardV_);
  // The request comes last because its reply reloads table_, which has to exist by then.
  getMyAttentionDataList();
}

// ---- editing --------------------------------------------------------------------------------

void MyLikeMroom::setEditing_animated(bool editing, bool) {
  // With no rooms there is nothing to edit, and the call changes neither the mode nor the title.
  if (dataSource_.empty()) return;
  isEdit_ = editing;
  editItem_->setTitle(std::string(editing ? "完成" : "编辑"));
  kit::Rect frame = table_->frame();
  // The table gives up 45 at the bottom, the height of the delete board, so that the board does
  // not cover the last rows: a view 600 high leaves the table 555.
  frame.size.height = view()->bounds().height() - (editing ? 45 : 0);
  table_->setFrame(frame);
  // Leaving the mode drops the ticks, so a caller that still needs them must read them first, as
  // deleteMylikeRoom does.
  if (!editing) seletedArry_.clear();
  table_->reloadData();
  deleteBoardV_->setHidden(!editing);
  changeDeleteHiden();
}

// The button is not hidden here: with no row ticked it is dimmed to 0.7 and ignores taps. Whatever
// changes seletedArry_ has to call this afterwards to keep the two in step.
void MyLikeMroom::changeDeleteHiden() {
  const bool any = !seletedArry_.empty();
  deleteBtn_->setAlpha(any ? 1.0 : 0.7);
  deleteBtn_->setUserInteractionEnabled(any);
}

// Toggles one row: the first call adds it and a second call with the same number takes it out, so
// seletedArry_ holds no duplicates.
void MyLikeMroom::MLRoomCellCheck(long row) {
  auto at = std::find(seletedArry_.begin(), seletedArry_.end(), row);
  if (at != seletedArry_.end())
    seletedArry_.erase(at);
  else
    seletedArry_.push_back(row);
  changeDeleteHiden();
}

// ---- requests -------------------------------------------------------------------------------

namespace {

// Wraps a call's own parameters in the form both requests of this screen use. The user name is
// added here, so callers leave it out, and a server address stored under "serverWai" takes
// precedence over the build setting.
kit::Value parametersFor(const std::string& messageName, kit::Value requestDict) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  requestDict.set("userName", kit::Value(defaults.stringForKey("userName")));
  auto stored = defaults.stringForKey("serverWai");
  return kit::Value::dictionary({
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"messageName", kit::Value(messageName)},
      {"requestMethod", kit::Value("post")},
      {"requestDict", requestDict},
  });
}

// A reply that is a dictionary with "errorCode" 1 is an error; the toasts say why.
bool acceptable(const kit::Value& reply) {
  // An empty dictionary is treated like no answer. Its toast carries 1703, while the requests'
  // failure handlers show 1702, which tells the two cases apart.
  if (!reply.isDictionary() || reply.count() == 0) {
    keyWindowToast(std::string("请求失败，服务器响应超时,错误码:1703"));
    return false;
  }
  if (kit::intOf(reply["errorCode"]) == 1) {
    keyWindowToast(textOf(reply["errorMsg"]));
    return false;
  }
  return true;
}

}  // namespace

// Loads the list by appending to the rows already held, which suits the single call from
// viewDidLoad. A refused reply leaves the lists as they were.
void MyLikeMroom::getMyAttentionDataList() {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("加载中..."), view(), 2);
  std::weak_ptr<MyLikeMroom> weak = selfAs<MyLikeMroom>();
  KTLOChainRequest::initWithDictionary(parametersFor("listMyAttention", kit::Value::dictionary()))
      ->startWithCompletionBlockWithSuccess_failure(
          [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
            auto self = weak.lock();
            if (!self) return;
            warningColumn::dissMissHUDFromPlace(self->view());
            const kit::Value reply = done->responseDataDict();
            if (!acceptable(reply)) return;
            for (const auto& room : reply["content"]["rs"].asArray()) {
              if (!room.isDictionary()) continue;
              self->dataSource_.push_back(KLOMeetingMyLikeCellDataModel::paraDataModelFromDictionary_mylike(room));
              // A room whose "date" is not an array still gets an empty entry. Without it, the
              // dates of the rooms after it would move up one row.
              self->datesArray_.push_back(room["date"].isArray() ? room["date"] : kit::Value::array());
            }
            self->table_->reloadData();
          },
          [weak](const std::shared_ptr<KTLOBaseRequest>&) {
            if (auto self = weak.lock()) warningColumn::dissMissHUDFromPlace(self->view());
            keyWindowToast(std::string("请求失败，服务器响应超时,错误码:1702"));
          });
}

// Copies the ticked rooms before leaving the editing mode, because setEditing_animated(false)
// empties seletedArry_. Row numbers outside the list are passed over.
void MyLikeMroom::deleteMylikeRoom() {
  std::vector<KLOMeetingMyLikeCellDataModel> rooms;
  for (long i : seletedArry_)
    if (i >= 0 && static_cast<std::size_t>(i) < dataSource_.size()) rooms.push_back(dataSource_[static_cast<std::size_t>(i)]);
  setEditing_animated(false, true);
  deleteMyLikeWithCodes(rooms);
}

// Batch and single deletion both end here. The codes travel as one text, so "A1" and "B2" are sent
// as "A1,B2". The reply handler keeps the codes and not row numbers, since rows may have shifted
// by the time it runs.
void MyLikeMroom::deleteMyLikeWithCodes(const std::vector<KLOMeetingMyLikeCellDataModel>& rooms) {
  if (rooms.empty()) return;
  std::vector<std::string> codes;
  for (const auto& room : rooms) codes.push_back(textOf(room.code).value_or(""));
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("正在删除..."), view(), 2);
  std::weak_ptr<MyLikeMroom> weak = selfAs<MyLikeMroom>();
  KTLOChainRequest::initWithDictionary(
      parametersFor("deleteMyAttentionMeetRoom", kit::Value::dictionary({{"codes", kit::Value(kit::join(codes, ","))}})))
      ->startWithCompletionBlockWithSuccess_failure(
          [weak, codes](const std::shared_ptr<KTLOBaseRequest>& done) {
            auto self = weak.lock();
            if (!self) return;
            warningColumn::dissMissHUDFromPlace(self->view());
            if (!acceptable(done->responseDataDict())) return;
            keyWindowToast(std::string("删除成功"));
            // The expanded row follows its room: it is found again by code.
            std::optional<std::string> expandedCode;
            if (self->expandedRow_ && static_cast<std::size_t>(*self->expandedRow_) < self->dataSource_.size())
              expandedCode = textOf(self->dataSource_[static_cast<std::size_t>(*self->expandedRow_)].code);
            // Going from the end keeps the rows still to be checked in place when one is erased.
            // The test i-- > 0 compares before it decrements, so the unsigned counter ends the
            // loop at 0 without wrapping inside it. Both lists lose the same row.
            for (std::size_t i = self->dataSource_.size(); i-- > 0;) {
              const std::string code = textOf(self->dataSource_[i].code).value_or("");
              if (std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
              self->dataSource_.erase(self->dataSource_.begin() + static_cast<long>(i));
              self->datesArray_.erase(self->datesArray_.begin() + static_cast<long>(i));
            }
            // With row 3 expanded and row 1 deleted, the same room is found again at row 2. If the
            // expanded room was itself deleted, no row is found and the open state and its
            // segments are cleared below.
            self->expandedRow_.reset();
            if (expandedCode)
              for (std::size_t i = 0; i < self->dataSource_.size(); ++i)
                if (textOf(self->dataSource_[i].code) == expandedCode) self->expandedRow_ = static_cast<long>(i);
            if (!self->expandedRow_) {
              self->isShow_ = false;
              self->selectedCellTimeSegmentsArray_.clear();
            }
            // Ticks are row numbers of the list before the deletion and would now point at other
            // rooms.
            self->seletedArry_.clear();
            self->changeDeleteHiden();
            self->table_->reloadData();
          },
          [weak](const std::shared_ptr<KTLOBaseRequest>&) {
            if (auto self = weak.lock()) warningColumn::dissMissHUDFromPlace(self->view());
            keyWindowToast(std::string("请求失败，服务器响应超时,错误码:1702"));
          });
}

// ---- rows -----------------------------------------------------------------------------------

void MyLikeMroom::receivedNotification(const kit::Notification& notification) {
  // The sender is compared by address with the visible cells of this table, so a notification of
  // the same name from another screen's rows finds no row and is ignored.
  std::optional<long> row;
  for (const auto& cell : table_->visibleCells())
    if (cell.get() == notification.sender)
      if (auto path = table_->indexPathForCell(*cell)) row = path->row;
  if (!row) return;
  // One row at most is expanded, so opening a second one replaces the first. On closing, the row
  // number stays and isShow_ alone marks it as closed.
  expandedRow_ = row;
  isShow_ = notification.object["status"].asBool();
  selectedCellTimeSegmentsArray_.clear();
  for (const auto& slot : notification.object["array"].asArray())
    if (auto text = textOf(slot)) selectedCellTimeSegmentsArray_.push_back(*text);
  table_->reloadData();
  // Revealing comes after the reload, when the row has been given its expanded height.
  if (isShow_ && expandedRow_) KLOMeetingRoomListCell::revealOpenedRow(*table_, *expandedRow_);
}

// Gives the first key of the room's first day: [{"a": ...}, {"b": ...}] gives "a". No days, or a
// first day that is empty or no dictionary, gives an empty text.
std::string MyLikeMroom::dayOf(std::size_t row) const {
  const kit::Value& days = datesArray_.at(row);
  if (days.count() == 0 || !days[std::size_t{0}].isDictionary() || days[std::size_t{0}].count() == 0) return "";
  return days[std::size_t{0}].asDictionary().begin()->first;
}

long MyLikeMroom::tableView_numberOfRowsInSection(kit::TableView&, long) { return static_cast<long>(dataSource_.size()); }

double MyLikeMroom::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  // An unset expandedRow_ is unequal to each row number, so the row then gets the normal height.
  if (!isShow_ || expandedRow_ != indexPath.row) return KLOMeetingRoomListCell::kRowHeight;
  return KLOMeetingRoomListCell::expandedHeight(selectedCellTimeSegmentsArray_.size());
}

std::shared_ptr<kit::TableViewCell> MyLikeMroom::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                 kit::IndexPath indexPath) {
  const auto r = static_cast<std::size_t>(indexPath.row);
  std::shared_ptr<KLOMeetingRoomListCell> cell;
  // The two modes use different cell classes, so each has its own reuse identifier and the queues
  // do not mix.
  if (isEdit_) {
    auto editing = std::dynamic_pointer_cast<KLOMeetingRoomListCellEditing>(
        tableView.dequeueReusableCellWithIdentifier("meeting_like_edit"));
    if (!editing) editing = std::make_shared<KLOMeetingRoomListCellEditing>("meeting_like_edit");
    editing->setDelegate(selfAs<myLikeRoomCellEditingCheckBtnClickDelegate>());
    // The tag carries the row as (row + 1) * 1001: row 0 gets 1001 and row 2 gets 3003. Changing
    // the formula means changing the code that turns the tag back into a row.
    editing->checkBtn()->setTag(static_cast<int>((r + 1) * 1001));
    // Ticks are set from seletedArry_ each time, because a reused cell may still show the tick of
    // another row.
    editing->setChecked(std::find(seletedArry_.begin(), seletedArry_.end(), indexPath.row) != seletedArry_.end());
    cell = editing;
  } else {
    cell = std::dynamic_pointer_cast<KLOMeetingRoomListCell>(tableView.dequeueReusableCellWithIdentifier("meeting_like"));
    if (!cell) cell = KLOMeetingRoomListCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "meeting_like");
  }
  cell->setFreeTimeViewIsShown(false);
  const bool expanded = isShow_ && expandedRow_ == indexPath.row;
  // A reference, so the free state and the day are written into the stored room and not into a
  // copy.
  auto& room = dataSource_.at(r);
  room.free = kit::Value(free_);
  room.requestDate = kit::Value(dayOf(r));
  cell->setDataModel_status_dataArray(room, expanded, expanded ? selectedCellTimeSegmentsArray_ : std::vector<std::string>{});
  std::weak_ptr<MyLikeMroom> weak = selfAs<MyLikeMroom>();
  // The handler remembers the room's code and looks the row up at tap time, because a deletion may
  // have moved the rows since the cell was filled. If the room is gone, nothing opens.
  const std::string code = textOf(room.code).value_or("");
  cell->setClickView([weak, code](kit::Button& button) {
    auto self = weak.lock();
    if (!self) return;
    for (std::size_t i = 0; i < self->dataSource_.size(); ++i)
      if (textOf(self->dataSource_[i].code) == code) {
        kit::Value entry = self->bookingEntry(i);
        // The tapped button's title is the chosen segment; a tap on the row itself opens the
        // booking without this key.
        entry.set("firstFreeTime", kit::Value(button.titleForState(kit::ControlStateNormal).value_or("")));
        self->openBooking(entry);
        return;
      }
  });
  return cell;
}

// Collects what the booking screen needs for one room. dateDataArray_ is rebuilt for this room on
// each call, and days that are not dictionaries are left out of both it and "dateArray".
kit::Value MyLikeMroom::bookingEntry(std::size_t row) {
  dateDataArray_.clear();
  kit::Value days = kit::Value::array();
  for (const auto& day : datesArray_.at(row).asArray()) {
    if (!day.isDictionary()) continue;
    auto model = KLOMRDateDataModel::paraDataModelFromDictionary(day);
    dateDataArray_.push_back(model);
    days.append(kit::Value::dictionary({{"dateReal", model.dateReal}, {"dateShow", model.dateShow}}));
  }
  const auto& room = dataSource_.at(row);
  return kit::Value::dictionary({
      {"code", textOrEmpty(textOf(room.code))},
      {"dateArray", days},
      {"source", textOrEmpty(KTLOUserBasicInfo::shareUserInfo().userSystemID())},
      {"requestDate", kit::Value(dayOf(row))},
      {"wcode", textOrEmpty(textOf(room.wCode))},
      {"MRStatus", kit::Value(free_)},
  });
}

void MyLikeMroom::openBooking(const kit::Value& entry) {
  if (auto* nav = navigationController())
    nav->pushViewController_animated(KLOBookMeetingRoomViewController::initWithDictionary(entry), true);
}

void MyLikeMroom::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  openBooking(bookingEntry(static_cast<std::size_t>(indexPath.row)));
}

kit::TableViewCellEditingStyle MyLikeMroom::tableView_editingStyleForRowAtIndexPath(kit::TableView&, kit::IndexPath) {
  return kit::TableViewCellEditingStyle::Delete;
}

void MyLikeMroom::tableView_commitEditingStyle_forRowAtIndexPath(kit::TableView&, kit::TableViewCellEditingStyle style,
                                                                 kit::IndexPath indexPath) {
  if (style != kit::TableViewCellEditingStyle::Delete) return;
  // A swipe deletes through the same request as the batch, with a list of one, so the row stays in
  // the table until the server has accepted it.
  deleteMyLikeWithCodes({dataSource_.at(static_cast<std::size_t>(indexPath.row))});
}

std::string MyLikeMroom::tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(kit::TableView&, kit::IndexPath) {
  return "删除";
}
