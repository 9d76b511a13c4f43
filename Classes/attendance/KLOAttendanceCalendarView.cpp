/*
 * Shows one month as a grid of day cells with a detail panel below it. Once a base address is
 * known, the view asks for the server date and the month; the month reply draws the grid and
 * starts two more requests, for the attendance records and for the selected day's detail, which
 * may finish in either order. The month, records and detail requests are each kept in a member,
 * and a reply is used only while its request is still the one stored there. For the OverTime type
 * the day's detail also goes to the delegate.
 */
#include "attendance/KLOAttendanceCalendarView.h"

#include <cmath>

#include "attendance/KLOAttendanceBaseURL.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ViewController.h"

namespace {

constexpr const char* kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};

double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }

}  // namespace

// ---- creation -------------------------------------------------------------------------

std::shared_ptr<KLOAttendanceCalendarView> KLOAttendanceCalendarView::initWithFrame_type(const kit::Rect& frame,
                                                                                         int type) {
  auto view = std::make_shared<KLOAttendanceCalendarView>(frame);
  view->type_ = type;
  // Runs after make_shared has returned, since the set-up calls self() to get a shared pointer to
  // this view.
  view->dataInit();
  return view;
}

KLOAttendanceCalendarView::KLOAttendanceCalendarView(const kit::Rect& frame) : kit::View(frame) {}

// A screen 375 wide gives 355, and one 320 wide gives 298.
double KLOAttendanceCalendarView::widthForScreen() { return screenWidth() - (screenWidth() == 375 ? 20 : 22); }

// firstDayInWeek runs from 1 for Sunday to 7 for Saturday. A month of 30 days starting on Saturday
// needs (6 + 30) / 7, rounded up to 6 rows; 28 days starting on Sunday need exactly 4.
int KLOAttendanceCalendarView::getRowNumberWithDaysOfMonth_firstDayInWeek(int days, int firstDayInWeek) {
  return static_cast<int>(std::ceil((firstDayInWeek - 1 + days) / 7.0));
}

void KLOAttendanceCalendarView::dataInit() {
  originY_ = screenWidth() == 320 ? 10 : 25;
  // The weekday labels end at originY_ + 56 (offset 45 plus height 11), which leaves a gap of 10
  // above the grid.
  weekdaysToTopOsssetY_ = originY_ + 66;
  showCurrentMonth_ = true;
  dateViewsArray_.clear();
  setBackgroundColor(kit::Color::whiteColor());
  createTitleAndLeftAndRightButtonWithFrame(bounds());
  createSundayToSaturdayTitleWithFrame(bounds());
  // The height stays 0 until a month arrives and refreshScrollViewContentView knows the number of
  // rows.
  calenderView_ = std::make_shared<kit::View>(kit::Rect{0, weekdaysToTopOsssetY_, bounds().width(), 0});
  calenderView_->setBackgroundColor(kit::Color::whiteColor());
  addSubview(calenderView_);

  // Held weakly because the address may come late from the probe, or not at all, and the wait
  // should not keep the view alive.
  std::weak_ptr<KLOAttendanceCalendarView> weak = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
  KLOAttendanceBaseURL::choose([weak](const std::string& baseUrl) {
    auto me = weak.lock();
    if (!me) return;
    me->currentBaseUrl_ = baseUrl;
    me->startLoads();
  });
}

void KLOAttendanceCalendarView::startLoads() {
  requestCurrentDate();
  requestDatesWithMonthString("");
}

void KLOAttendanceCalendarView::resetBaseURL(const std::string& baseUrl) {
  currentBaseUrl_ = baseUrl;
  // monthArrived reads this flag to choose the date range, and it would still be false after a
  // visit to an earlier month.
  showCurrentMonth_ = true;
  startLoads();
}

std::shared_ptr<kit::Button> KLOAttendanceCalendarView::getButtonWithFrame_backgroundImageName_superView_action(
    const kit::Rect& frame, const std::string& imageName, const std::shared_ptr<kit::View>& superView,
    void (KLOAttendanceCalendarView::*action)(kit::Button*)) {
  auto button = std::make_shared<kit::Button>(frame);
  button->setBackgroundImage_forState(kit::Image::imageNamed(imageName), kit::ControlStateNormal);
  std::weak_ptr<KLOAttendanceCalendarView> weak = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
  button->addTarget_action_forControlEvents(
      this,
      [weak, action](kit::Control& sender) {
        // The cast gives null for a sender that is not a button; the two handlers passed in here
        // ignore the argument.
        if (auto me = weak.lock()) (me.get()->*action)(dynamic_cast<kit::Button*>(&sender));
      },
      kit::ControlEventTouchUpInside);
  superView->addSubview(button);
  return button;
}

