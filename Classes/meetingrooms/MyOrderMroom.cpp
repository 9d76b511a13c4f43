/*
 * Keeps two booking lists, one per tab, and turns the one orderType_ selects into table sections.
 * Requests go through send, which shows the loading notice, rejects bad replies and hands good
 * ones to a callback that edits the lists and reloads the table. A confirmed booking is copied to
 * the second list at once but stays greyed in the first, marked by its code in successIndexs_,
 * until the tab changes. A cancellation first passes through an alert, with cancleIndex_ carrying
 * the row from question to answer.
 */
#include "meetingrooms/MyOrderMroom.h"

#include <algorithm>
#include <mutex>

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/KLORoomBookedDeailViewController.h"
#include "meetingrooms/MRMyOrderDetailViewController.h"
#include "meetingrooms/MROrderIngCell.h"
#include "meetingrooms/MRMyOrderTableViewCell.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"
#include "ui/SegmentedControl.h"
#include "ui/Window.h"

namespace {

// Shows on the key window rather than on the screen's view, so the failure handler in send can
// still report after the screen has gone.
void keyWindowToast(int style, const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, kit::Application::shared().keyWindow(),
                                                                      2);
}

std::string orEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

// KLORoomBookedDeailViewController is registered here too because goToConfirmedRoomDetail asks the
// registry for it by name. Repeated calls do nothing, and an initializer other than the two listed
// yields null.
void MyOrderMroom::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "MyOrderMroom", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<MyOrderMroom>();
        });
    KLORoomBookedDeailViewController::registerClass();
    MRMyOrderDetailViewController::registerClass();
  });
}

void MyOrderMroom::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("我的预定"));
  const double w = kit::DeviceProfile::current().screenWidth(), h = kit::DeviceProfile::current().screenHeight();
  view()->setBackgroundColor(PublicMethods::hexStringToColor("#ebebeb"));
  segments_ = std::make_shared<kit::SegmentedControl>(std::vector<std::string>{"待确认", "已确认"});
  segments_->setFrame({10, 8, w - 20, 29});
  segments_->setTintColor(PublicMethods::hexStringToColor("#808080"));
  segments_->setSelectedSegmentIndex(0);
  // The screen holds the control, so a strong capture in the control's action would keep both
  // alive through each other.
  std::weak_ptr<MyOrderMroom> weak = selfAs<MyOrderMroom>();
  segments_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        auto self = weak.lock();
        if (auto* seg = dynamic_cast<kit::SegmentedControl*>(&sender); self && seg)
          self->mrMyoderSegChanged(seg->selectedSegmentIndex());
      },
      kit::ControlEventValueChanged);
  view()->addSubview(segments_);
  // The segments end at 8 + 29 = 37 and the table starts at 45; its height gives up those 45 and
  // another 64.
  table_ = std::make_shared<kit::TableView>(kit::Rect(10, 45, w - 20, h - 64 - 45), kit::TableViewStyle::Grouped);
  table_->setBackgroundColor(PublicMethods::hexStringToColor("#ebebeb"));
  auto self = selfAs<MyOrderMroom>();
  table_->setDataSource(self);
  table_->setDelegate(self);
  view()->addSubview(table_);
  orderType_ = 0;
  // Comes last because the reply reloads table_, which must exist by then.
  getMyOrderDataList();
}

// The success callback runs only while the screen lives and only for a non-empty dictionary whose
// errorCode is no failure, so callbacks need not check for these. It receives the screen as a
// reference instead of capturing it, which keeps a pending request from prolonging the screen's
// life.
void MyOrderMroom::send(const std::string& messageName, const kit::Value& requestDict, Success success) {
  auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  kit::Value params = kit::Value::dictionary({
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"messageName", kit::Value(messageName)},
      {"requestMethod", kit::Value("post")},
  });
  // With no stored userName the request still goes out, but without its requestDict.
  if (kit::UserDefaults::standardUserDefaults().stringForKey("userName")) params.set("requestDict", requestDict);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("加载中..."), view(), 0);
  std::weak_ptr<MyOrderMroom> weak = selfAs<MyOrderMroom>();
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [weak, success](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto self = weak.lock();
        if (!self) return;
        // Clears the loading notice before any check can return; otherwise a rejected reply would
        // leave it on view.
        warningColumn::dissMIssAllHUDFromePlace(self->view());
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary() || reply.count() == 0) {
          keyWindowToast(4, std::string(kNotDictionary));
          return;
        }
        // Only 0 is success: any other code is the server saying no.
        if (KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"])) {
          keyWindowToast(4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]));
          return;
        }
        success(*self, reply);
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto self = weak.lock()) warningColumn::dissMIssAllHUDFromePlace(self->view());
        keyWindowToast(4, std::string(kFailed));
      });
}

