// The map SDK's conversion of GPS positions, against coordinate pairs
// published with the conversion formulas (Beijing, 116.404 E 39.915 N).
#include "sdk/MapCoordinates.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
  const char* step;
  kit::LocationCoordinate2D (*convert)(const kit::LocationCoordinate2D&);
  kit::LocationCoordinate2D from, to;
};

TEST(MapCoordinates, PublishedPairs) {
  const Pair pairs[] = {
      {"WGS-84 to GCJ-02", kit::wgs84ToGcj02, {39.915, 116.404}, {39.91640428150164, 116.41024449916938}},
      {"GCJ-02 to BD-09", kit::gcj02ToBd09, {39.915, 116.404}, {39.92133699351021, 116.41036949371029}},
      // Outside China there is no national offset.
      {"WGS-84 to GCJ-02 in London", kit::wgs84ToGcj02, {51.5007, -0.1246}, {51.5007, -0.1246}},
  };
  for (const auto& p : pairs) {
    const auto got = p.convert(p.from);
    EXPECT_NEAR(got.latitude, p.to.latitude, 1e-9) << p.step;
    EXPECT_NEAR(got.longitude, p.to.longitude, 1e-9) << p.step;
  }
}

}  // namespace
