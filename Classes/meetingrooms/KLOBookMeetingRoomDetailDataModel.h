#pragma once
// One room on one day, from the `content` of "getMeetRoomInfo": the room's
// facts, whether the user follows it, the bookable days and the day's free
// and booked spans ("H:MM-H:MM" texts, booked ones ascending). Fields hold
// the reply's values unchanged; nil when absent.
#include <optional>
#include <vector>

#include "foundation/Value.h"
#include "meetingrooms/KLOMRDateDataModel.h"

class KLOBookMeetingRoomDetailDataModel {
 public:
  // datesArray is set only when "date" is a list giving at least one day.
  static KLOBookMeetingRoomDetailDataModel paraDataModelFromDictionary(const kit::Value& content);

  kit::Value code;
  kit::Value name;
  kit::Value position;
  kit::Value people;
  kit::Value projection;
  kit::Value video;
  kit::Value phone;
  kit::Value attention;
  std::optional<std::vector<KLOMRDateDataModel>> datesArray;
  kit::Value freeTimeList;
  kit::Value orderTimeList;
};
