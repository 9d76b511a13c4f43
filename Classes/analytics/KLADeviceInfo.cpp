/*
 * Builds the single set of device facts and guards its fields with one mutex. Creation reads the
 * system facts through KLAUtil and the application version through the statistics tool, while the
 * setters fill in what the application supplies later. getDevice() keeps the current object behind
 * an atomic pointer, so that a reset can swap in a fresh one without destroying the old.
 */
#include "analytics/KLADeviceInfo.h"

#include <atomic>
#include <vector>

#include "analytics/KLAUtil.h"
#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "foundation/TestResets.h"

KLADeviceInfo& KLADeviceInfo::getDevice() {
  // Set between two tests of one process: the next use reads the facts
  // again (the next test's device). Earlier ones are kept for what holds them.
  static std::atomic<bool> forgotten{false};
  // This initialiser runs once per process, so the reset is registered a single time however often
  // getDevice() is called.
  static std::atomic<KLADeviceInfo*> device = [] {
    kit::addResetForTesting([] { forgotten = true; });
    return new KLADeviceInfo;  // lives for the process
  }();
  // exchange() hands the true flag to one caller only, so a reset leads to one replacement even
  // when several threads arrive together.
  if (forgotten.exchange(false)) {
    static auto* earlier = new std::vector<KLADeviceInfo*>;
    earlier->push_back(device.exchange(new KLADeviceInfo));
  }
  return *device.load();
}

// The app key, access key and channel stay empty here until their setters run.
KLADeviceInfo::KLADeviceInfo()
    : resolution_(KLAUtil::getScreenResolution()),
      osVersion_(KLAUtil::getOSVersion()),
      deviceType_(KLAUtil::getDeviceType()),
      udid_(KLAUtil::getUDID()),
      appVersion_(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions()),
      sdkVersion_(KLAUtil::getSdkVersion()),
      carrier_(KLAUtil::getCarrier()) {}

std::string KLADeviceInfo::RESOLUTION() const {
  std::lock_guard lock(mutex_);
  return resolution_;
}
std::string KLADeviceInfo::OS_VERSION() const {
  std::lock_guard lock(mutex_);
  return osVersion_;
}
std::string KLADeviceInfo::DEVICE_TYPE() const {
  std::lock_guard lock(mutex_);
  return deviceType_;
}
std::string KLADeviceInfo::UDID() const {
  std::lock_guard lock(mutex_);
  return udid_;
}
std::optional<std::string> KLADeviceInfo::APP_KEY() const {
  std::lock_guard lock(mutex_);
  return appKey_;
}
std::optional<std::string> KLADeviceInfo::AccessKey() const {
  std::lock_guard lock(mutex_);
  return accessKey_;
}
std::optional<std::string> KLADeviceInfo::CHANNEL_NAME() const {
  std::lock_guard lock(mutex_);
  return channelName_;
}
std::optional<std::string> KLADeviceInfo::APP_VERSION() const {
  std::lock_guard lock(mutex_);
  return appVersion_;
}
std::string KLADeviceInfo::SDK_VERSION() const {
  std::lock_guard lock(mutex_);
  return sdkVersion_;
}
std::int32_t KLADeviceInfo::CARRIER() const {
  std::lock_guard lock(mutex_);
  return carrier_;
}

void KLADeviceInfo::setAPP_KEY(const std::string& appKey) {
  std::lock_guard lock(mutex_);
  // The test is for presence, not content: after "k1" a later "k2" changes nothing, and even an
  // empty first key would hold the place.
  if (!appKey_) appKey_ = appKey;
}
void KLADeviceInfo::setAccessKey(const std::string& accessKey) {
  std::lock_guard lock(mutex_);
  accessKey_ = accessKey;
}
void KLADeviceInfo::setCHANNEL_NAME(const std::string& channelName) {
  std::lock_guard lock(mutex_);
  channelName_ = channelName;
}
void KLADeviceInfo::setAPP_VERSION(const std::string& appVersion) {
  std::lock_guard lock(mutex_);
  // Replaces the version read at creation.
  appVersion_ = appVersion;
}
