#pragma once
// iBeacon ranging and compass headings as plain values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.h"

namespace kit {

// "E2C56DB5-DFFB-48D2-B060-D0F5A71096E0": upper case, 8-4-4-4-12 hexadecimal
// digits; nullopt when text is not a UUID in that form (any case).
std::optional<std::string> canonicalUUID(std::string_view text);

// A region of beacons sharing one proximity UUID (any major and minor).
struct BeaconRegion {
  std::string proximityUUID;  // canonical form
  std::string identifier;

  // Nullopt when uuid is not a UUID.
  static std::optional<BeaconRegion> make(std::string_view uuid, std::string identifier);
  bool operator==(const BeaconRegion&) const = default;
  bool operator<(const BeaconRegion& other) const {
    return identifier != other.identifier ? identifier < other.identifier : proximityUUID < other.proximityUUID;
  }
};

enum class Proximity { Unknown = 0, Immediate = 1, Near = 2, Far = 3 };

// One beacon of a ranging report.
struct Beacon {
  std::string proximityUUID;  // canonical form
  int major = 0;
  int minor = 0;
  int rssi = 0;           // dBm; 0 when the strength is not known
  double accuracy = -1;   // estimated metres; negative when not known
  Proximity proximity = Proximity::Unknown;
  bool operator==(const Beacon&) const = default;
};

// A compass reading.
struct Heading {
  double magneticHeading = 0;  // degrees from magnetic north, 0 to 359.9...
  double trueHeading = -1;     // negative when not known
  double headingAccuracy = 0;
  Date timestamp;
  bool operator==(const Heading&) const = default;
};

}  // namespace kit
