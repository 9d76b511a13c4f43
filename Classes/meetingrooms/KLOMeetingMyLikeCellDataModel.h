#pragma once
// A favourite-room row: a room row whose work-place code comes from "wcode".
#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"

class KLOMeetingMyLikeCellDataModel : public KLOMeetingRoomListCellDataModel {
 public:
  static KLOMeetingMyLikeCellDataModel paraDataModelFromDictionary_mylike(const kit::Value& room);
};
