/*
 * Shifts a GPS position to the map service's system in two pure steps on MapCoordinate values. The
 * first works out an offset in metres and turns it into degrees; the second adds a small ripple in
 * polar form and a fixed shift.
 */
#include "sdk/CoordinateConversion.h"

#include <cmath>
#include <numbers>

namespace kit {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBdPi = kPi * 3000.0 / 180.0;
constexpr double kAxis = 6378245.0;               // Krasovsky 1940 semi-major axis
constexpr double kEccentricity2 = 0.00669342162296594323;

bool outsideChina(double lat, double lng) { return lng < 72.004 || lng > 137.8347 || lat < 0.8293 || lat > 55.8271; }

// Here x is degrees east of longitude 105 and y degrees north of latitude 35; the result is in
// metres. West of 105 x is negative, so fabs keeps the square root real.
double offsetLatitude(double x, double y) {
  double r = -100.0 + 2.0 * x + 3.0 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::fabs(x));
  r += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
  r += (20.0 * std::sin(y * kPi) + 40.0 * std::sin(y / 3.0 * kPi)) * 2.0 / 3.0;
  r += (160.0 * std::sin(y / 12.0 * kPi) + 320.0 * std::sin(y * kPi / 30.0)) * 2.0 / 3.0;
  return r;
}

double offsetLongitude(double x, double y) {
  double r = 300.0 + x + 2.0 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::fabs(x));
  r += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
  r += (20.0 * std::sin(x * kPi) + 40.0 * std::sin(x / 3.0 * kPi)) * 2.0 / 3.0;
  r += (150.0 * std::sin(x / 12.0 * kPi) + 300.0 * std::sin(x / 30.0 * kPi)) * 2.0 / 3.0;
  return r;
}

}  // namespace

MapCoordinate wgs84ToGcj02(MapCoordinate gps) {
  const double lat = gps.latitude, lng = gps.longitude;
  if (outsideChina(lat, lng)) return gps;
  double dLat = offsetLatitude(lng - 105.0, lat - 35.0);
  double dLng = offsetLongitude(lng - 105.0, lat - 35.0);
  const double radLat = lat / 180.0 * kPi;
  double magic = std::sin(radLat);
  magic = 1 - kEccentricity2 * magic * magic;
  const double sqrtMagic = std::sqrt(magic);
  // Metres become degrees by the ellipsoid's radius at this latitude. At latitude 35, longitude
  // 105 the offsets are -100 and 300 metres, giving about -0.00090 and 0.00329 degrees.
  dLat = (dLat * 180.0) / ((kAxis * (1 - kEccentricity2)) / (magic * sqrtMagic) * kPi);
  dLng = (dLng * 180.0) / (kAxis / sqrtMagic * std::cos(radLat) * kPi);
  return {lat + dLat, lng + dLng};
}

MapCoordinate gcj02ToBd09(MapCoordinate gcj) {
  const double x = gcj.longitude, y = gcj.latitude;
  // Longitude is x and latitude y, so the sine below gives latitude back. Input 0, 0 comes out as
  // latitude 0.006, longitude 0.0065.
  const double z = std::sqrt(x * x + y * y) + 0.00002 * std::sin(y * kBdPi);
  const double theta = std::atan2(y, x) + 0.000003 * std::cos(x * kBdPi);
  return {z * std::sin(theta) + 0.006, z * std::cos(theta) + 0.0065};
}

MapCoordinate convertGpsToMapService(MapCoordinate gps) { return gcj02ToBd09(wgs84ToGcj02(gps)); }

}  // namespace kit
