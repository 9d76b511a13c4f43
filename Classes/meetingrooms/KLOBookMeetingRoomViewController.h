#pragma once
// The booking screen of one meeting room for one day. Page 1: the date
// tabs, the tip and room strips, the status legend and the dial (the
// booked-time clock with the touch layer over it). Turning the page locks
// the chosen span on the server for five minutes; page 2 counts the lock
// down and holds the form (subject, participants) whose commit books the
// locked span. The star follows or unfollows the room; a tap on a booked
// span shows its booker in a popup.
//
// Made with initWithDictionary, which already asks for the room; the
// opener pushes it. Reply handlers hold the screen weakly: a reply after
// the screen is gone does nothing, except a lock, which is then released.
// The countdown runs on the clock: time the application spent suspended
// in the background is caught up on return. Leaving the screen any way
// while a span is locked releases it. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "foundation/Value.h"
#include "meetingrooms/KLOMRDateDataModel.h"
#include "shell/FatherViewController.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

class CustomBookingTimeView;
class GraphicTestView;
class KLMRCustomToastView;
class KLOCustomTapViewSegment;
class KTLOBaseRequest;
class KTLOChainRequest;

namespace kit {
class BarButtonItem;
class Button;
class Label;
class ScrollView;
class Timer;
}  // namespace kit