void KLOAttendanceCalendarView::createTitleAndLeftAndRightButtonWithFrame(const kit::Rect& frame) {
  // Centres the 82-wide title; the 44-wide arrows sit directly against its left and right edges,
  // so their x positions depend on the same 82.
  const double titleX = (frame.width() - 82) / 2;
  titleLabel_ = std::make_shared<kit::Label>(kit::Rect{titleX, originY_, 82, 17});
  titleLabel_->setTextAlignment(kit::TextAlignment::Center);
  titleLabel_->setFont(kit::Font::fontWithName_size("Helvetica", 15));
  titleLabel_->setTextColor(PublicMethods::hexStringToColor("#666666"));
  titleLabel_->setBackgroundColor(kit::Color::whiteColor());
  addSubview(titleLabel_);
  previousBtn_ = getButtonWithFrame_backgroundImageName_superView_action(
      {titleX - 44, originY_ - 13, 44, 44}, "打卡记录_previous.png", self(), &KLOAttendanceCalendarView::clickToPrevious);
  nextMontnBtn_ = getButtonWithFrame_backgroundImageName_superView_action(
      {titleX + 82, originY_ - 13, 44, 44}, "打卡记录_next.png", self(), &KLOAttendanceCalendarView::clickToNext);
  // The view opens on the current month, so there is nothing to go forward to.
  nextMontnBtn_->setHidden(true);
}

void KLOAttendanceCalendarView::createSundayToSaturdayTitleWithFrame(const kit::Rect& frame) {
  const double w = frame.width() / 7;
  for (int i = 0; i < 7; ++i) {
    auto label = std::make_shared<kit::Label>(kit::Rect{i * w, originY_ + 45, w, 11});
    label->setText(std::string(kWeekdays[i]));
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setFont(kit::Font::fontWithName_size("Helvetica", 11));
    label->setTextColor(PublicMethods::hexStringToColor("#999999"));
    addSubview(label);
  }
}

// ---- requests -----------------------------------------------------------------------

std::shared_ptr<KTLOChainRequest> KLOAttendanceCalendarView::send(
    const std::string& baseUrl, const std::string& message, const kit::Value& body,
    std::function<void(const kit::Value& reply)> received, std::function<void()> failed) {
  kit::Value params = kit::Value::dictionary({{"baseUrl", baseUrl}, {"messageName", message}});
  // A nil body leaves requestDict out altogether, as in the currentDate call; an empty dictionary
  // would still be sent.
  if (!body.isNil()) params.set("requestDict", body);
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->startWithCompletionBlockWithSuccess_failure(
      [received = std::move(received)](const std::shared_ptr<KTLOBaseRequest>& done) {
        received(done->responseDataDict());
      },
      [failed = std::move(failed)](const std::shared_ptr<KTLOBaseRequest>&) { failed(); });
  return request;
}

bool KLOAttendanceCalendarView::checkDataValidWithDataDictionary_tipsCode(const kit::Value& reply,
                                                                          const std::string& code) {
  const auto valid = KTLONetworkUtilityHelper::isValidData(reply);
  // A reply that passes isValidData but has no entries is not accepted: it skips the error branch
  // and ends in the toast with the caller's code.
  if (valid == KTLONetworkUtilityHelper::kValid && reply.count() > 0) return true;
  if (valid == KTLONetworkUtilityHelper::kErrorCode) {
    // The server's own message is shown here, so the caller's code is not.
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), self(), 3);
    return false;
  }
  showFailureToast(code);
  return false;
}

void KLOAttendanceCalendarView::showFailureToast(const std::string& code) {
  // Without a network the code is dropped and only the offline text appears, whichever request
  // failed.
  const std::string text = CheckNetwork::chexkNetwork() == 0
                               ? std::string("当前无网络，请检查您的网络状态")
                               : kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, self(), 3);
}

