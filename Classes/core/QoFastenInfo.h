#pragma once
// The device and client facts the mobile-banking addresses carry, read from
// the device profile and the information list. No state; any thread.
#include <string>

class QoFastenInfo {
 public:
  // Always "": the service is not told a device identifier.
  static std::string getDeviceId();
  static std::string getSystemName();     // "iOS"
  static std::string getSystemVersion();  // "9.3"
  static std::string getModel();          // "iPhone"
  // The profile keeps one model text; the localised one reads the same.
  static std::string getLocalizedModel();
  // The profile has no name the user gave the device; this answers its model.
  static std::string getMobileName();
  // "CFBundleVersion" of the information list ("" when absent).
  static std::string getClientVersion();
  static void printInfo() {}
  // The system version read as a float, times ten, cut toward zero
  // ("8.4" gives 84, "9.3.2" gives 93).
  static int getOSVersionNumber();
};
