#include "shell/UIDeviceZuAdditions.h"

#include <array>
#include <iostream>

#include "core/NSStringZuAdditions.h"
#include "foundation/Bundle.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"

namespace {

// The six bytes of "aa:bb:cc:dd:ee:ff" (either case); nullopt for anything else.
std::optional<std::array<int, 6>> parseAddress(const std::string& text) {
  std::array<int, 6> bytes{};
  if (text.size() != 17) return std::nullopt;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::size_t at = i * 3;
    if (i < 5 && text[at + 2] != ':') return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      const char c = text[at + k];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return std::nullopt;
      value = value * 16 + digit;
    }
    bytes[i] = value;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> UIDeviceZuAdditions::macaddress() {
  const auto address = kit::DeviceProfile::current().macAddress();
  if (!address) {
    std::cout << "Error: if_nametoindex error\n" << std::flush;
    return std::nullopt;
  }
  const auto bytes = parseAddress(*address);
  if (!bytes) {
    std::cout << "Error: sysctl, take 2" << std::flush;
    return std::nullopt;
  }
  const auto& b = *bytes;
  return kit::format("%02X:%02X:%02X:%02X:%02X:%02X", {b[0], b[1], b[2], b[3], b[4], b[5]});
}

std::optional<std::string> UIDeviceZuAdditions::uniqueDeviceIdentifier() {
  const auto address = macaddress();
  if (!address) return std::nullopt;
  return NSStringZuAdditions::stringFromMD5(*address + kit::Bundle::mainBundle().bundleIdentifier());
}

std::optional<std::string> UIDeviceZuAdditions::uniqueGlobalDeviceIdentifier() {
  const auto address = macaddress();
  if (!address) return std::nullopt;
  return NSStringZuAdditions::stringFromMD5(*address);
}
