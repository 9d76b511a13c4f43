/*
 * Turns one event's fields into the rows that are logged. Each row form first checks the app key
 * held by KLADeviceInfo, then takes the shared keys from commonRow() and adds its own. Orientation
 * and session count are read when the row is built, whereas the byte counters date from the
 * event's construction.
 */
#include "analytics/KLAEvent.h"

#include "analytics/KLADeviceInfo.h"
#include "analytics/KLAUtil.h"
#include "foundation/UserDefaults.h"

namespace {

constexpr std::size_t kMaxAttributes = 20;

bool hasValidAppKey() { return KLAUtil::validateAppkey(KLADeviceInfo::getDevice().APP_KEY()); }

std::string userName() { return kit::UserDefaults::standardUserDefaults().stringForKey("userName").value_or(""); }

}  // namespace

KLAEvent::KLAEvent() : uploadByte(KLAUtil::getUploadByte()), downloadByte(KLAUtil::getDownloadByte()) {}

void KLAEvent::setAttributes(const kit::Value& attributes) {
  if (!attributes.isDictionary()) return;
  if (!attributes_.isDictionary()) {
    attributes_ = attributes;
    return;
  }
  // Merging {"b": 3} into {"a": 1, "b": 2} gives {"a": 1, "b": 3}.
  for (const auto& [key, value] : attributes.asDictionary()) attributes_.set(key, value);
}

void KLAEvent::setDuration(std::int64_t duration) { duration_ = duration < 0 ? 0 : duration; }

void KLAEvent::setEndTimeSt(std::int64_t endTime) {
  // With a begin of 1000, an end of 1500 gives a duration of 500, while an end of 900 leaves both
  // end time and duration as they were.
  if (endTime < beginTimeSt) return;
  endTimeSt_ = endTime;
  duration_ = endTime - beginTimeSt;
}

kit::Value KLAEvent::commonRow(const kit::Value& a, const kit::Value& e) const {
  kit::Value row{kit::Dictionary()};
  row.set("a", a);
  row.set("e", e);
  row.set("hs", KLAUtil::isHorizontal() ? 1 : 0);
  // The cast cannot wrap, because both setters keep the duration from going negative.
  row.set("dt", static_cast<unsigned long long>(duration_));
  row.set("ub", uploadByte);
  row.set("db", downloadByte);
  row.set("ct1", static_cast<long long>(beginTimeSt));
  row.set("v", static_cast<long long>(KLAUtil::getSessionTimes()));
  return row;
}

kit::Value KLAEvent::createDict() {
  if (!hasValidAppKey()) return kit::Value();
  // The label becomes an attribute before the count is checked, so 20 attributes plus a new
  // "label" make 21 and no row is built. It also replaces a "label" given among the attributes.
  if (label) setAttributes(kit::Value(kit::Dictionary{{"label", kit::Value(*label)}}));
  if (attributes_.count() > kMaxAttributes || !eventId || beginTimeSt == 0) return kit::Value();
  kit::Value row = commonRow(kit::Value(*eventId), kit::Value());
  if (attributes_.isDictionary()) row.set("am", attributes_);
  return row;
}

kit::Value KLAEvent::createLaunchLogDict() const {
  if (!hasValidAppKey()) return kit::Value();
  kit::Value row = commonRow(kit::Value(""), kit::Value(userName()));
  row.set("t", 1);
  return row;
}

kit::Value KLAEvent::createVisitPageLogDict() const {
  if (!hasValidAppKey()) return kit::Value();
  // Unlike createDict(), this checks neither id nor begin time.
  kit::Value row = commonRow(kit::Value(eventId), kit::Value());
  row.set("t", 3);
  return row;
}
