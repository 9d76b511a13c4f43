#pragma once
// The stand-alone clock-in page ("打卡"): the server's date, a clock that
// runs on by itself once a second (carrying the date over at midnight) and
// the weekday, today's on-duty and off-duty clock times, the clock-in
// button and the record button. Clocking in needs Wi-Fi that the inner
// server recognises: "isInnerServer", then a token and the sealed
// "daKaLog" on the inner server through blocking connections on a worker
// queue; the views change on the main loop only. Success shows the server's
// time, vibrates, plays "complete.mp3" and opens the records 3 s later.
//
// Made by class name ("init" or "initWithNibName:bundle:"). Leaving the page
// or the application going to the background cancels the blocking requests,
// and nothing they report afterwards reaches the page. Request blocks hold
// the page; the numbered requests' observers hold it weakly and are removed
// when it disappears.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/AsynURLConnection.h"
#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "device/AudioPlayer.h"
#include "foundation/Date.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Timer.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class Label;
class ScrollView;
}  // namespace kit

class DaKaViewController : public kit::ViewController, public NetworkDelegate, public kit::AudioPlayerDelegate {
 public:
  static constexpr int kHaloTag = 1898;
  static constexpr int kClockPace = 1007;
  static constexpr int kDatePace = 120;
  static constexpr const char* kInnerOnlyText = "请确认当前网络为公司内网哦";
  static constexpr const char* kBadDataText = "数据异常，请稍后重试";
  static constexpr const char* kNoTime = " --:--:--";

  static void registerClass();
  DaKaViewController();
  ~DaKaViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- actions
  void daKaButtonAction();
  void pushDaKaRecord();
  void openRight();
  void selectorPop();
  void baseHide(const std::string&) override {}
  void palyBroundSoundWhenClickDakaBtn_type(const std::string& name, const std::string& type);
  void audioPlayerDidFinishPlaying_successfully(kit::AudioPlayer& player, bool successfully) override;
  static std::string getWeekDay(const std::string& serverTime);
  static std::string getLocalWeekDay();
  static std::optional<std::string> cutOutNsstring_byIndexNSString_returnIndex(const std::string& text,
                                                                              const std::string& separator,
                                                                              std::size_t index);
  // The timer's tick: the clock label one second on, the date with it at
  // midnight.
  void newUpdateTimeLab();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  // ---- state
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }
  const std::string& token() const { return token_; }
  int tagInterger() const { return tagInterger_; }
  bool isInner() const { return isInner_; }
  const std::string& serverDate() const { return serverDate_; }
  const std::shared_ptr<kit::Label>& dataLabel() const { return dataLabel_; }
  const std::shared_ptr<kit::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<kit::Label>& xingqiLabel() const { return xingqiLabel_; }
  const std::shared_ptr<kit::Label>& shangBanTime() const { return shangBanTime_; }
  const std::shared_ptr<kit::Label>& xiaBanTimeL() const { return xiaBanTimeL_; }
  const std::shared_ptr<kit::Button>& dakaBtn() const { return dakaBtn_; }
  const std::shared_ptr<kit::Button>& searchbutton() const { return searchbutton_; }
  const std::shared_ptr<kit::ScrollView>& myScrollView() const { return myScrollView_; }

 private:
  void observeResults();
  void stopObserving();
  void showLocalTime();
  void startTimer();
  void stopTimer();
  void requestServerDate();
  void serverDateArrived();
  void tokenArrived();
  void dutyTimesArrived();
  void tokenStep(unsigned attempt);
  void clockInRequest(unsigned attempt);
  void clockInReplied(const kit::Value& reply);
  void clockInFailed();
  void attemptOver();
  void cancelBlockingRequests();
  void toast(int style, const std::optional<std::string>& text, int delay);
  void showHalo();
  // Runs the task on the main loop when the page is still there and the attempt current.
  static void onMainForAttempt(const std::weak_ptr<DaKaViewController>& weak, unsigned attempt,
                               std::function<void(DaKaViewController&)> task);

  std::shared_ptr<NetworkRequest> netRequest_;
  std::shared_ptr<kit::Timer> nsTimer_;
  std::shared_ptr<kit::AudioPlayer> player_;
  std::string requestIndexStr_;
  std::string token_;
  int tagInterger_ = 0;
  std::shared_ptr<kit::Button> searchbutton_;
  std::shared_ptr<AsynURLConnection> asynURLConnection2_, asynURLConnection1_;
  bool isInner_ = false;
  std::string currentDate_, serverDate_;
  std::shared_ptr<kit::Label> dataLabel_, timeLabel_, xingqiLabel_, shangBanTime_, xiaBanTimeL_;
  std::shared_ptr<kit::ScrollView> myScrollView_;
  std::shared_ptr<kit::Button> dakaBtn_;
  std::shared_ptr<kit::View> myView_;
  // Bumped by every cancel: a worker's report for an older attempt is dropped.
  std::shared_ptr<std::atomic<unsigned>> attempt_ = std::make_shared<std::atomic<unsigned>>(0);
  NetworkRequest::Results::Token dateObserver_ = 0, tokenObserver_ = 0, timeObserver_ = 0;
  bool observing_ = false;
  std::vector<kit::NotificationCenter::Token> appObservers_;
};