void KLOAttendanceCalendarView::requestCurrentDate() {
  // The request handlers hold the view strongly, unlike the button and tap closures, so it lives
  // until the request lets go of them.
  auto me = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
  // Never cancelled: it may come before or after the month.
  send(
      currentBaseUrl_, "currentDate", kit::Value(),
      [me](const kit::Value& reply) {
        // Without a code of its own a bad reply stays silent; the month
        // model stands in for the date.
        if (KTLONetworkUtilityHelper::isValidData(reply) != KTLONetworkUtilityHelper::kValid) return;
        const std::string date = KTLONetworkUtilityHelper::textOf(reply["content"]["serverDate"]).value_or("");
        // Seven characters cover the year and month: "2024-03-15" gives 2024 and 3. For a text
        // shorter than five, substr(5, 2) would throw.
        if (date.size() < 7) return;
        me->currentYear_ = kit::intValue(date.substr(0, 4));
        me->currentMonth_ = kit::intValue(date.substr(5, 2));
      },
      [] {});
}

// An empty month text asks for the current month; the arrows otherwise pass a text such as
// "2024-2".
void KLOAttendanceCalendarView::requestDatesWithMonthString(const std::string& month) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(self());
  // The records and the day detail belong to the month being left, so they are dropped along with
  // the old month request. Clearing the members also makes a late reply fail its identity test.
  for (auto* request : {&dateRequest_, &attendanceRequest_, &dateAttendanceRequest_}) {
    if (*request) (*request)->cancleRequest();
    request->reset();
  }
  // Without a model both arrow handlers return at once, so taps made while a month is loading have
  // no effect.
  dateDateModel_ = nullptr;
  auto me = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
  // The handlers must compare against their own request, which exists only after send returns, so
  // they share a slot that the assignment below fills.
  auto request = std::make_shared<std::shared_ptr<KTLOChainRequest>>();
  *request = send(
      currentBaseUrl_, "calendarDate", kit::Value::dictionary({{"date", month}}),
      [me, request, month](const kit::Value& reply) {
        // Returning before the dismissal leaves the loading view up for the newer request, which
        // takes it down itself.
        if (me->dateRequest_ != *request) return;  // replaced by a newer month
        me->dateRequest_.reset();
        me->monthArrived(reply, month);
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(me);
      },
      [me, request] {
        if (me->dateRequest_ != *request) return;
        me->dateRequest_.reset();
        me->showFailureToast("0708");
        // This placeholder has no tap action, whereas the one monthArrived puts up for a bad reply
        // repeats the request.
        if (auto host = me->hostView())
          KTLOBaseUtilityHelper::showNoNetDefaultViewTapAction_tag_onSuperView(nullptr, kFailurePlaceholderTag, host);
        me->monthFailed();
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(me);
      });
  dateRequest_ = *request;
}

// The grid code relies on these ranges. With the largest values, n = 31 and f = 7, there are 37
// slots and six rows; t must lie within the month because cell t - 1 becomes the selected one.
bool KLOAttendanceCalendarView::drawable(const KLOCalendarDateDataModel& model) {
  const int n = kit::intValue(model.manyDaysInMonth().value_or("")), f = kit::intValue(model.dateDayOfWeek().value_or(""));
  const int t = kit::intValue(model.dateDay().value_or(""));
  return model.dateYear() > 0 && model.dateMonth() >= 1 && model.dateMonth() <= 12 && n >= 28 && n <= 31 && f >= 1 &&
         f <= 7 && t >= 1 && t <= n;
}

