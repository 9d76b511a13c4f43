#pragma once
// Sessions of use. A session starts at the library's start and when the
// application comes back to the foreground more than 30 minutes after it
// last resigned active. Each start trims the log tables, reports the
// previous session's length, counts the session, fetches the online
// configuration and sets the upload going by the report policy.
//
// Made by the library's start and kept by it for the process; the
// notification observers and the queued session starts hold the handler.
// enterForeground and terminate run on the main thread; session starts run
// on the high-priority global queue.
#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/Value.h"

class KLADataService;

class KLASessionHandler : public std::enable_shared_from_this<KLASessionHandler> {
 public:
  static constexpr std::int64_t kSessionGapMs = 1800000;
  static constexpr std::int64_t kMaxEventRows = 10000;
  static constexpr std::int64_t kMaxErrorRows = 100;
  // How often a batch start looks whether the interval loop has ended.
  static constexpr double kLoopStopPollSeconds = 3;

  // The store must outlive the handler (the process-wide one does).
  static std::shared_ptr<KLASessionHandler> initWithDataservice(KLADataService& dataService);
  ~KLASessionHandler();

  // Observes the application's will-enter-foreground and will-resign-active
  // notifications (the observers go with the handler).
  void registerForApplicationNotifications();

  void enterForeground();
  void terminate();
  // Queues a session start.
  void lanuchSession();
  // Reports the last stored begin and end, when both are set and in order.
  void sendSessionDuration();
  // The collector's online configuration, or nil. Blocks: background queues only.
  kit::Value updateOnlineConfig();

  std::int64_t beginTime() const { return beginTime_.load(); }
  void setBeginTime(std::int64_t time) { beginTime_.store(time); }
  std::int64_t endTime() const { return endTime_.load(); }
  void setEndTime(std::int64_t time) { endTime_.store(time); }

 private:
  explicit KLASessionHandler(KLADataService& dataService) : dataService_(dataService) {}
  void runSessionStart();
  // Takes the configuration's addresses and policy; false when nothing is
  // to be uploaded in this session.
  static bool applyOnlineConfig(const kit::Value& config);
  static void startUploadByPolicy();
  // Policy 1 after policy 2: the loop is asked to stop, then one batch pass.
  static void startBatchWhenLoopEnded();

  KLADataService& dataService_;
  std::atomic<std::int64_t> beginTime_{0};
  std::atomic<std::int64_t> endTime_{0};
  bool registered_ = false;
};