class KLOBookMeetingRoomViewController : public FatherViewController,
                                         public kit::TableViewDataSource,
                                         public kit::TableViewDelegate,
                                         public kit::TextFieldDelegate {
 public:
  using Text = std::optional<std::string>;

  static constexpr const char* kRoomInfoBack = "roomInfoBack";
  static constexpr int kPlaceholderTag = 13600;
  static constexpr int kPageBarUpTag = 10000;
  static constexpr int kSubjectFieldTag = 1000;
  static constexpr int kExpiryAlertTag = 10001;
  static constexpr int kReleaseAlertTag = 10002;
  static constexpr int kLockSeconds = 300;
  // Timers stop this long after the application leaves the screen.
  static constexpr double kBackgroundStopDelay = 60;
  static constexpr std::size_t kSubjectMaxLength = 20, kSubjectMinLength = 5, kParticipantsMaxDigits = 4;
  static constexpr const char* kNetworkTip = "您的网络好像不太给力，请稍后重试";

  KLOBookMeetingRoomViewController();
  ~KLOBookMeetingRoomViewController() override;
  static std::shared_ptr<KLOBookMeetingRoomViewController> initWithDictionary(const kit::Value& dictionary);
  static void registerClass();

  // ---- life cycle
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  // ---- room information, tabs, dial, pages
  void requestRoomInfo(const kit::Value& dictionary);
  void roomInfoDataBack(const kit::Value& content);
  void pullPage(int barTag);
  void pageUp();
  void pageDown();
  void hideKeyboard();

  // ---- lock and countdown
  void requestLockRoomResource(const kit::Value& dictionary);
  void countingDownDataInit();
  void refreshCountingDown();
  void stopCountingDown();
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void back();
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  void requestCancleLockRoomResource(const kit::Value& dictionary);

  // ---- form and commit
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  bool textField_shouldChangeCharactersInRange_replacementString(kit::TextField& field, kit::Range range,
                                                                 const std::string& replacement) override;
  bool textFieldShouldReturn(kit::TextField& field) override;
  void textFieldDidEndEditing(kit::TextField& field) override;
  void textFieldContentChanged();
  void keyboardWillShown(const kit::Notification& notification);
  void keyboardWillHidden();
  void toCommitBookingRoom();

  // ---- favourite and booker
  void clickFavouriate();
  void requestAttentionMRWithFlag(bool isFavourite);
  void bookedSpanTapped(const std::string& span);
  void requestRoomBookingInfo(const kit::Value& dictionary);

  // ---- reading
  const Text& code() const { return code_; }
  const Text& requestDateStr() const { return requestDateStr_; }
  const Text& showBookingTime() const { return showBookingTime_; }
  const Text& timeScope() const { return timeScope_; }
  const Text& lockedDate() const { return lockedDate_; }
  const Text& mROrderCode() const { return mROrderCode_; }
  const Text& attention() const { return attention_; }
  const Text& meetingTopic() const { return meetingTopic_; }
  const Text& partnersCount() const { return partnersCount_; }
  const Text& name() const { return name_; }
  bool lockSource() const { return lockSource_; }
  int minutes() const { return minutes_; }
  int seconds() const { return seconds_; }
  int totalSeconds() const { return totalSeconds_; }
  const std::vector<KLOMRDateDataModel>& datesArray() const { return datesArray_; }
  const std::vector<std::string>& freeTimeArray() const { return freeTimeArray_; }
  const std::vector<std::string>& busyTimeArray() const { return busyTimeArray_; }
  const kit::Value& requestRoomInfoDic() const { return requestRoomInfoDic_; }
  const std::shared_ptr<kit::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<CustomBookingTimeView>& board() const { return board_; }
  const std::shared_ptr<GraphicTestView>& boardBackground() const { return boardBackground_; }
  const std::shared_ptr<KLOCustomTapViewSegment>& dateSegmentControl() const { return dateSegmentControl_; }
  const std::shared_ptr<kit::TableView>& fillInfoTableView() const { return fillInfoTableView_; }
  const std::vector<std::shared_ptr<kit::TextField>>& inputsArray() const { return inputsArray_; }
  const std::shared_ptr<kit::Button>& commitBtn() const { return commitBtn_; }
  const std::shared_ptr<kit::Label>& bookingTimeLabel() const { return bookingTimeLabel_; }
  const std::shared_ptr<kit::Label>& minuteLabel() const { return minuteLabel_; }
  const std::shared_ptr<kit::Label>& secondLabel() const { return secondLabel_; }
  const std::shared_ptr<kit::BarButtonItem>& starItem() const { return starItem_; }
  const std::shared_ptr<kit::Timer>& timer() const { return timer_; }
  const std::shared_ptr<KLMRCustomToastView>& successfulViewGIF() const { return successfulViewGIF_; }
  double pageHeight() const;

 private:
  using ReplyBlock = std::function<void(KLOBookMeetingRoomViewController& self, const kit::Value& reply)>;
  using FailBlock = std::function<void(KLOBookMeetingRoomViewController& self)>;
  enum class ReplyKind { Valid, ServerError, NotDictionary };

  static ReplyKind kindOf(const kit::Value& reply);
  static kit::Value parametersFor(const std::string& messageName, const kit::Value& requestDict);
  static std::string outerBaseUrl();
  // Starts a GET of the message; the blocks reach the screen only while it exists.
  std::shared_ptr<KTLOChainRequest> send(const std::string& messageName, const kit::Value& requestDict,
                                         ReplyBlock onReply, FailBlock onFailure);
  // Releases a lock nobody waits for any more (no toast, nothing after).
  static void releaseLockQuietly(const Text& orderCode);
  std::shared_ptr<kit::View> screenView() { return view(); }
  void toast(int style, const Text& text);
  void dismissToasts();

  // ---- building (KLOBookMeetingRoomViewController.cpp)
  void createBackgroundScrollView();
  void createWarmTipsView();
  void createStatusExplanationView();
  std::shared_ptr<kit::View> createRoomInfoView(double top);
  void createDateSegments(const std::vector<KLOMRDateDataModel>& days);
  void createOperateBoard(const std::vector<std::string>& freeSpans, const std::vector<std::string>& busySpans);
  void createFillingMeetingInfoView(int index);
  void createTurnPageButtomFor4();
  void removeOperateBoard();
  void scrollToPage(int page);
  double dialTop() const;
  Text chosenSpan() const;
  void setStar(bool favourite);

  // ---- lock (KLOBookMeetingRoomViewController.Lock.cpp)
  void lockSucceeded(const kit::Value& content, const Text& lockedDay, const Text& span);
  void startCountingDown();
  void catchUpCountingDown();
  void startTicking(bool fireNow);
  void showExpiryAlert();
  void cancelBackgroundStop();
  void releaseOnLeaving();

  // ---- form (KLOBookMeetingRoomViewController.Form.cpp)
  void createFillInfoTableView();
  std::shared_ptr<kit::View> createTableViewHeaderView();
  std::shared_ptr<kit::View> createTableViewFooterView();
  std::shared_ptr<kit::TextField> subjectField() const;
  std::shared_ptr<kit::TextField> participantsField() const;
  void commitSucceeded();

  // ---- entry data
  Text code_, wcode_, name_, position_, people_, projection_, video_, phone_;
  Text showBookingTime_, requestDateStr_, source_, fromStatus_, attention_;
  std::vector<KLOMRDateDataModel> datesArray_;
  std::vector<std::string> freeTimeArray_, busyTimeArray_;
  kit::Value requestRoomInfoDic_ = kit::Value::dictionary();

  // ---- views
  std::shared_ptr<kit::ScrollView> scrollView_;
  std::vector<std::shared_ptr<kit::View>> roomInfoViews_;
  std::shared_ptr<CustomBookingTimeView> board_;
  std::shared_ptr<GraphicTestView> boardBackground_;
  std::shared_ptr<KLMRCustomToastView> successfulViewGIF_;
  std::shared_ptr<KLOCustomTapViewSegment> dateSegmentControl_;
  std::shared_ptr<kit::TableView> fillInfoTableView_;
  std::vector<std::string> tableViewTitleArray_;
  std::shared_ptr<kit::Label> bookingTimeLabel_, minuteLabel_, secondLabel_;
  std::shared_ptr<kit::Button> commitBtn_, pageUp_, pageDown_;
  std::shared_ptr<kit::BarButtonItem> backItem_, starItem_;
  double explationViewHeight_ = 51, warmTipViewHeight_ = 40, roomInfoViewHeight_ = 45;
  kit::Rect tbFrame_;

  // ---- requests
  std::shared_ptr<KTLOChainRequest> roomInfoRequest_, lockRoomRequest_, unlockRoomRequest_, bookInfoRequest_;

  // ---- lock, countdown and form state
  int minutes_ = 5, seconds_ = 0, totalSeconds_ = 0;
  Text mROrderCode_, timeScope_, lockedDate_;
  Text meetingTopic_, partnersCount_;
  std::vector<std::shared_ptr<kit::TextField>> inputsArray_;
  std::shared_ptr<kit::Timer> timer_;
  double lockStartedAt_ = 0;
  kit::RunLoop::TimerId backgroundStop_ = 0;
  bool lockSource_ = false;
  bool released_ = false, booked_ = false, expired_ = false, left_ = false;

  kit::NotificationCenter::Token roomInfoToken_ = 0;
  std::vector<kit::NotificationCenter::Token> shownTokens_;
};
