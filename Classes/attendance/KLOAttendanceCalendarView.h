#pragma once
// The self-loading month calendar of the current user's attendance: a title
// between two arrows, the weekday row, a grid of day cells marked normal or
// abnormal, and the selected day's detail panel. Type 0 (the record
// calendar) loads a tapped day's clock record; type 1 (the overtime
// calendar) loads the day's overtime and hands it to its host as well. It
// moves only between the current month and the one before it.
//
// Shared: made by initWithFrame_type, which starts loading at once. The
// host (heightDelegate, weak) is a screen; placeholders go on its view. A
// reply's blocks hold the calendar until they have run; a new month load
// cancels every load in flight, a new record list or day detail the one
// before, and a late reply of a replaced load is dropped. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attendance/KLOAttendanceCalendarViewHeightChange.h"
#include "attendance/KLOAttendanceOverTimeByDateDataModel.h"
#include "attendance/KLOCalendarDateDataModel.h"
#include "attendance/KLOCustomeCalendarUnitView.h"
#include "attendance/KLORecordDetailByDateView.h"
#include "foundation/Value.h"
#include "ui/View.h"

class KTLOChainRequest;
namespace kit {
class Button;
class Label;
}  // namespace kit

class KLOAttendanceCalendarView : public kit::View {
 public:
  enum Type : int { Record = 0, OverTime = 1 };
  static constexpr int kRetryPlaceholderTag = 13600;
  static constexpr int kFailurePlaceholderTag = 13601;
  static constexpr double kCellHeight = 50;
  static constexpr double kPanelHeight = 78;

  static std::shared_ptr<KLOAttendanceCalendarView> initWithFrame_type(const kit::Rect& frame, int type);
  explicit KLOAttendanceCalendarView(const kit::Rect& frame);

  // The width hosts give it: the screen less 20 points on a 375-point-wide
  // screen, less 22 on others.
  static double widthForScreen();
  // Week rows of a month of n days whose first day is weekday f (1 Sunday).
  static int getRowNumberWithDaysOfMonth_firstDayInWeek(int days, int firstDayInWeek);

  // ---- what the Part names
  void dataInit();
  void requestCurrentDate();
  void requestDatesWithMonthString(const std::string& month);
  void requestAttendanceCalendarDateWithStartDate_endDate(const std::string& start, const std::string& end);
  // Nil asks for the shown month's day (oneDay).
  void requestAttendanceDetailsByDate(const std::optional<std::string>& date);
  void tapDateView(const std::shared_ptr<KLOCustomeCalendarUnitView>& cell);
  void refreshScrollViewContentView();
  double calculateScrollviewContentViewHeight() const;
  void clickToNext(kit::Button* sender);
  void clickToPrevious(kit::Button* sender);
  void drawCalendarWithDataModel(const std::shared_ptr<KLOCalendarDateDataModel>& model);
  void resetBaseURL(const std::string& baseUrl);
  // The reply check of every call: true when valid; otherwise the toast
  // (the reply's message, or the code's text) on the calendar.
  bool checkDataValidWithDataDictionary_tipsCode(const kit::Value& reply, const std::string& code);

  // ---- state
  int type() const { return type_; }
  void setHeightDelegate(const std::shared_ptr<KLOAttendanceCalendarViewHeightChange>& host) { host_ = host; }
  std::shared_ptr<KLOAttendanceCalendarViewHeightChange> heightDelegate() const { return host_.lock(); }
  const std::string& currentBaseUrl() const { return currentBaseUrl_; }
  int currentYear() const { return currentYear_; }
  int currentMonth() const { return currentMonth_; }
  int showMonth() const { return showMonth_; }
  bool showCurrentMonth() const { return showCurrentMonth_; }
  const std::optional<std::string>& showMaxMonth() const { return showMaxMonth_; }
  const std::shared_ptr<KLOCalendarDateDataModel>& dateDateModel() const { return dateDateModel_; }
  int rowNumber() const { return rowNumber_; }
  const std::vector<std::shared_ptr<KLOCustomeCalendarUnitView>>& dateViewsArray() const { return dateViewsArray_; }
  const std::shared_ptr<KLOCustomeCalendarUnitView>& currentShowDetailDateView() const { return selected_; }
  const std::shared_ptr<KLORecordDetailByDateView>& detailView() const { return detailView_; }
  const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& detailDateData() const { return detailDateData_; }
  double originY() const { return originY_; }
  double weekdaysToTopOsssetY() const { return weekdaysToTopOsssetY_; }
  const std::shared_ptr<kit::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<kit::Button>& previousBtn() const { return previousBtn_; }
  const std::shared_ptr<kit::Button>& nextMontnBtn() const { return nextMontnBtn_; }
  const std::shared_ptr<kit::View>& calenderView() const { return calenderView_; }

 private:
  void createTitleAndLeftAndRightButtonWithFrame(const kit::Rect& frame);
  void createSundayToSaturdayTitleWithFrame(const kit::Rect& frame);
  std::shared_ptr<kit::Button> getButtonWithFrame_backgroundImageName_superView_action(
      const kit::Rect& frame, const std::string& imageName, const std::shared_ptr<kit::View>& superView,
      void (KLOAttendanceCalendarView::*action)(kit::Button*));
  void startLoads();
  void monthArrived(const kit::Value& reply, const std::string& month);
  void monthFailed();
  void recordsArrived(const kit::Value& reply);
  void detailArrived(const kit::Value& reply);
  void setTitleFor(int year, int month);
  std::shared_ptr<kit::View> hostView() const;
  // oneDay less its last two characters: "yyyy-MM-".
  std::string monthPrefix() const;
  void showFailureToast(const std::string& code);
  // A month reply that the grid can be drawn from.
  static bool drawable(const KLOCalendarDateDataModel& model);
  std::shared_ptr<KTLOChainRequest> send(const std::string& baseUrl, const std::string& message,
                                         const kit::Value& body,
                                         std::function<void(const kit::Value& reply)> received,
                                         std::function<void()> failed);

  int type_ = Record;
  std::weak_ptr<KLOAttendanceCalendarViewHeightChange> host_;
  std::string currentBaseUrl_;
  int currentYear_ = 0, currentMonth_ = 0, showMonth_ = 0;
  bool showCurrentMonth_ = true;
  std::optional<std::string> showMaxMonth_;
  std::shared_ptr<KLOCalendarDateDataModel> dateDateModel_;
  int rowNumber_ = 0;
  std::vector<std::shared_ptr<KLOCustomeCalendarUnitView>> dateViewsArray_;
  std::shared_ptr<KLOCustomeCalendarUnitView> selected_;
  std::shared_ptr<KLORecordDetailByDateView> detailView_;
  std::shared_ptr<KLOAttendanceOverTimeByDateDataModel> detailDateData_;
  std::shared_ptr<KTLOChainRequest> dateRequest_, attendanceRequest_, dateAttendanceRequest_;
  double originY_ = 25, weekdaysToTopOsssetY_ = 91;
  std::shared_ptr<kit::Label> titleLabel_;
  std::shared_ptr<kit::Button> previousBtn_, nextMontnBtn_;
  std::shared_ptr<kit::View> calenderView_;
};