void MyOrderMroom::getMyOrderDataList() {
  send("listMyOrderMeetRoom",
       kit::Value::dictionary({{"userName", kit::Value(kit::UserDefaults::standardUserDefaults().stringForKey("userName"))}}),
       [](MyOrderMroom& self, const kit::Value& reply) {
         // confirmedOrder fills the list behind the first tab, 待确认, and progressOrder the one
         // behind the second, 已确认. Both loops append, so fetching again without emptying the lists
         // would show bookings twice.
         for (const auto& b : reply["content"]["confirmedOrder"].asArray())
           self.orderArry_.push_back(MRMyOrderDataModel::initMRMyOrderDataModelWithInfoDic(b));
         for (const auto& b : reply["content"]["progressOrder"].asArray())
           self.confirmedArry_.push_back(MRMyOrderDataModel::initMRMyOrderDataModelWithInfoDic(b));
         self.table_->reloadData();
       });
}

// A booking without a code never counts as confirmed, as there is nothing to look up.
bool MyOrderMroom::confirmedThisVisit(const MRMyOrderDataModel& booking) const {
  return booking.meetingOrderCode && successIndexs_.count(*booking.meetingOrderCode);
}

// ---- table ----------------------------------------------------------------------------------

long MyOrderMroom::numberOfSectionsInTableView(kit::TableView&) {
  // Each booking is a section of one row, so indexPath.section, not row, is the index into the
  // lists.
  return static_cast<long>(orderType_ == 0 ? orderArry_.size() : confirmedArry_.size());
}

long MyOrderMroom::tableView_numberOfRowsInSection(kit::TableView&, long) { return 1; }

double MyOrderMroom::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) {
  return orderType_ == 0 ? MRMyOrderTableViewCell::kHeight : MROrderIngCell::kHeight;
}

// The first header is 5 high; between two bookings a 2.5 footer and a 2.5 header add up to 5
// again, which keeps the spacing even.
double MyOrderMroom::tableView_heightForHeaderInSection(kit::TableView&, long section) { return section == 0 ? 5 : 2.5; }

double MyOrderMroom::tableView_heightForFooterInSection(kit::TableView&, long) { return 2.5; }

