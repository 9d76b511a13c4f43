#pragma once
// The device and application facts that stamp every report, one instance
// for the process (created on first use, never released). The system facts
// are read once, at creation; the keys and the channel come with the
// library's start. Thread-safe: the getters return copies.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

class KLADeviceInfo {
 public:
  static KLADeviceInfo& getDevice();

  KLADeviceInfo(const KLADeviceInfo&) = delete;
  KLADeviceInfo& operator=(const KLADeviceInfo&) = delete;

  std::string RESOLUTION() const;
  std::string OS_VERSION() const;
  std::string DEVICE_TYPE() const;
  std::string UDID() const;
  std::optional<std::string> APP_KEY() const;
  std::optional<std::string> AccessKey() const;
  std::optional<std::string> CHANNEL_NAME() const;
  std::optional<std::string> APP_VERSION() const;
  std::string SDK_VERSION() const;
  std::int32_t CARRIER() const;

  // Only the first key given is kept, for the life of the process.
  void setAPP_KEY(const std::string& appKey);
  void setAccessKey(const std::string& accessKey);
  void setCHANNEL_NAME(const std::string& channelName);
  void setAPP_VERSION(const std::string& appVersion);

 private:
  KLADeviceInfo();

  mutable std::mutex mutex_;
  std::string resolution_;
  std::string osVersion_;
  std::string deviceType_;
  std::string udid_;
  std::optional<std::string> appKey_;
  std::optional<std::string> accessKey_;
  std::optional<std::string> channelName_;
  std::optional<std::string> appVersion_;
  std::string sdkVersion_;
  std::int32_t carrier_ = -1;
};
