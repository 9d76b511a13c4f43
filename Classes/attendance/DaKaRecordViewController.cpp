/*
 * Loads and lists attendance days in two steps, each answered through an observed array of
 * netRequest_. viewWillAppear registers the observers and asks for a token; RequestToken checks
 * the answer and sends the record request sealed with it; recordsArrived fills jiluArray_, from
 * which the table draws its rows. viewDidLoad has to run first, as it creates the request object
 * and the table that the later steps use. Leaving the page removes the observers and cancels the
 * request.
 */
#include "attendance/DaKaRecordViewController.h"

#include <mutex>

#include "attendance/daKaCell.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Calendar.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DateFormatter.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Label.h"

namespace {

// Sunday comes first because the calendar counts weekdays from 1 for Sunday, so weekday 1 is index
// 0 and weekday 7 is index 6.
constexpr const char* kWeekdays[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

// The network is checked at the moment of failure. When it is down, the offline text replaces the
// error code.
std::string failureText(const char* code) {
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

// An entry without an error code counts as a success.
bool isError(const Parameter& entry) {
  return entry.errorCode && KTLONetworkUtilityHelper::errorCodeSaysFailure(kit::Value(*entry.errorCode));
}

}  // namespace

void DaKaRecordViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "DaKaRecordViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<DaKaRecordViewController>();
        });
  });
}

DaKaRecordViewController::DaKaRecordViewController() { setTitle(std::string("打卡记录")); }

std::string DaKaRecordViewController::getWeekDay(const std::string& day) {
  auto date = kit::DateFormatter("yyyy-MM-dd").dateFromString(day);
  return date ? weekdayOf(*date) : std::string();
}

std::string DaKaRecordViewController::weekdayOf(kit::Date date) {
  const int weekday = kit::Calendar::currentCalendar().component(kit::CalendarUnit::Weekday, date);
  // The range check guards the array index; anything outside 1 to 7 gives an empty text.
  return weekday >= 1 && weekday <= 7 ? kWeekdays[weekday - 1] : std::string();
}

void DaKaRecordViewController::viewDidLoad() {
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(std::static_pointer_cast<DaKaRecordViewController>(self()));
  view()->setBackgroundColor(kit::Color::whiteColor());
  recordTableView_ = std::make_shared<kit::TableView>(
      kit::Rect{20, 0, 280, kit::DeviceProfile::current().screenHeight() - 66});
  recordTableView_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  recordTableView_->setShowsVerticalScrollIndicator(false);
  auto me = std::static_pointer_cast<DaKaRecordViewController>(self());
  recordTableView_->setDataSource(me);
  recordTableView_->setDelegate(me);
  view()->addSubview(recordTableView_);
}

void DaKaRecordViewController::viewWillAppear(bool) {
  // The observers sit in netRequest_, which this page owns, so a strong capture would form a cycle
  // and keep both alive.
  std::weak_ptr<DaKaRecordViewController> weak = std::static_pointer_cast<DaKaRecordViewController>(self());
  // Keeps a second appearance without a disappearance between from registering the observers
  // twice, which would handle each result twice.
  if (!observing_) {
    recordObserver_ = netRequest_->DaKaRecordArray.addObserver([weak](const std::optional<Parameter::Array>& records) {
      if (auto me = weak.lock()) me->recordsArrived(records);
    });
    tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto me = weak.lock()) {
        // The loading view must go before RequestToken runs. That call may show it again for the
        // record request, and hiding it afterwards would take that one down.
        me->hideTopToastAndSpinner();
        me->RequestToken();
      }
    });
    observing_ = true;
  }
  recordTableView_->setContentOffset_animated({0, 0}, true);
  if (CheckNetwork::chexkNetwork() != 0) {
    tokenRequest(kRecordPace);
    return;
  }
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(std::string("当前无网络，请检查您的网络连接状态!"),
                                                                       nullptr, kPlaceholderTag, view());
}

void DaKaRecordViewController::viewWillDisappear(bool) {
  // The observers go before the cancel, so whatever the cancelled request may still publish no
  // longer reaches the page.
  stopObserving();
  netRequest_->connectionPost().cancel();
  hideTopToastAndSpinner();
}

void DaKaRecordViewController::stopObserving() {
  // The two observer tokens mean something only while observing_ is true, so a repeated call ends
  // here.
  if (!observing_) return;
  netRequest_->DaKaRecordArray.removeObserver(recordObserver_);
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  observing_ = false;
}

