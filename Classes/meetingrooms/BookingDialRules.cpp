#include "meetingrooms/BookingDialRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/Strings.h"
#include "foundation/TextForms.h"

namespace BookingDialRules {

namespace {

constexpr float kHalfHour = 0.2617993877991494f;  // pi/12
constexpr float kTwoHours = 1.0471975511965976f;  // pi/3
constexpr float kQuarterHour = 0.13089969754219055f;

std::string slotText(int slot) { return timeOfSlot(slot).value_or(""); }

std::string spanOfSlots(int start, int end) { return slotText(start) + "-" + slotText(end); }

}  // namespace

int slotOfTime(const std::string& time) {
  const auto parts = kit::split(time, ":");
  const int hour = kit::intValue(parts.front());
  return 2 * hour - 18 + (kit::intValue(parts.back()) != 0 ? 1 : 0);
}

std::optional<std::string> timeOfSlot(int slot) {
  const int hour = 9 + slot / 2;
  if (slot % 2 == 0) return std::to_string(hour) + ":00";
  if (slot % 2 == 1) return std::to_string(hour) + ":30";
  return std::nullopt;
}

float angleOfTime(const std::string& time) {
  return static_cast<float>(kPi + slotOfTime(time) * kPi / 12);
}

std::string hourSpanOfAngle(float angle) {
  const long h = static_cast<long>(std::floor((angle - kPi) * 6 / kPi));
  return std::to_string(9 + h) + ":00-" + std::to_string(10 + h) + ":00";
}

std::string timeOfAngle(float angle) {
  float k = std::floor(static_cast<float>((angle - kPi) * 12 / kPi));
  if (angle - static_cast<float>(kPi + k * kPi / 12) > kQuarterHour) k += 1;
  const long slot = static_cast<long>(k);
  const long hour = slot / 2 + 9;
  return std::to_string(hour) + (slot % 2 == 0 ? ":00" : ":30");
}

std::string spanOfAngles(float startAngle, float endAngle) {
  return timeOfAngle(startAngle) + "-" + timeOfAngle(endAngle);
}

float angleOfPoint(kit::Point centre, kit::Point point) {
  const float dx = static_cast<float>(point.x - centre.x);
  const float dy = static_cast<float>(point.y - centre.y);
  if (std::fabs(dx) < 1) return 0;
  const float a = std::atan(dy / dx);
  if (dx >= 0.0001f) return a + static_cast<float>(2 * kPi);
  if (dy < 0.0001f) return a + static_cast<float>(kPi);
  return a + static_cast<float>(3 * kPi);
}

std::optional<std::pair<std::string, std::string>> partsOfSpan(const std::string& span) {
  auto parts = kit::split(span, "-");
  if (parts.size() < 2) return std::nullopt;
  return std::make_pair(parts.front(), parts.back());
}

std::vector<BusySpan> busySpansOf(const std::vector<std::string>& spans) {
  std::vector<BusySpan> busy;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    auto parts = kit::split(spans[i], "-");
    if (parts.size() < 2) continue;
    busy.push_back({i, slotOfTime(parts[0]), slotOfTime(parts[1]), angleOfTime(parts[0]), angleOfTime(parts[1])});
  }
  return busy;
}

std::optional<BusySpan> busySpanAtAngle(float angle, const std::vector<BusySpan>& busy) {
  for (const auto& span : busy)
    if (span.startAngle <= angle && angle <= span.endAngle) return span;
  return std::nullopt;
}

std::optional<std::string> availableSpanForTap(const std::string& tappedHour, const std::vector<BusySpan>& busy) {
  auto parts = kit::split(tappedHour, "-");
  if (parts.size() < 2) return std::nullopt;
  const int s = slotOfTime(parts[0]), e = slotOfTime(parts[1]);
  // The hour from 20:00 is closed.
  if (e > kClosingSlot) return std::nullopt;
  const std::size_t n = busy.size();
  if (n == 0 || s >= busy.back().endSlot || e <= busy.front().startSlot) return tappedHour;
  for (std::size_t i = 0; i < n; ++i) {
    const int a = busy[i].startSlot, b = busy[i].endSlot;
    if (a <= s && s < b) {
      if (e <= b) return std::nullopt;
      // After the last booking the day's closing bounds the gap.
      const int next = i + 1 < n ? busy[i + 1].startSlot : kClosingSlot;
      const int gap = next - b;
      if (gap == 1) return spanOfSlots(b, next);
      if (gap >= 2) return spanOfSlots(b, b + 2);
      return std::nullopt;
    }
    if (e <= a) return tappedHour;
    if (e <= b) {
      const bool halfHourBeforeFree = s >= 1 && a - s <= 1 && (i == 0 || busy[i - 1].endSlot < s);
      return spanOfSlots(halfHourBeforeFree ? s - 1 : s, a);
    }
  }
  return std::nullopt;
}

std::optional<std::pair<float, float>> freeGapAround(float startAngle, float endAngle,
                                                     const std::vector<BusySpan>& busy) {
  for (std::size_t i = 0; i <= busy.size(); ++i) {
    const float lower = i == 0 ? 0.0f : busy[i - 1].endAngle;
    const float upper = i == busy.size() ? kEndOfDayAngle : busy[i].startAngle;
    if (lower <= startAngle && endAngle <= upper) return std::make_pair(lower, upper);
  }
  return std::nullopt;
}

std::optional<float> draggedEndAngle(float touchAngle, float startAngle, float endCritical) {
  float theta = std::min(touchAngle, endCritical);
  if (theta > kLastBookableAngle || theta < startAngle + kHalfHour) return std::nullopt;
  return std::min(theta, startAngle + kTwoHours);
}

std::optional<float> draggedStartAngle(float touchAngle, float endAngle, float startCritical) {
  float theta = std::max(touchAngle, startCritical);
  if (theta > kLastBookableAngle || theta < static_cast<float>(kPi) || theta > endAngle - kHalfHour) return std::nullopt;
  return std::max(theta, endAngle - kTwoHours);
}

float snappedAngle(float angle) {
  const float snapped = angleOfTime(timeOfAngle(angle));
  return std::fabs(snapped - angle) > 0.0001f ? snapped : angle;
}

}  // namespace BookingDialRules
