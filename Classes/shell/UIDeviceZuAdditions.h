#pragma once
// The device's network hardware address and the identifiers formed from it.
//
// The address is the device profile's interface address
// (kit::DeviceProfile::macAddress): by default the host's first non-loopback
// interface with a hardware address, since a Linux host has no "en0"; tests
// and the simulator set it. Stateless; any thread.
#include <optional>
#include <string>

class UIDeviceZuAdditions {
 public:
  // Six upper-case two-digit hexadecimal bytes joined by ":"; nil, with one
  // line on standard output, when there is no such interface or its address
  // cannot be read.
  static std::optional<std::string> macaddress();
  // The MD5 text of the address followed directly by the bundle identifier;
  // nil without an address.
  static std::optional<std::string> uniqueDeviceIdentifier();
  // The MD5 text of the address alone; nil without an address.
  static std::optional<std::string> uniqueGlobalDeviceIdentifier();
};
