#pragma once
// The analytics library's process-wide settings. Every getter and setter is
// safe from any thread: the upload loop, the session start and the main
// thread share them.
#include <cstdint>
#include <string>

// Report policies: a batch pass at each session start, or a loop that sends
// one chunk of each table every send interval.
enum KLAReportPolicy : std::int32_t {
  KLAReportPolicyBatch = 1,
  KLAReportPolicyInterval = 2,
};

class KLAConstants {
 public:
  // The tables of the log store.
  static constexpr const char* kEventTable = "KLALOG";
  static constexpr const char* kErrorTable = "KLAERRORLOG";
  // Collector paths, appended to the collector address.
  static constexpr const char* kMessagePath = "kaalog/receiveMobileAppLog";
  static constexpr const char* kErrorMessagePath = "kaalog/receiveExceptionLog";
  static constexpr const char* kSessionPath = "kaadata/RealTimeTimeLength";
  static constexpr const char* kConfigurationPath = "kaasdkservice/sdkdata/boot/configuration";
  // Build settings.
  static constexpr const char* kCollectorSetting = "AnalyticsCollectorBase";
  static constexpr const char* kAppKeySetting = "AnalyticsAppKey";
  static constexpr const char* kAccessKeySetting = "AnalyticsAccessKey";
  static constexpr const char* kNetworkHostSetting = "AnalyticsNetworkHost";

  // The collector address of the build followed by the path.
  static std::string defaultUrl(const std::string& path);

  // The stored URL, or the default one when none (or "") is stored.
  static std::string getMessageUrl();
  static void setMessageUrl(const std::string& url);
  static std::string getErrorMessageUrl();
  static void setErrorMessageUrl(const std::string& url);

  // The data folder's name under the sandbox's Library folder.
  static std::string getDataFilePath();
  static void setDataFilePath(const std::string& path);

  // Seconds.
  static std::int32_t sendTimeInterval();
  static void setSendTimeInterval(std::int32_t seconds);
  static bool crashReportEnabled();
  static void setCrashReportEnabled(bool enabled);
  static std::int32_t reportPolicy();
  static void setReportPolicy(std::int32_t policy);

  static bool isIntervalThreadRunning();
  static void setIntervalThreadRuning(bool running);
  // Turns the running flag on when it is off; false when it was on already.
  static bool claimIntervalThread();
  static bool shouldThreadStop();
  static void setShouldThreadStop(bool stop);
};
