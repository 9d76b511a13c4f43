/*
 * Builds the index in one pass, handing the day, group and room objects to their own models'
 * parsers. The groups follow the fixed key list, not the reply, so filterDataArray has four
 * entries even when the reply has no groups.
 */
#include "meetingrooms/KLOMRMainDataModel.h"

KLOMRMainDataModel KLOMRMainDataModel::paraDataModelFromDictionary(const kit::Value& content) {
  KLOMRMainDataModel index;
  index.code = content["code"];
  index.name = content["name"];
  index.source = content["source"];
  for (const auto& day : content["date"].asArray())
    if (day.isDictionary()) index.date.push_back(KLOMRDateDataModel::paraDataModelFromDictionary(day));
  for (const char* key : kFilterKeys)
    index.filterDataArray.push_back(KLOMRFitlerDataModel::paraDataModelWithKey_fromDictionary(key, content[key]));
  for (const auto& room : content["rs"].asArray())
    if (room.isDictionary())
      index.roomListArray.push_back(KLOMeetingRoomListCellDataModel::paraDataModelFromDictionary(room));
  return index;
}
