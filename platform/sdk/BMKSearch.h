#pragma once
// The map SDK's searches, standing in for the vendor's library: reverse
// geocoding of a point and a nearby keyword search, answered from the demo
// gazetteer (MapGazetteer). Answers arrive later on the main run loop, and
// only to a delegate that is still set then (delegates are held weakly), so
// a screen that cleared its delegate hears nothing more.
//
// The vendor's side, for tests and the simulator: the next answers can be
// scripted (a result and an error code) and the next search start refused.
// Main thread only.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Location.h"

namespace kit {

// Error codes of the answers.
enum BMKSearchErrorCode { BMK_SEARCH_NO_ERROR = 0, BMK_SEARCH_RESULT_NOT_FOUND = 2 };

struct BMKPoiInfo {
  std::string name;
  std::string address;
  LocationCoordinate2D pt;  // map service coordinates
};

struct BMKReverseGeoCodeOption {
  LocationCoordinate2D reverseGeoPoint;
};
struct BMKReverseGeoCodeResult {
  std::string address;
  LocationCoordinate2D location;
  std::vector<BMKPoiInfo> poiList;
};

struct BMKNearbySearchOption {
  LocationCoordinate2D location;
  int radius = 0;  // metres
  std::string keyword;
  int pageIndex = 0;
  int pageCapacity = 10;
};
struct BMKPoiResult {
  int totalPoiNum = 0;
  std::vector<BMKPoiInfo> poiInfoList;
};

class BMKGeoCodeSearch;
class BMKPoiSearch;

class BMKGeoCodeSearchDelegate {
 public:
  virtual ~BMKGeoCodeSearchDelegate() = default;
  virtual void onGetReverseGeoCodeResult_result_errorCode(BMKGeoCodeSearch& searcher,
                                                          const BMKReverseGeoCodeResult& result, int error) {}
};

class BMKPoiSearchDelegate {
 public:
  virtual ~BMKPoiSearchDelegate() = default;
  virtual void onGetPoiResult_result_errorCode(BMKPoiSearch& searcher, const BMKPoiResult& result, int error) {}
};

struct BMKScriptedReverseGeoCode {
  BMKReverseGeoCodeResult result;
  int error = BMK_SEARCH_NO_ERROR;
};
struct BMKScriptedPoiResult {
  BMKPoiResult result;
  int error = BMK_SEARCH_NO_ERROR;
};

class BMKGeoCodeSearch : public std::enable_shared_from_this<BMKGeoCodeSearch> {
 public:
  // The address of the nearest place within this distance is the point's.
  static constexpr double kAddressMetres = 3000;

  const std::weak_ptr<BMKGeoCodeSearchDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<BMKGeoCodeSearchDelegate> delegate) { delegate_ = std::move(delegate); }
  bool hasDelegate() const { return !delegate_.expired(); }
  // Whether the search was started; its answer follows on the main loop.
  bool reverseGeoCode(const BMKReverseGeoCodeOption& option);

  // ---- the vendor's side
  static void scriptNextReverseGeoCode(BMKScriptedReverseGeoCode answer);
  static void refuseNextReverseGeoCode();
  // Every option asked, in order.
  static const std::vector<BMKReverseGeoCodeOption>& asked();
  static void resetVendor();

 private:
  std::weak_ptr<BMKGeoCodeSearchDelegate> delegate_;
};

class BMKPoiSearch : public std::enable_shared_from_this<BMKPoiSearch> {
 public:
  const std::weak_ptr<BMKPoiSearchDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<BMKPoiSearchDelegate> delegate) { delegate_ = std::move(delegate); }
  bool poiSearchNearBy(const BMKNearbySearchOption& option);

  // ---- the vendor's side
  static void scriptNextPoiSearch(BMKScriptedPoiResult answer);
  static void refuseNextPoiSearch();
  static const std::vector<BMKNearbySearchOption>& asked();
  static void resetVendor();

 private:
  std::weak_ptr<BMKPoiSearchDelegate> delegate_;
};

}  // namespace kit
