/*
 * Drives a session from notification to upload. Resigning active stores the begin and end times; a
 * return after a long enough gap queues a session start, which reports the stored pair, stamps a
 * new begin, fetches the configuration and acts on its policy. The two times are atomics because
 * the main thread and the queued start both use them. An unreachable network or a failed fetch
 * ends the start before startUploadByPolicy.
 */
#include "analytics/KLASessionHandler.h"

#include <algorithm>
#include <climits>

#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLADeviceInfo.h"
#include "analytics/KLANetworkService.h"
#include "analytics/KLAReport.h"
#include "analytics/KLAUtil.h"
#include "foundation/Dispatch.h"
#include "foundation/NotificationCenter.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

namespace {

constexpr const char* kSessionBeginKey = "KLA_session_begin";
constexpr const char* kSessionEndKey = "KLA_session_end";

// A key that was never stored gives 0, which sendSessionDuration takes as "not set".
std::int64_t storedTime(const char* key) {
  auto text = kit::UserDefaults::standardUserDefaults().stringForKey(key);
  return text ? kit::integerValue(*text) : 0;
}

std::string userName() { return kit::UserDefaults::standardUserDefaults().stringForKey("userName").value_or(""); }

// A missing value, or one that is neither number nor text, does not read as false, so a
// configuration without "isvalid" still lets uploads go on.
bool readsFalse(const kit::Value& value) {
  if (value.isNumber()) return !kit::boolOf(value);
  if (value.isString()) return !kit::boolValue(value.asString());
  return false;
}

}  // namespace

std::shared_ptr<KLASessionHandler> KLASessionHandler::initWithDataservice(KLADataService& dataService) {
  // The shared_ptr is required: registration and lanuchSession take references from it. The
  // constructor is private, so std::make_shared cannot be used here.
  return std::shared_ptr<KLASessionHandler>(new KLASessionHandler(dataService));
}

KLASessionHandler::~KLASessionHandler() {
  if (registered_) kit::NotificationCenter::defaultCenter().removeObserver(this);
}

void KLASessionHandler::registerForApplicationNotifications() {
  if (registered_) return;
  registered_ = true;
  auto& center = kit::NotificationCenter::defaultCenter();
  // The observers capture a weak reference, so registering does not keep the handler alive, and a
  // notification that finds it gone does nothing.
  std::weak_ptr<KLASessionHandler> weak = weak_from_this();
  center.addObserver(this, kit::notifications::kApplicationWillEnterForeground, [weak](const kit::Notification&) {
    if (auto self = weak.lock()) self->enterForeground();
  });
  center.addObserver(this, kit::notifications::kApplicationWillResignActive, [weak](const kit::Notification&) {
    if (auto self = weak.lock()) self->terminate();
  });
}

void KLASessionHandler::enterForeground() {
  // A gap of exactly 1800000 ms continues the old session; 1800001 ms starts a new one. After a
  // shorter absence the begin time stays, and the next terminate only moves the end.
  if (KLAUtil::getTimeStamp() - endTime() > kSessionGapMs) lanuchSession();
}

void KLASessionHandler::terminate() {
  setEndTime(KLAUtil::getTimeStamp());
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // Stored as text under keys that sendSessionDuration reads back, so the length can be reported
  // even after the process has ended.
  defaults.setObject_forKey(kit::Value(std::to_string(beginTime())), kSessionBeginKey);
  defaults.setObject_forKey(kit::Value(std::to_string(endTime())), kSessionEndKey);
}

void KLASessionHandler::lanuchSession() {
  // The queued block owns a reference, so the handler lives until the session start has run.
  auto self = shared_from_this();
  kit::DispatchQueue::global(kit::DispatchQueue::Priority::High).async([self] { self->runSessionStart(); });
}

void KLASessionHandler::runSessionStart() {
  dataService_.clearData_over(KLAConstants::kEventTable, kMaxEventRows);
  dataService_.clearData_over(KLAConstants::kErrorTable, kMaxErrorRows);
  sendSessionDuration();
  setBeginTime(KLAUtil::getTimeStamp());
  // Counted ahead of the network check, so sessions begun offline count too.
  KLAUtil::setSessionTimes(KLAUtil::getSessionTimes() + 1);
  KLADeviceInfo::getDevice();
  if (!KLANetworkService::isNetWorkReachability()) return;
  if (!applyOnlineConfig(updateOnlineConfig())) return;
  startUploadByPolicy();
}

