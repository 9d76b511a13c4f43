/*
 * Copies the eight room keys into an existing row, which lets a derived row's parser reuse the
 * step. The free, requestDate, freeTimeArray and wCode fields keep what they held.
 */
#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"

KLOMeetingRoomListCellDataModel KLOMeetingRoomListCellDataModel::paraDataModelFromDictionary(const kit::Value& room) {
  KLOMeetingRoomListCellDataModel row;
  row.fillRoomKeys(room);
  return row;
}

void KLOMeetingRoomListCellDataModel::fillRoomKeys(const kit::Value& room) {
  code = room["code"];
  name = room["name"];
  position = room["position"];
  people = room["people"];
  projection = room["projection"];
  video = room["video"];
  phone = room["phone"];
  freeTimeStr = room["freeTimeStr"];
}