void KLOAttendanceCalendarView::monthArrived(const kit::Value& reply, const std::string& month) {
  bool valid = checkDataValidWithDataDictionary_tipsCode(reply, "0709");
  std::shared_ptr<KLOCalendarDateDataModel> model;
  if (valid) {
    model = KLOCalendarDateDataModel::paraCalendarDateFromDict(reply["content"]);
    // A month the grid cannot be laid out from is a bad reply.
    if (!drawable(*model)) {
      showFailureToast("0709");
      valid = false;
    }
  }
  if (!valid) {
    if (auto host = hostView()) {
      // The placeholder sits in the host's view and may outlast this one, hence the weak pointer.
      // The retry asks for the same month text that failed.
      std::weak_ptr<KLOAttendanceCalendarView> weak = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
      KTLOBaseUtilityHelper::showNoNetDefaultViewTapAction_tag_onSuperView(
          [weak, month](const std::shared_ptr<kit::View>&) {
            if (auto me = weak.lock()) me->requestDatesWithMonthString(month);
          },
          kRetryPlaceholderTag, host);
    }
    monthFailed();
    return;
  }
  // Earlier attempts may have left either placeholder, so a good month removes both.
  if (auto host = hostView()) {
    KTLOBaseUtilityHelper::dismissNoNetDefaultViewWithTag_OnSuperview(kRetryPlaceholderTag, host);
    KTLOBaseUtilityHelper::dismissNoNetDefaultViewWithTag_OnSuperview(kFailurePlaceholderTag, host);
  }
  if (auto delegate = heightDelegate()) delegate->getCalendarDataSuccessed();
  // Must be set before monthPrefix() is called below, since that reads the date from this member
  // and returns an empty text without it.
  dateDateModel_ = model;
  showMaxMonth_ = model->showMaxMonth();

  const std::string oneDay = model->oneDay().value_or("");
  // For an earlier month with oneDay "2024-02-01" and 29 days the range is 2024-02-01 to
  // 2024-02-29. For the current month with oneDay "2024-03-15" it is 2024-03-01 to 2024-03-15.
  std::string start = oneDay, end = monthPrefix() + model->manyDaysInMonth().value_or("");
  if (showCurrentMonth_) {
    start = monthPrefix() + "01";
    end = oneDay;
    // Fills these in only while they are still 0, so a server date that has already arrived is
    // kept.
    if (currentMonth_ == 0) currentMonth_ = model->dateMonth();
    if (currentYear_ == 0) currentYear_ = model->dateYear();
    // Keeps the two equal, so that refreshScrollViewContentView works out showCurrentMonth_ as
    // true again.
    showMonth_ = currentMonth_;
  }
  requestAttendanceCalendarDateWithStartDate_endDate(start, end);
  // Has to run before the drawing, which picks the kind of each cell from the showCurrentMonth_
  // worked out here.
  refreshScrollViewContentView();
  drawCalendarWithDataModel(model);
}

void KLOAttendanceCalendarView::monthFailed() {
  if (auto delegate = heightDelegate()) delegate->getCalendarDataFailed();
}

// Cuts the two-digit day off the model's date, so "2024-03-15" becomes "2024-03-" and a day can be
// appended. With no model, or a text shorter than two characters, the result is empty.
std::string KLOAttendanceCalendarView::monthPrefix() const {
  const std::string oneDay = dateDateModel_ ? dateDateModel_->oneDay().value_or("") : std::string();
  return oneDay.size() >= 2 ? oneDay.substr(0, oneDay.size() - 2) : std::string();
}

void KLOAttendanceCalendarView::requestAttendanceCalendarDateWithStartDate_endDate(const std::string& start,
                                                                                const std::string& end) {
  if (attendanceRequest_) attendanceRequest_->cancleRequest();
  auto me = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
  auto request = std::make_shared<std::shared_ptr<KTLOChainRequest>>();
  kit::Value body = kit::Value::dictionary();
  if (auto user = KTLOUserBasicInfo::shareUserInfo().userName()) body.set("userName", *user);
  body.set("start", start);
  body.set("end", end);
  *request = send(
      currentBaseUrl_, "attendanceCalendar", body,
      [me, request](const kit::Value& reply) {
        if (me->attendanceRequest_ != *request) return;
        me->attendanceRequest_.reset();
        me->recordsArrived(reply);
      },
      [me, request] {
        if (me->attendanceRequest_ != *request) return;
        me->attendanceRequest_.reset();
        me->showFailureToast("0710");
      });
  attendanceRequest_ = *request;
}

