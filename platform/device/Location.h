#pragma once
// A position fix and the failure of a location service, as plain values.
#include <string>

#include "foundation/Date.h"

namespace kit {

struct LocationCoordinate2D {
  double latitude = 0;   // degrees, WGS-84
  double longitude = 0;  // degrees, WGS-84
  bool operator==(const LocationCoordinate2D&) const = default;
};

// The phone's accuracy constants (metres; the negative ones are requests
// for the best the hardware gives).
inline constexpr double kLocationAccuracyBestForNavigation = -2;
inline constexpr double kLocationAccuracyBest = -1;
inline constexpr double kLocationAccuracyNearestTenMeters = 10;
inline constexpr double kLocationAccuracyHundredMeters = 100;
inline constexpr double kLocationAccuracyKilometer = 1000;
inline constexpr double kLocationAccuracyThreeKilometers = 3000;
// "Report every move."
inline constexpr double kDistanceFilterNone = -1;

struct Location {
  LocationCoordinate2D coordinate;
  // Radius of uncertainty in metres; negative means the fix is invalid.
  double horizontalAccuracy = 0;
  Date timestamp;  // when the fix was taken, on kit::Clock

  // A fix taken now.
  static Location at(double latitude, double longitude, double horizontalAccuracy) {
    return Location{{latitude, longitude}, horizontalAccuracy, Date::now()};
  }
  bool operator==(const Location&) const = default;
};

// Why no fix came. Codes are the phone's.
struct LocationError {
  enum class Code {
    LocationUnknown = 0,  // no fix for now; the service keeps trying
    Denied = 1,           // the user refused, or location services are off
    Network = 2,
    HeadingFailure = 3,
  };

  Code code = Code::LocationUnknown;
  std::string text;

  bool operator==(const LocationError&) const = default;
};

}  // namespace kit
