/*
 * Copies the keys of a room reply into a detail model by plain lookup, without checking or
 * converting them, and builds the days one by one in the reply's order.
 */
#include "meetingrooms/KLOBookMeetingRoomDetailDataModel.h"

KLOBookMeetingRoomDetailDataModel KLOBookMeetingRoomDetailDataModel::paraDataModelFromDictionary(
    const kit::Value& content) {
  KLOBookMeetingRoomDetailDataModel room;
  room.code = content["code"];
  room.name = content["name"];
  room.position = content["position"];
  room.people = content["people"];
  room.projection = content["projection"];
  room.video = content["video"];
  room.phone = content["phone"];
  room.freeTimeList = content["freeTimeList"];
  room.orderTimeList = content["orderTimeList"];
  room.attention = content["attention"];
  std::vector<KLOMRDateDataModel> days;
  for (const auto& day : content["date"].asArray()) days.push_back(KLOMRDateDataModel::paraDataModelFromDictionary(day));
  // An empty list leaves datesArray unset, so a datesArray that holds a value has a first day.
  if (!days.empty()) room.datesArray = std::move(days);
  return room;
}
