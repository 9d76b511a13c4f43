#pragma once
// The "我的考勤" page: the record calendar in a scroll view and, under it,
// three round entrances to the leave request, the attendance-exception
// application and the overtime application. It reloads the calendar on
// the inner or outer server whenever the network place changes
// ("currentNetIsInner").
//
// Made by class name with "init" (create), which starts observing the
// network place with the page held weakly; the page stops when destroyed.
// Main thread only.
#include <memory>

#include "attendance/KLOAttendanceCalendarView.h"
#include "attendance/KLOAttendanceCalendarViewHeightChange.h"
#include "foundation/NotificationCenter.h"
#include "ui/ViewController.h"

class KLOCustomBasicView;
namespace kit {
class ScrollView;
}  // namespace kit

class KLOAttendanceRecordViewController : public kit::ViewController, public KLOAttendanceCalendarViewHeightChange {
 public:
  static constexpr int kNoNetworkTag = 13600;
  static constexpr double kEntranceRowHeight = 70;
  static constexpr const char* kPageName = "3_我的考勤";

  static void registerClass();
  // init: the page, observing "currentNetIsInner".
  static std::shared_ptr<KLOAttendanceRecordViewController> create();
  ~KLOAttendanceRecordViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void isInner(const kit::Notification& notification);
  void viewHeightHadChanged_sixRows(double height, bool sixRows) override;
  void tapSelector();

  const std::shared_ptr<kit::ScrollView>& backgroundScrollView() const { return backgroundScrollView_; }
  const std::shared_ptr<KLOAttendanceCalendarView>& calenderView() const { return calenderView_; }
  const std::shared_ptr<kit::View>& entrancesBGView() const { return entrancesBGView_; }
  const std::shared_ptr<KLOCustomBasicView>& holidayBtn() const { return holidayBtn_; }
  const std::shared_ptr<KLOCustomBasicView>& overTimeBtn() const { return overTimeBtn_; }
  const std::shared_ptr<kit::View>& exceptionBtn() const { return exceptionBtn_; }

 private:
  void customShowView();
  void createEntrancesWithFrame(const kit::Rect& frame);
  void push(const std::shared_ptr<kit::ViewController>& screen);

  kit::NotificationCenter::Token observer_ = 0;
  std::shared_ptr<kit::ScrollView> backgroundScrollView_;
  std::shared_ptr<KLOAttendanceCalendarView> calenderView_;
  std::shared_ptr<kit::View> entrancesBGView_;
  std::shared_ptr<KLOCustomBasicView> holidayBtn_, overTimeBtn_;
  std::shared_ptr<kit::View> exceptionBtn_;
};