void KLOAttendanceCalendarView::recordsArrived(const kit::Value& reply) {
  if (!checkDataValidWithDataDictionary_tipsCode(reply, "0711") || !dateDateModel_) return;
  auto records = KLOAttendanceRecordDataModel::paraAttendanceRecordDataArrayFromDictArray(reply["content"]);
  const int t = kit::intValue(dateDateModel_->dateDay().value_or(""));
  int m = kit::intValue(dateDateModel_->manyDaysInMonth().value_or(""));
  if (showCurrentMonth_) m = t - 1;  // today and later days get no record
  // Index i stands for day i + 1, because blank slots are not kept in dateViewsArray_. Records are
  // expected in day order: with records for days 1 and 3, index 1 finds 3 instead of 2, a filler
  // goes in, and the record for day 3 moves to index 2, where it matches.
  for (int i = 0; i < m && i < static_cast<int>(dateViewsArray_.size()); ++i) {
    const auto& cell = dateViewsArray_[static_cast<std::size_t>(i)];
    std::shared_ptr<KLOAttendanceRecordDataModel> record =
        i < static_cast<int>(records.size()) ? records[static_cast<std::size_t>(i)] : nullptr;
    if (!record || kit::intValue(cell->date()) != kit::intValue(record->date().value_or(""))) {
      // A day the server left out: a normal filler keeps the later records on their days.
      record = std::make_shared<KLOAttendanceRecordDataModel>();
      record->setDate(kit::format("%d", {i + 1}));
      record->setStatus(std::string("1"));
      // tapDateView sends this date to the server, so a filler needs the full form, such as
      // "2024-03-02", and not just the day number.
      record->setDateYMD(monthPrefix() + kit::format("%02d", {i + 1}));
      records.insert(records.begin() + i, record);
    }
    cell->refreshViewWithData(record);
  }
  // The panel shows the selected day's status once its record is known.
  if (detailView_ && selected_)
    detailView_->refreshViewWithData_status(detailView_->dataSource(),
                                            selected_->data() ? selected_->data()->status() : std::nullopt);
}

void KLOAttendanceCalendarView::requestAttendanceDetailsByDate(const std::optional<std::string>& date) {
  if (dateAttendanceRequest_) dateAttendanceRequest_->cancleRequest();
  // Overtime uses its own message and the outer address, even when the rest of the view works with
  // the inner one.
  const bool overtime = type_ == OverTime;
  kit::Value body = kit::Value::dictionary();
  if (auto user = KTLOUserBasicInfo::shareUserInfo().userName()) body.set("userName", *user);
  // tapDateView passes no date for a cell without a record; the model's oneDay then stands in.
  body.set("dateStr", date ? *date : (dateDateModel_ ? dateDateModel_->oneDay().value_or("") : std::string()));
  auto me = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
  auto request = std::make_shared<std::shared_ptr<KTLOChainRequest>>();
  *request = send(
      overtime ? KLOAttendanceBaseURL::outer() : currentBaseUrl_,
      overtime ? "hr/getOvertimeInfo" : "getAttendanceDetailsByDate", body,
      [me, request](const kit::Value& reply) {
        if (me->dateAttendanceRequest_ != *request) return;  // the user tapped another day
        me->dateAttendanceRequest_.reset();
        me->detailArrived(reply);
      },
      [me, request] {
        if (me->dateAttendanceRequest_ != *request) return;
        me->dateAttendanceRequest_.reset();
        me->showFailureToast("0712");
      });
  dateAttendanceRequest_ = *request;
}

void KLOAttendanceCalendarView::detailArrived(const kit::Value& reply) {
  if (!checkDataValidWithDataDictionary_tipsCode(reply, "0713")) return;
  const kit::Value& content = reply["content"];
  if (type_ == OverTime) {
    detailDateData_ = KLOAttendanceOverTimeByDateDataModel::paraExceptionListDataModelFromDict(content);
    if (auto delegate = heightDelegate()) delegate->getDateDetailData(detailDateData_);
  }
  auto detail = KLORecordDetailByDateDataModel::paraDetailDataFromDict(content);
  // The records may not have arrived yet, in which case the status is empty and recordsArrived
  // refreshes the panel later.
  const std::optional<std::string> status = selected_ && selected_->data() ? selected_->data()->status() : std::nullopt;
  // Within a month the panel is reused for each tapped day. Drawing another month discards it, so
  // the next detail creates it anew at the height that fits the new number of rows.
  if (detailView_) {
    detailView_->refreshViewWithData_status(detail, status);
    return;
  }
  const double x = screenWidth() == 375 ? 5 : 4;
  detailView_ = KLORecordDetailByDateView::initWithFrame_data_status(
      {x, weekdaysToTopOsssetY_ + rowNumber_ * kCellHeight + 5, screenWidth() - 30, kPanelHeight}, detail, status);
  addSubview(detailView_);
}

// ---- drawing and layout ---------------------------------------------------------------

