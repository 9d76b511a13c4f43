#pragma once
// The phone this installation pretends to be: model, hardware identifier,
// system, screen, carrier and radio, and the network interface's hardware
// address (the device's locale and time zone are kit::Locale and
// kit::TimeZone). Defaults describe an iPhone 5s on iOS 9.3 with a
// 320 x 568 point screen at scale 2 (the setting KTLO_SCREEN, "375x667",
// gives another size); tests and the simulator change any fact with the
// setters, and reset() puts the defaults back. The screen size is also
// kit::Screen's: set it before the first window is made.
//
// The device identifier is made once per sandbox: 40 lower-case hexadecimal
// characters, random, kept in Library/DeviceIdentifier.plist, so it is stable
// across restarts and new for a fresh sandbox. It is written once, when made
// (one made during the launch is written once the first screen is up, or at
// a normal exit before that), and read from the file once per sandbox.
// Thread-safe; the getters return copies.
#include <mutex>
#include <optional>
#include <string>

namespace kit {

// Radio technologies as the phone names them (reachability tells 2G, 3G
// and 4G from these).
namespace radio {
inline constexpr const char* kGPRS = "CTRadioAccessTechnologyGPRS";
inline constexpr const char* kEdge = "CTRadioAccessTechnologyEdge";
inline constexpr const char* kWCDMA = "CTRadioAccessTechnologyWCDMA";
inline constexpr const char* kLTE = "CTRadioAccessTechnologyLTE";
}  // namespace radio

class DeviceProfile {
 public:
  static DeviceProfile& current();

  // Every fact back to its default; the interface address is read from the
  // host again and the device identifier from the sandbox.
  void reset();

  std::string model() const;          // "iPhone"
  std::string machine() const;        // hardware identifier, "iPhone6,2"
  std::string systemName() const;     // "iOS"
  std::string systemVersion() const;  // "9.3"
  // The kernel's OS build ("13E233"); nullopt when the system will not tell.
  std::optional<std::string> systemBuildVersion() const;
  double screenWidth() const;         // points, 320
  double screenHeight() const;        // points, 568
  double screenScale() const;         // 2
  // The carrier's name ("中国移动"); nullopt without a SIM.
  std::optional<std::string> carrierName() const;
  // One of the radio:: names (LTE by default); nullopt when none is known.
  std::optional<std::string> radioAccessTechnology() const;
  // "AA:BB:CC:DD:EE:FF" upper case: the host's first non-loopback interface
  // with a hardware address; nullopt when there is none.
  std::optional<std::string> macAddress() const;
  // See above. A file that cannot be read is set aside and a new identifier made.
  std::string deviceIdentifier() const;

  void setModel(std::string value);
  void setMachine(std::string value);
  void setSystemName(std::string value);
  void setSystemVersion(std::string value);
  void setSystemBuildVersion(std::optional<std::string> value);
  void setScreenSize(double width, double height);
  void setScreenScale(double scale);
  void setCarrierName(std::optional<std::string> value);
  void setRadioAccessTechnology(std::optional<std::string> value);
  void setMacAddress(std::optional<std::string> value);
  // Fixes the identifier for this process (nullopt returns to the stored one).
  void setDeviceIdentifier(std::optional<std::string> value);

 private:
  DeviceProfile();
  struct Facts {
    std::string model = "iPhone";
    std::string machine = "iPhone6,2";
    std::string systemName = "iOS";
    std::string systemVersion = "9.3";
    std::optional<std::string> systemBuildVersion = "13E233";
    double screenWidth = 320;
    double screenHeight = 568;
    double screenScale = 2;
    std::optional<std::string> carrierName = "中国移动";
    std::optional<std::string> radioAccessTechnology = radio::kLTE;
    std::optional<std::string> macAddress;
  };
  static std::optional<std::string> hostInterfaceAddress();
  static std::string loadOrMakeIdentifier(const std::string& file);

  mutable std::mutex mutex_;
  mutable Facts facts_;  // the interface address is filled in when first asked
  mutable bool macAddressRead_ = false;
  std::optional<std::string> identifierOverride_;
  mutable std::string identifierRoot_;  // the sandbox the cached identifier's file is in
  mutable std::string identifier_;
};

}  // namespace kit
