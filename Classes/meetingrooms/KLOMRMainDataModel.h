#pragma once
// The index of a work place for one day ("getMeetIndex", "searchMeetRoom"):
// the work place, its bookable days, the four filter groups and the rooms.
#include <vector>

#include "foundation/Value.h"
#include "meetingrooms/KLOMRDateDataModel.h"
#include "meetingrooms/KLOMRFitlerDataModel.h"
#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"

class KLOMRMainDataModel {
 public:
  // The groups, always all four, in this order.
  static constexpr const char* kFilterKeys[] = {"status", "floor", "people", "device"};

  // Elements of "date" and "rs" that are not objects are skipped; a missing
  // list gives an empty one.
  static KLOMRMainDataModel paraDataModelFromDictionary(const kit::Value& content);

  kit::Value code;
  kit::Value name;
  kit::Value source;
  std::vector<KLOMRDateDataModel> date;
  std::vector<KLOMRFitlerDataModel> filterDataArray;
  std::vector<KLOMeetingRoomListCellDataModel> roomListArray;
};
