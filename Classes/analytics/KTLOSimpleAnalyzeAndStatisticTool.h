#pragma once
// Facts about the application and the device for the application's own
// screens: the version strings, the hardware model identifier, its
// marketing name and whether the model has Touch ID. Stateless; callable
// from any thread.
#include <optional>
#include <string>

class KTLOSimpleAnalyzeAndStatisticTool {
 public:
  // "CFBundleShortVersionString" of the main bundle; nullopt when absent.
  static std::optional<std::string> getNowAppVersions();
  // "CFBundleVersion".
  static std::optional<std::string> getNowAppVersionsOfBuild();
  // The hardware model identifier, "iPhone7,2".
  static std::string getDeviceVersion();
  // The model's marketing name; the identifier itself when it is not known.
  static std::string getPlatformString();
  // An iPhone 5s, 6 or 6 Plus on system 8 or later.
  static bool checkPhoneTypeIsHaveTouchID();
  // 0 for a 480-point-high screen, else 1.
  static int getPhoneType();
};
