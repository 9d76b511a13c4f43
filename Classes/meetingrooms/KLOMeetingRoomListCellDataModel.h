#pragma once
// One room row of the room lists, from a room object of an index or search
// reply. The parsed fields hold the reply's values unchanged (nil when
// absent); `free`, `requestDate`, `freeTimeArray` and `wCode` are set by the
// screen that shows the row.
#include "foundation/Value.h"

class KLOMeetingRoomListCellDataModel {
 public:
  virtual ~KLOMeetingRoomListCellDataModel() = default;

  // The eight room keys: code, name, position, people, projection, video,
  // phone, freeTimeStr.
  static KLOMeetingRoomListCellDataModel paraDataModelFromDictionary(const kit::Value& room);

  kit::Value code;
  kit::Value name;
  kit::Value position;
  kit::Value people;
  kit::Value projection;
  kit::Value video;
  kit::Value phone;
  kit::Value freeTimeStr;
  kit::Value free;
  kit::Value requestDate;
  kit::Value freeTimeArray;
  kit::Value wCode;

 protected:
  void fillRoomKeys(const kit::Value& room);
};