void KLASessionHandler::sendSessionDuration() {
  const std::int64_t begin = storedTime(kSessionBeginKey);
  const std::int64_t end = storedTime(kSessionEndKey);
  // Also skips a begin of 0, which terminate stores when no session start has stamped one yet.
  if (begin == 0 || end == 0 || begin >= end) return;
  // The values go in as they are: the collector reads this form unencoded.
  std::string body = kit::format("appkey=%@&starttime=%lld&stoptime=%lld&e=%@",
                                 {kit::Value(KLADeviceInfo::getDevice().APP_KEY()), static_cast<long long>(begin),
                                  static_cast<long long>(end), userName()});
  KLAReport::startRealtimeReport_withMessage(KLAConstants::defaultUrl(KLAConstants::kSessionPath), body);
}

kit::Value KLASessionHandler::updateOnlineConfig() {
  auto& device = KLADeviceInfo::getDevice();
  std::string body = kit::format("{\"appkey\":\"%@\",\"accesskey\":\"%@\"}",
                                 {kit::Value(device.APP_KEY()), kit::Value(device.AccessKey())});
  auto reply = KLANetworkService::dataWithPostRequestTo_withJsonBody(
      KLAConstants::defaultUrl(KLAConstants::kConfigurationPath), body);
  // The nil value makes applyOnlineConfig return false, so this session start sets no upload
  // going.
  if (!reply) return kit::Value();
  return KLAUtil::parseJsonToDict(*reply);
}

bool KLASessionHandler::applyOnlineConfig(const kit::Value& config) {
  if (!config.isDictionary()) return false;
  // An address that is missing or not a text puts the default back.
  const kit::Value& normal = config["normalLogReceiveUrl"];
  // Both addresses are taken before "isvalid" is checked, so a configuration that forbids
  // uploading still changes them.
  KLAConstants::setMessageUrl(normal.isString() ? normal.asString() : std::string());
  const kit::Value& error = config["errorLogReceiveUrl"];
  KLAConstants::setErrorMessageUrl(error.isString() ? error.asString() : std::string());
  if (readsFalse(config["isvalid"])) return false;

  const kit::Value& sendlog = config["sendlog"];
  // Without a "sendlog" dictionary the report policy and interval stay as they were.
  if (sendlog.isDictionary()) {
    const std::int64_t time = kit::integerOf(sendlog["time"]);
    if (time > 0 && sendlog["send"].isString() && sendlog["send"].asString() == "timesend") {
      KLAConstants::setReportPolicy(KLAReportPolicyInterval);
      // A reply's "time" is counted in tens of seconds.
      const std::int64_t tens = std::min<std::int64_t>(time, INT32_MAX / 10);
      // A "time" of 3 becomes 30 seconds. The cap of 214748364 tens gives 2147483640, which still
      // fits in 32 bits.
      KLAConstants::setSendTimeInterval(static_cast<std::int32_t>(tens * 10));
    } else {
      KLAConstants::setReportPolicy(KLAReportPolicyBatch);
    }
  }
  return true;
}

void KLASessionHandler::startUploadByPolicy() {
  switch (KLAConstants::reportPolicy()) {
    case KLAReportPolicyInterval:
      // The 0 makes the loop take the send interval from KLAConstants, where applyOnlineConfig
      // puts it.
      KLAReport::startIntervalReport(0);
      break;
    case KLAReportPolicyBatch:
      // The loop sees this flag only at its next pass, where it clears both flags and ends; that
      // can take a whole interval.
      if (KLAConstants::isIntervalThreadRunning()) KLAConstants::setShouldThreadStop(true);
      startBatchWhenLoopEnded();
      break;
    default:
      break;
  }
}

void KLASessionHandler::startBatchWhenLoopEnded() {
  // Starting the batch only after the loop has ended keeps the two from working through the tables
  // side by side.
  if (!KLAConstants::isIntervalThreadRunning()) {
    KLAReport::startBatchReport();
    return;
  }
  // Waits on the clock rather than a blocked thread, so the loop can end.
  kit::DispatchQueue::global(kit::DispatchQueue::Priority::High).asyncAfter(kLoopStopPollSeconds, [] {
    startBatchWhenLoopEnded();
  });
}
