/*
 * Holds the analytics settings in memory for the life of the process, starting from built-in
 * defaults. Texts share one mutex, while numbers and flags are separate atomics, so reading two of
 * them gives no common snapshot. An empty stored URL means the address is built from the build
 * setting at each read. The running flag doubles as the claim that keeps the upload loop single.
 */
#include "analytics/KLAConstants.h"

#include <atomic>
#include <mutex>

#include "foundation/BuildSettings.h"
#include "foundation/TestResets.h"

namespace {

// The texts, under one lock. Never destroyed: the upload loop may still
// read them while the process exits.
struct Texts {
  std::mutex mutex;
  std::string messageUrl;
  std::string errorMessageUrl;
  std::string dataFilePath = "Application Support";
};

Texts& texts() {
  // Made on first use, so it can be called during static initialisation of other files too.
  static Texts* held = new Texts;
  return *held;
}

std::atomic<std::int32_t> gSendTimeInterval{30};
std::atomic<bool> gCrashReportEnabled{true};
std::atomic<std::int32_t> gReportPolicy{KLAReportPolicyInterval};
std::atomic<bool> gIntervalThreadRunning{false};
std::atomic<bool> gShouldThreadStop{false};

// Between two tests of one process: the settings a new process starts with,
// and no upload loop taken to be running (the workers are stopped by then).
const kit::ResetForTesting kForgottenBetweenTests([] {
  {
    // The block ends the lock before the atomics are reset, as they do not need it.
    std::lock_guard lock(texts().mutex);
    texts().messageUrl.clear();
    texts().errorMessageUrl.clear();
    texts().dataFilePath = "Application Support";
  }
  gSendTimeInterval = 30;
  gCrashReportEnabled = true;
  gReportPolicy = KLAReportPolicyInterval;
  gIntervalThreadRunning = false;
  gShouldThreadStop = false;
});

// Called with the texts lock held; defaultUrl does not take that lock, so there is no deadlock.
std::string storedOrDefault(const std::string& stored, const char* path) {
  return stored.empty() ? KLAConstants::defaultUrl(path) : stored;
}

}  // namespace

std::string KLAConstants::defaultUrl(const std::string& path) {
  std::string base = kit::BuildSettings::get(kCollectorSetting);
  // Exactly one slash joins the two: "host" and "host/" both give
  // "host/kaalog/receiveMobileAppLog". An empty setting yields the bare path.
  if (!base.empty() && base.back() != '/') base += '/';
  return base + path;
}

std::string KLAConstants::getMessageUrl() {
  std::lock_guard lock(texts().mutex);
  return storedOrDefault(texts().messageUrl, kMessagePath);
}

void KLAConstants::setMessageUrl(const std::string& url) {
  std::lock_guard lock(texts().mutex);
  texts().messageUrl = url;
}

std::string KLAConstants::getErrorMessageUrl() {
  std::lock_guard lock(texts().mutex);
  return storedOrDefault(texts().errorMessageUrl, kErrorMessagePath);
}

void KLAConstants::setErrorMessageUrl(const std::string& url) {
  std::lock_guard lock(texts().mutex);
  texts().errorMessageUrl = url;
}

std::string KLAConstants::getDataFilePath() {
  std::lock_guard lock(texts().mutex);
  // Returns a copy made under the lock, so a later setter cannot change the text in the caller's
  // hands.
  return texts().dataFilePath;
}

void KLAConstants::setDataFilePath(const std::string& path) {
  std::lock_guard lock(texts().mutex);
  texts().dataFilePath = path;
}

std::int32_t KLAConstants::sendTimeInterval() { return gSendTimeInterval.load(); }
void KLAConstants::setSendTimeInterval(std::int32_t seconds) { gSendTimeInterval.store(seconds); }
bool KLAConstants::crashReportEnabled() { return gCrashReportEnabled.load(); }
void KLAConstants::setCrashReportEnabled(bool enabled) { gCrashReportEnabled.store(enabled); }
std::int32_t KLAConstants::reportPolicy() { return gReportPolicy.load(); }
void KLAConstants::setReportPolicy(std::int32_t policy) { gReportPolicy.store(policy); }

bool KLAConstants::isIntervalThreadRunning() { return gIntervalThreadRunning.load(); }
void KLAConstants::setIntervalThreadRuning(bool running) { gIntervalThreadRunning.store(running); }
bool KLAConstants::claimIntervalThread() {
  bool expected = false;
  // Test and set are one atomic step: of two threads claiming at once, one gets true and the other
  // false. A separate read and store would let both start a loop. The claim lasts until
  // setIntervalThreadRuning(false).
  return gIntervalThreadRunning.compare_exchange_strong(expected, true);
}
bool KLAConstants::shouldThreadStop() { return gShouldThreadStop.load(); }
void KLAConstants::setShouldThreadStop(bool stop) { gShouldThreadStop.store(stop); }
