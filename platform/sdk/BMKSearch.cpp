/*
 * Starts searches and delivers their answers through one process-wide record that the searcher
 * objects share. A start logs its option, gives way to a pending refusal, then takes the oldest
 * scripted answer or works one out from the gazetteer. The answer is posted to the main run loop,
 * so the caller gets the return value first.
 */
#include "sdk/BMKSearch.h"

#include <algorithm>
#include <cstdint>

#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "sdk/MapGazetteer.h"

namespace kit {

namespace {

// The geo and poi halves are independent; a queued script goes to whichever searcher of its kind
// starts next.
struct Vendor {
  std::deque<BMKScriptedReverseGeoCode> geoScripts;
  int geoRefusals = 0;
  std::vector<BMKReverseGeoCodeOption> geoAsked;
  std::deque<BMKScriptedPoiResult> poiScripts;
  int poiRefusals = 0;
  std::vector<BMKNearbySearchOption> poiAsked;
};

Vendor& vendor() {
  static Vendor v;
  return v;
}

// Between two tests of one process: no scripted answer and nothing asked, as in a new process.
const ResetForTesting kForgottenBetweenTests([] { vendor() = Vendor(); });

BMKPoiInfo infoOf(const MapPlace& place) { return {place.name, place.address, place.pt}; }

// The address reaches out 3000 metres but the list only 1500, so a point 2000 metres from the sole
// place gets its address, an empty poiList and no error.
BMKScriptedReverseGeoCode geocode(const LocationCoordinate2D& point) {
  BMKScriptedReverseGeoCode answer;
  answer.result.location = point;
  auto& gazetteer = MapGazetteer::shared();
  if (auto nearest = gazetteer.nearest(point, BMKGeoCodeSearch::kAddressMetres)) {
    answer.result.address = nearest->address;
  } else {
    answer.error = BMK_SEARCH_RESULT_NOT_FOUND;
  }
  for (const auto& place : gazetteer.nearby(point, MapGazetteer::kAroundMetres, "", 10))
    answer.result.poiList.push_back(infoOf(place));
  return answer;
}

BMKScriptedPoiResult search(const BMKNearbySearchOption& option) {
  BMKScriptedPoiResult answer;
  const std::size_t capacity = option.pageCapacity > 0 ? static_cast<std::size_t>(option.pageCapacity) : 10;
  // Asked without a limit so that totalPoiNum counts the matches of all pages.
  auto all = MapGazetteer::shared().nearby(option.location, option.radius, option.keyword, SIZE_MAX);
  answer.result.totalPoiNum = static_cast<int>(all.size());
  // With 23 matches, pageIndex 2 and capacity 10, first is 20 and the page holds the last three. A
  // negative index is clamped before the cast, which would make it huge.
  const std::size_t first = static_cast<std::size_t>(std::max(0, option.pageIndex)) * capacity;
  for (std::size_t i = first; i < all.size() && i < first + capacity; ++i)
    answer.result.poiInfoList.push_back(infoOf(all[i]));
  if (answer.result.poiInfoList.empty()) answer.error = BMK_SEARCH_RESULT_NOT_FOUND;
  return answer;
}

}  // namespace

bool BMKGeoCodeSearch::reverseGeoCode(const BMKReverseGeoCodeOption& option) {
  Vendor& v = vendor();
  v.geoAsked.push_back(option);
  // The option is already recorded, so asked() lists refused starts too. Queued scripts stay for a
  // later start.
  if (v.geoRefusals > 0) {
    --v.geoRefusals;
    return false;
  }
  BMKScriptedReverseGeoCode answer;
  if (!v.geoScripts.empty()) {
    answer = std::move(v.geoScripts.front());
    v.geoScripts.pop_front();
  } else {
    answer = geocode(option.reverseGeoPoint);
  }
  // Needs a searcher owned by a shared_ptr: without one this is empty and no answer is delivered.
  std::weak_ptr<BMKGeoCodeSearch> weak = weak_from_this();
  RunLoop::main().post([weak, answer] {
    auto self = weak.lock();
    if (!self) return;
    // Looked up at delivery, so a delegate changed since the start is the one told.
    if (auto delegate = self->delegate_.lock())
      delegate->onGetReverseGeoCodeResult_result_errorCode(*self, answer.result, answer.error);
  });
  return true;
}

void BMKGeoCodeSearch::scriptNextReverseGeoCode(BMKScriptedReverseGeoCode answer) {
  vendor().geoScripts.push_back(std::move(answer));
}
void BMKGeoCodeSearch::refuseNextReverseGeoCode() { ++vendor().geoRefusals; }
const std::vector<BMKReverseGeoCodeOption>& BMKGeoCodeSearch::asked() { return vendor().geoAsked; }
// Answers already posted still arrive, as each closure holds its own copy.
void BMKGeoCodeSearch::resetVendor() {
  vendor().geoScripts.clear();
  vendor().geoRefusals = 0;
  vendor().geoAsked.clear();
}

bool BMKPoiSearch::poiSearchNearBy(const BMKNearbySearchOption& option) {
  Vendor& v = vendor();
  v.poiAsked.push_back(option);
  // An empty keyword is refused too, and uses up a pending refusal if there is one; the inner
  // check keeps the count from going below zero.
  if (v.poiRefusals > 0 || option.keyword.empty()) {
    if (v.poiRefusals > 0) --v.poiRefusals;
    return false;
  }
  BMKScriptedPoiResult answer;
  if (!v.poiScripts.empty()) {
    answer = std::move(v.poiScripts.front());
    v.poiScripts.pop_front();
  } else {
    answer = search(option);
  }
  std::weak_ptr<BMKPoiSearch> weak = weak_from_this();
  RunLoop::main().post([weak, answer] {
    auto self = weak.lock();
    if (!self) return;
    if (auto delegate = self->delegate_.lock()) delegate->onGetPoiResult_result_errorCode(*self, answer.result, answer.error);
  });
  return true;
}

void BMKPoiSearch::scriptNextPoiSearch(BMKScriptedPoiResult answer) { vendor().poiScripts.push_back(std::move(answer)); }
void BMKPoiSearch::refuseNextPoiSearch() { ++vendor().poiRefusals; }
const std::vector<BMKNearbySearchOption>& BMKPoiSearch::asked() { return vendor().poiAsked; }
void BMKPoiSearch::resetVendor() {
  vendor().poiScripts.clear();
  vendor().poiRefusals = 0;
  vendor().poiAsked.clear();
}

}  // namespace kit
