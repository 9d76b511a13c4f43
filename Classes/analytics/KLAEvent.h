#pragma once
// One recorded or timed event, and the three row forms built from it: the
// event row, the launch row and the visit-page row (JSON objects as
// kit::Value). Times are milliseconds since 1970. A plain value; rows are
// built on the main thread (they read the interface orientation).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Value.h"

class KLAEvent {
 public:
  // Takes the two byte counters of the device now; end time and duration 0.
  KLAEvent();

  std::optional<std::string> eventId;
  std::optional<std::string> label;
  std::int32_t uploadByte = 0;
  std::int32_t downloadByte = 0;
  std::int64_t beginTimeSt = 0;

  const kit::Value& attributes() const { return attributes_; }
  // The first call takes a copy; later calls merge (given values win); nil
  // changes nothing.
  void setAttributes(const kit::Value& attributes);

  std::int64_t duration() const { return duration_; }
  // A negative duration is kept as 0.
  void setDuration(std::int64_t duration);
  std::int64_t endTimeSt() const { return endTimeSt_; }
  // Ignored when before the begin; otherwise the duration becomes end - begin.
  void setEndTimeSt(std::int64_t endTime);

  // Nil when the row cannot be built (no valid app key held by the device
  // facts; for the event row also no id, no begin time or over 20 attributes).
  kit::Value createDict();
  kit::Value createLaunchLogDict() const;
  kit::Value createVisitPageLogDict() const;

 private:
  // The keys every row form shares, in order; a nil "a" or "e" is left out.
  kit::Value commonRow(const kit::Value& a, const kit::Value& e) const;

  kit::Value attributes_;
  std::int64_t duration_ = 0;
  std::int64_t endTimeSt_ = 0;
};