double KLOAttendanceCalendarView::calculateScrollviewContentViewHeight() const {
  // Repeats the panel's y position from detailArrived, then adds the panel height and a bottom
  // margin of 15; the two sums must change together.
  return weekdaysToTopOsssetY_ + rowNumber_ * kCellHeight + 5 + kPanelHeight + 15;
}

void KLOAttendanceCalendarView::setTitleFor(int year, int month) {
  // The month is padded to two places with a space, so 2024 and 3 give "2024年 3月".
  titleLabel_->setText(kit::format("%d年%2d月", {year, month}));
}

void KLOAttendanceCalendarView::refreshScrollViewContentView() {
  // Without a model, 0 days and first day 1 give zero rows, and the grid collapses.
  const int n = dateDateModel_ ? kit::intValue(dateDateModel_->manyDaysInMonth().value_or("")) : 0;
  const int f = dateDateModel_ ? kit::intValue(dateDateModel_->dateDayOfWeek().value_or("")) : 1;
  rowNumber_ = getRowNumberWithDaysOfMonth_firstDayInWeek(n, f);
  kit::Rect grid = calenderView_->frame();
  grid.size.height = rowNumber_ * kCellHeight;
  calenderView_->setFrame(grid);
  if (auto delegate = heightDelegate())
    delegate->viewHeightHadChanged_sixRows(calculateScrollviewContentViewHeight(), rowNumber_ > 5);

  if (dateDateModel_)
    setTitleFor(dateDateModel_->dateYear(), dateDateModel_->dateMonth());
  else
    setTitleFor(currentYear_, currentMonth_);
  // Brings the month into 1 to 12: 13 becomes 1, while 24 first becomes 0 and then 12.
  if (showMonth_ > 12) showMonth_ %= 12;
  if (showMonth_ == 0) showMonth_ = 12;
  showCurrentMonth_ = showMonth_ == currentMonth_;
  nextMontnBtn_->setHidden(showCurrentMonth_);
  nextMontnBtn_->setEnabled(!showCurrentMonth_);
  previousBtn_->setHidden(!showCurrentMonth_);
  previousBtn_->setEnabled(showCurrentMonth_);
}

void KLOAttendanceCalendarView::drawCalendarWithDataModel(const std::shared_ptr<KLOCalendarDateDataModel>& model) {
  // Walks a copy of the list, because removing a cell changes the superview's own list during the
  // loop.
  for (const auto& cell : std::vector<std::shared_ptr<kit::View>>(calenderView_->subviews())) cell->removeFromSuperview();
  dateViewsArray_.clear();
  // The selection and the panel refer to cells and days of the previous grid, so both go before
  // new cells are made.
  selected_.reset();
  if (detailView_) detailView_->removeFromSuperview();
  detailView_.reset();

  // Cells take their width from the screen, but the weekday labels divide the view's own width;
  // the columns line up when the view is widthForScreen() wide.
  const double w = widthForScreen() / 7;
  const int f = kit::intValue(model->dateDayOfWeek().value_or(""));
  const int n = kit::intValue(model->manyDaysInMonth().value_or(""));
  const int t = kit::intValue(model->dateDay().value_or(""));
  double x = 0, y = 0;
  for (int k = 0; k < f - 1 + n; ++k) {
    if (k > 0 && k % 7 == 0) {
      x = 0;
      y += kCellHeight;
    }
    // With f = 4, slots 0 to 2 give d below 1 and stay blank, and slot 3 is day 1.
    const int d = k - (f - 1) + 1;
    int kind = KLOCustomeCalendarUnitView::Blank;
    if (d >= 1)
      kind = !showCurrentMonth_ ? KLOCustomeCalendarUnitView::Past
             : d == t           ? KLOCustomeCalendarUnitView::Today
             : d > t            ? KLOCustomeCalendarUnitView::Later
                                : KLOCustomeCalendarUnitView::Past;
    auto cell = KLOCustomeCalendarUnitView::initWithFrame_date_type_status(
        {x, y, w, kCellHeight}, d >= 1 ? std::to_string(d) : std::string(), kind,
        kind == KLOCustomeCalendarUnitView::Today);
    calenderView_->addSubview(cell);
    // Blank and later days get no tap and are not stored. In the current month the array therefore
    // ends with today, and day d is at index d - 1.
    if (kind == KLOCustomeCalendarUnitView::Past || kind == KLOCustomeCalendarUnitView::Today) {
      // The cell owns the recognizer and with it this closure, so a strong pointer to the cell
      // would keep it alive in a cycle.
      std::weak_ptr<KLOAttendanceCalendarView> weak = std::static_pointer_cast<KLOAttendanceCalendarView>(self());
      std::weak_ptr<KLOCustomeCalendarUnitView> weakCell = cell;
      cell->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>(
          [weak, weakCell](kit::GestureRecognizer&) {
            auto me = weak.lock();
            auto tapped = weakCell.lock();
            if (me && tapped) me->tapDateView(tapped);
          }));
      dateViewsArray_.push_back(cell);
    }
    x += w;
  }

  if (showCurrentMonth_) {
    if (t >= 1 && t <= static_cast<int>(dateViewsArray_.size())) selected_ = dateViewsArray_[t - 1];
    requestAttendanceDetailsByDate(model->oneDay());
  } else if (!dateViewsArray_.empty()) {
    // An earlier month opens on its last day, so its detail is requested with a date such as
    // "2024-02-29".
    selected_ = dateViewsArray_.back();
    selected_->setSelected(true);
    const std::string last = monthPrefix() + model->manyDaysInMonth().value_or("");
    if (selected_->data()) selected_->data()->setDateYMD(last);
    requestAttendanceDetailsByDate(last);
  }
}

