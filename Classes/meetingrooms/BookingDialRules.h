#pragma once
// The arithmetic of the booking dial and the booked-time clock, as plain
// functions: a day runs from 9:00 (slot 0) to 21:00 (slot 24) in half-hour
// slots; slot s sits at the angle pi + s * pi/12 on a clock face whose
// angles grow clockwise on the screen (y down): 9:00 at the left, 12:00 at
// the top, 15:00 at the right, 18:00 at the bottom. Times are "H:MM" with
// an unpadded hour, spans two times joined by "-". Angles are single
// precision, as the dial stores them. Stateless; any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/Geometry.h"

namespace BookingDialRules {

constexpr double kPi = 3.14159265358979323846;
// The 20:00 mark, beyond which nothing can be chosen.
constexpr float kLastBookableAngle = 8.901179185171081f;
// 21:00, the end of the face.
constexpr float kEndOfDayAngle = 9.42477798461914f;
constexpr int kClosingSlot = 22;

// One booked span of the day, by slots and by angles, with its place in the
// server's list (entries that are not two times have no span).
struct BusySpan {
  std::size_t index = 0;
  int startSlot = 0, endSlot = 0;
  float startAngle = 0, endAngle = 0;
};

// "H:MM" -> slot: 2 * hour - 18, plus 1 for any non-zero minutes (10:15
// counts as 10:30).
int slotOfTime(const std::string& time);
// slot -> "H:00" or "H:30"; nothing for a negative odd slot.
std::optional<std::string> timeOfSlot(int slot);
float angleOfTime(const std::string& time);
// The whole hour under an angle: "10:00-11:00".
std::string hourSpanOfAngle(float angle);
// The nearest half hour; exactly a quarter past rounds down.
std::string timeOfAngle(float angle);
std::string spanOfAngles(float startAngle, float endAngle);
// The angle of a point about the centre, running from pi (left) through
// 3pi/2 (top) and 2pi (right) to 3pi; 0 within a point of the vertical
// line through the centre.
float angleOfPoint(kit::Point centre, kit::Point point);

// A span's two parts, when it splits at "-" into at least two.
std::optional<std::pair<std::string, std::string>> partsOfSpan(const std::string& span);
// The booked spans of a list, in order; entries that are not spans are left out.
std::vector<BusySpan> busySpansOf(const std::vector<std::string>& spans);

// The booked span whose angles hold the angle, both ends included: the
// first such one.
std::optional<BusySpan> busySpanAtAngle(float angle, const std::vector<BusySpan>& busy);
// What a tapped hour becomes against the booked spans: the nearest free
// half hour or hour, or nothing. A span that would pass 20:00 gives nothing.
std::optional<std::string> availableSpanForTap(const std::string& tappedHour, const std::vector<BusySpan>& busy);
// The free gap around a choice, as (lower, upper) angles; nothing when no
// gap holds it.
std::optional<std::pair<float, float>> freeGapAround(float startAngle, float endAngle,
                                                     const std::vector<BusySpan>& busy);
// Where a dragged ball goes, or nothing when the move is ignored. The
// choice stays 30 minutes to 2 hours long, inside its gap, between 9:00
// and 20:00.
std::optional<float> draggedEndAngle(float touchAngle, float startAngle, float endCritical);
std::optional<float> draggedStartAngle(float touchAngle, float endAngle, float startCritical);
// A released ball's angle, snapped to the nearest half hour.
float snappedAngle(float angle);

}  // namespace BookingDialRules
