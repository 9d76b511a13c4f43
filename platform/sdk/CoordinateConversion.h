#pragma once
// The map SDK's coordinate conversion: a GPS position (WGS-84) to the map
// service's coordinate system (BD-09), by the published conversion: WGS-84
// to the national GCJ-02 offset, then GCJ-02 to BD-09. Positions outside
// China carry no GCJ-02 offset; the BD-09 step applies everywhere.
namespace kit {

struct MapCoordinate {
  double latitude = 0;
  double longitude = 0;
};

// The whole conversion, as the map SDK gives it to callers.
MapCoordinate convertGpsToMapService(MapCoordinate gps);

// Its two steps, on their own.
MapCoordinate wgs84ToGcj02(MapCoordinate gps);
MapCoordinate gcj02ToBd09(MapCoordinate gcj);

}  // namespace kit
