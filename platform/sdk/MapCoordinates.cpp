/*
 * Converts LocationCoordinate2D positions for the map and measures the distances the gazetteer
 * ranks places by. The conversion chains two shifts, and the second expects the output of the
 * first. The formulas and constants match those in CoordinateConversion.cpp, so a change to one
 * must be made in the other to keep their results equal.
 */
#include "sdk/MapCoordinates.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979324;
constexpr double kAxis = 6378245.0;                 // the offset's ellipsoid
constexpr double kEccentricity = 0.00669342162296594323;
constexpr double kXPi = kPi * 3000.0 / 180.0;

// A plain box in degrees whose edges count as inside. Latitude 48.85, longitude 2.35 lies west of
// 72.004, so it gets no national offset.
bool outsideChina(const LocationCoordinate2D& p) {
  return p.longitude < 72.004 || p.longitude > 137.8347 || p.latitude < 0.8293 || p.latitude > 55.8271;
}

double shiftLatitude(double x, double y) {
  double d = -100.0 + 2.0 * x + 3.0 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::fabs(x));
  d += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
  d += (20.0 * std::sin(y * kPi) + 40.0 * std::sin(y / 3.0 * kPi)) * 2.0 / 3.0;
  d += (160.0 * std::sin(y / 12.0 * kPi) + 320.0 * std::sin(y * kPi / 30.0)) * 2.0 / 3.0;
  return d;
}

// Gives metres eastwards, from the same x and y as shiftLatitude: degrees from longitude 105 and
// latitude 35.
double shiftLongitude(double x, double y) {
  double d = 300.0 + x + 2.0 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::fabs(x));
  d += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
  d += (20.0 * std::sin(x * kPi) + 40.0 * std::sin(x / 3.0 * kPi)) * 2.0 / 3.0;
  d += (150.0 * std::sin(x / 12.0 * kPi) + 300.0 * std::sin(x / 30.0 * kPi)) * 2.0 / 3.0;
  return d;
}

}  // namespace

LocationCoordinate2D wgs84ToGcj02(const LocationCoordinate2D& wgs) {
  if (outsideChina(wgs)) return wgs;
  double dLat = shiftLatitude(wgs.longitude - 105.0, wgs.latitude - 35.0);
  double dLng = shiftLongitude(wgs.longitude - 105.0, wgs.latitude - 35.0);
  const double radLat = wgs.latitude / 180.0 * kPi;
  double magic = std::sin(radLat);
  magic = 1 - kEccentricity * magic * magic;
  const double sqrtMagic = std::sqrt(magic);
  dLat = (dLat * 180.0) / ((kAxis * (1 - kEccentricity)) / (magic * sqrtMagic) * kPi);
  // A degree of longitude shrinks with the cosine of the latitude, so the same metres make more
  // degrees further north. The box test above keeps the cosine well away from zero.
  dLng = (dLng * 180.0) / (kAxis / sqrtMagic * std::cos(radLat) * kPi);
  return {wgs.latitude + dLat, wgs.longitude + dLng};
}

LocationCoordinate2D gcj02ToBd09(const LocationCoordinate2D& gcj) {
  const double x = gcj.longitude, y = gcj.latitude;
  const double z = std::sqrt(x * x + y * y) + 0.00002 * std::sin(y * kXPi);
  const double theta = std::atan2(y, x) + 0.000003 * std::cos(x * kXPi);
  return {z * std::sin(theta) + 0.006, z * std::cos(theta) + 0.0065};
}

LocationCoordinate2D convertGpsToMapService(const LocationCoordinate2D& gps) { return gcj02ToBd09(wgs84ToGcj02(gps)); }

// One degree of latitude comes to about 111,195 metres. The squared sines also handle the date
// line: longitudes 179.9 and -179.9 count as 0.2 degrees apart.
double distanceInMetres(const LocationCoordinate2D& a, const LocationCoordinate2D& b) {
  constexpr double kRadius = 6371000.0;
  const double rad = kPi / 180.0;
  const double dLat = (b.latitude - a.latitude) * rad, dLng = (b.longitude - a.longitude) * rad;
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(a.latitude * rad) * std::cos(b.latitude * rad) * std::sin(dLng / 2) * std::sin(dLng / 2);
  // Rounding can lift the root just above 1 for opposite points, where asin would give NaN; min
  // prevents that.
  return 2 * kRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace kit