void DaKaRecordViewController::hideTopToastAndSpinner() {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

// Shows the same text twice: as a toast that passes after 3 seconds, and as a placeholder in the
// page that stays until a later list removes it.
void DaKaRecordViewController::showFailure(const std::string& text, int style) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view(), 3);
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(text, nullptr, kPlaceholderTag, view());
}

void DaKaRecordViewController::tokenRequest(int pace) {
  // The token reply does not say what the token is for. The pace is remembered here and read by
  // RequestToken when the reply is in.
  tagInterger_ = pace;
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  netRequest_->sendMyNetWorkRequestDaKa_str_pace(NetworkRequest::kTokenPace, std::nullopt, view());
}

bool DaKaRecordViewController::RequestToken() {
  // The checks go from no result, to an error reported by the server, to a missing token. The two
  // cases without a server message get their own codes, "0000" and "0001". Reading front() relies
  // on the empty check made here.
  const auto& result = netRequest_->TokenArray.get();
  if (!result || result->empty()) {
    showFailure(failureText("0000"), 4);
    return false;
  }
  const Parameter& first = result->front();
  if (isError(first)) {
    showFailure(first.errorMsg.value_or(""), 1);
    return false;
  }
  if (!first.randomToken || first.randomToken->empty()) {
    showFailure(failureText("0001"), 4);
    return false;
  }
  token_ = *first.randomToken;
  // Only kRecordPace leads on to the record request; with another pace the token is just kept and
  // the call still returns true.
  if (tagInterger_ == kRecordPace) dakaRecordRequest();
  return true;
}

void DaKaRecordViewController::dakaRecordRequest() {
  jiluArray_.clear();
  const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
  const auto sealed = PublicMethods::DESAndMD5_token(kit::format("userName=%@", {kit::Value(user)}), token_);
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  // When sealing yields nothing, an empty text is sent in its place.
  netRequest_->sendMyNetWorkRequest_str_pace1(kRecordPace, sealed.value_or(""), view());
}

void DaKaRecordViewController::recordsArrived(const std::optional<Parameter::Array>& records) {
  hideTopToastAndSpinner();
  // No list at all is a failure, while an empty list is a valid answer. The error check between
  // them looks at the first entry, so it tests for an empty list itself.
  if (!records) {
    showFailure(failureText("0706"), 4);
    return;
  }
  if (!records->empty() && isError(records->front())) {
    showFailure(records->front().errorMsg.value_or(""), 1);
    return;
  }
  if (records->empty()) {
    // A valid reply without days is an empty list, not a failure.
    jiluArray_.clear();
    recordTableView_->reloadData();
    KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string(kEmptyText), kPlaceholderTag, view());
    return;
  }
  // A placeholder from an earlier failure or empty list would otherwise stay over the rows.
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kPlaceholderTag, view());
  // Entries are appended, so this relies on dakaRecordRequest having emptied the list; without
  // that, a new fetch would show the days twice.
  for (const Parameter& entry : *records) jiluArray_.push_back(entry);
  recordTableView_->reloadData();
}

// The argument is ignored: whichever request it names, the rows are dropped. Clearing and
// reloading go together so that the row count and the list agree.
void DaKaRecordViewController::baseHide(const std::string&) {
  hideTopToastAndSpinner();
  jiluArray_.clear();
  recordTableView_->reloadData();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请求失败，服务器响应超时"), view(), 3);
}

std::shared_ptr<kit::TableViewCell> DaKaRecordViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                           kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<daKaCell>(tableView.dequeueReusableCellWithIdentifier(daKaCell::kReuseIdentifier));
  // The cast is null both when no cell is waiting for reuse and when it has another type; either
  // way a new cell is made.
  if (!cell) cell = daKaCell::loadFromNib();
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  // The row is in range because the row count is the size of this same list.
  const Parameter& day = jiluArray_[static_cast<std::size_t>(indexPath.row)];
  cell->riqiL()->setText(day.kaoqingTime);
  // A day without a date passes an empty text, which does not parse and leaves the weekday blank.
  cell->xingqiL()->setText(getWeekDay(day.kaoqingTime.value_or("")));
  cell->messageL()->setText(day.returnStauts);
  cell->setSelf();
  return cell;
}

std::shared_ptr<kit::View> DaKaRecordViewController::tableView_viewForHeaderInSection(kit::TableView&, long) {
  auto header = std::make_shared<kit::View>(kit::Rect{0, 0, 280, 30});
  header->setBackgroundColor(kit::Color::whiteColor());
  return header;
}