void KLOAttendanceCalendarView::tapDateView(const std::shared_ptr<KLOCustomeCalendarUnitView>& cell) {
  // Deselecting comes first, so a second tap on the same cell leaves it selected and simply loads
  // its detail again.
  if (selected_) selected_->setSelected(false);
  selected_ = cell;
  cell->setSelected(true);
  requestAttendanceDetailsByDate(cell->data() ? cell->data()->dateYMD() : std::nullopt);
}

// ---- navigation -----------------------------------------------------------------------

void KLOAttendanceCalendarView::clickToPrevious(kit::Button*) {
  const int maxMonths = kit::intValue(showMaxMonth_.value_or(""));
  if (maxMonths <= 0 || !dateDateModel_) return;
  // The limit includes the current month. With maxMonths 3 in March 2024, January is allowed
  // (24291 - 24289 = 2), but December 2023 is refused (24291 - 24288 = 3).
  int year = dateDateModel_->dateYear(), month = dateDateModel_->dateMonth() - 1;
  if (month == 0) {
    month = 12;
    year -= 1;
  }
  // Months back from the current one, counted across the turn of the year.
  if ((currentYear_ * 12 + currentMonth_) - (year * 12 + month) >= maxMonths) return;
  showCurrentMonth_ = false;
  // Moves at the tap, not at the reply, because refreshScrollViewContentView compares it with
  // currentMonth_ once the month arrives.
  showMonth_ = showMonth_ - 1 == 0 ? 12 : showMonth_ - 1;
  setTitleFor(year, month);
  requestDatesWithMonthString(kit::format("%d-%d", {year, month}));
}

void KLOAttendanceCalendarView::clickToNext(kit::Button*) {
  const int maxMonths = kit::intValue(showMaxMonth_.value_or(""));
  if (maxMonths <= 0 || !dateDateModel_) return;
  const int next = showMonth_ + 1 == 13 ? 1 : showMonth_ + 1;
  // The current month is requested with an empty text and the flag set, so monthArrived takes the
  // range that ends today; the title changes only with the reply.
  if (next == currentMonth_) {
    showMonth_ = next;
    showCurrentMonth_ = true;
    requestDatesWithMonthString("");
    return;
  }
  int year = dateDateModel_->dateYear(), month = dateDateModel_->dateMonth() + 1;
  if (month == 13) {
    month = 1;
    year += 1;
  }
  if (month > currentMonth_) return;
  showMonth_ = next;
  showCurrentMonth_ = false;
  setTitleFor(year, month);
  requestDatesWithMonthString(kit::format("%d-%d", {year, month}));
}

// The delegate doubles as the screen only if it is a view controller. Otherwise, or with no
// delegate, the result is null and callers skip their placeholders.
std::shared_ptr<kit::View> KLOAttendanceCalendarView::hostView() const {
  auto host = std::dynamic_pointer_cast<kit::ViewController>(heightDelegate());
  return host ? host->view() : nullptr;
}