std::shared_ptr<kit::TableViewCell> MyOrderMroom::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                  kit::IndexPath indexPath) {
  const long s = indexPath.section;
  std::weak_ptr<MyOrderMroom> weak = selfAs<MyOrderMroom>();
  // A dequeued cell may still carry the action of an earlier section, so old targets go before the
  // new one is added; otherwise one tap could act on two bookings. The section number is fixed
  // into the action, so every change to the lists must be followed by reloadData, which configures
  // the cells again.
  auto onTap = [&](kit::Button& button, auto action) {
    button.removeTarget_action_forControlEvents(nullptr, kit::ControlEventTouchUpInside);
    button.addTarget_action_forControlEvents(
        this, [weak, s, action](kit::Control&) { if (auto self = weak.lock()) action(*self, s); },
        kit::ControlEventTouchUpInside);
  };
  if (orderType_ == 1) {
    auto cell = std::dynamic_pointer_cast<MROrderIngCell>(tableView.dequeueReusableCellWithIdentifier(MROrderIngCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<MROrderIngCell>();
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    cell->configCellWithData(confirmedArry_.at(static_cast<std::size_t>(s)));
    onTap(*cell->mRorderGoBtn(), [](MyOrderMroom& self, long row) { self.goToConfirmedRoomDetail(row); });
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<MRMyOrderTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(MRMyOrderTableViewCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<MRMyOrderTableViewCell>();
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  const auto& booking = orderArry_.at(static_cast<std::size_t>(s));
  cell->configCellWithData(booking);
  onTap(*cell->mrMyorderBtn(), [](MyOrderMroom& self, long row) { self.goToConfirmedRoomDetail(row); });
  onTap(*cell->mrMyorderConfirmBtn(), [](MyOrderMroom& self, long row) { self.confirmOrCancleMeetingroom(true, row); });
  onTap(*cell->mrMyorderCancleBtn(), [](MyOrderMroom& self, long row) { self.confirmOrCancleMeetingroom(false, row); });
  auto confirm = cell->mrMyorderConfirmBtn();
  auto cancel = cell->mrMyorderCancleBtn();
  const kit::Color grey = PublicMethods::hexStringToColor("#cccccc");
  cancel->layer().borderColor = grey;
  cancel->setTitleColor_forState(grey, kit::ControlStateNormal);
  confirm->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  // Both branches set the title, background and enabled state, because a reused cell keeps
  // whatever the other branch left on it.
  if (confirmedThisVisit(booking)) {
    confirm->setBackgroundColor(grey);
    confirm->setTitle_forState(std::string("已确认"), kit::ControlStateNormal);
    confirm->setEnabled(false);
    cancel->setEnabled(false);
  } else {
    // A remainTime of 30 enables the button and 31 leaves it grey and disabled; a negative value
    // passes too.
    const bool soon = kit::intValue(booking.remainTime.value_or("")) <= kConfirmableMinutes;
    confirm->setTitle_forState(std::string("确认"), kit::ControlStateNormal);
    confirm->setBackgroundColor(soon ? PublicMethods::getSkinColor() : std::optional<kit::Color>(kit::Color::gray()));
    confirm->setEnabled(soon);
    cancel->setEnabled(true);
  }
  return cell;
}

void MyOrderMroom::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
}

// ---- actions --------------------------------------------------------------------------------

void MyOrderMroom::confirmOrCancleMeetingroom(bool confirm, long row) {
  if (confirm) {
    confirmMeetingRoom_index(true, row);
    return;
  }
  // Nothing is sent yet: the row waits here until alertView_clickedButtonAtIndex gets the answer.
  cancleIndex_ = row;
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("确认取消预订"), std::nullopt, selfAs<kit::AlertViewDelegate>(), std::string("返回"), {"确定"});
  alert->show();
}

void MyOrderMroom::alertView_clickedButtonAtIndex(kit::AlertView&, long buttonIndex) {
  // Index 1 is 确定, the button after 返回; any other index leaves the booking alone.
  if (buttonIndex == 1) confirmMeetingRoom_index(false, cancleIndex_);
}

void MyOrderMroom::confirmMeetingRoom_index(bool confirm, long row) {
  if (row < 0 || static_cast<std::size_t>(row) >= orderArry_.size()) return;
  // Copied, not referenced: the reply arrives later, when orderArry_ may have shrunk or moved its
  // storage, and the callback still needs the booking.
  const MRMyOrderDataModel booking = orderArry_[static_cast<std::size_t>(row)];
  const std::string code = orEmpty(booking.meetingOrderCode);
  send(confirm ? "reserveOccupyMeetRoom" : "deleteOccupyMeetRoom",
       kit::Value::dictionary({{"meetingOrderCode", kit::Value(code)}}),
       [confirm, booking, code](MyOrderMroom& self, const kit::Value&) {
         if (confirm) {
           keyWindowToast(4, std::string("确认操作成功"));
           // The booking is not taken out of orderArry_ here; its code in successIndexs_ makes its
           // cell show 已确认 with both buttons off until mrMyoderSegChanged drops it.
           self.confirmedArry_.push_back(booking);
           self.successIndexs_.insert(code);
         } else {
           // By identity: rows may have moved since the question.
           std::erase_if(self.orderArry_, [&](const MRMyOrderDataModel& b) { return orEmpty(b.meetingOrderCode) == code; });
           keyWindowToast(4, std::string("取消操作成功"));
         }
         self.table_->reloadData();
       });
}

void MyOrderMroom::mrMyoderSegChanged(int index) {
  orderType_ = index;
  // Must run before the clear below, since the predicate reads successIndexs_. With A and B
  // waiting and A just confirmed, the first list still holds both and the second has gained A;
  // changing tabs leaves only B in the first and empties the set.
  std::erase_if(orderArry_, [this](const MRMyOrderDataModel& b) { return confirmedThisVisit(b); });
  successIndexs_.clear();
  table_->reloadData();
}

void MyOrderMroom::goToConfirmedRoomDetail(long row) {
  // Buttons on both tabs lead here, so the row is checked and read against the list now on show.
  const auto& list = orderType_ == 0 ? orderArry_ : confirmedArry_;
  if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return;
  const auto& b = list[static_cast<std::size_t>(row)];
  // Missing fields become empty text, equipment joins its three parts without a separator, and
  // status follows the current tab rather than a field of the booking.
  const kit::Value detail = kit::Value::dictionary({
      {"roomName", kit::Value(orEmpty(b.name))},
      {"bookBy", kit::Value(orEmpty(b.createUserName))},
      {"meetingTopic", kit::Value(orEmpty(b.subject))},
      {"partnerCount", kit::Value(orEmpty(b.participants))},
      {"beginTime", kit::Value(orEmpty(b.startTime))},
      {"endTime", kit::Value(orEmpty(b.endTime))},
      {"equipment", kit::Value(orEmpty(b.projection) + orEmpty(b.video) + orEmpty(b.phone))},
      {"position", kit::Value(orEmpty(b.position))},
      {"bookTime", kit::Value(orEmpty(b.createTime))},
      {"status", kit::Value(orderType_ == 0 ? "待确认" : "已确认")},
  });
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>("KLORoomBookedDeailViewController",
                                                                          "initWithDataDictionary:", {detail});
  // Without a navigation controller, or if the registry returns no screen, the tap has no effect.
  if (auto* nav = navigationController(); nav && screen) nav->pushViewController_animated(screen, true);
}
