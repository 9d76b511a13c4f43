/*
 * Fills the shared room keys through the base class, then adds the work-place code, which the base
 * parser does not set.
 */
#include "meetingrooms/KLOMeetingMyLikeCellDataModel.h"

KLOMeetingMyLikeCellDataModel KLOMeetingMyLikeCellDataModel::paraDataModelFromDictionary_mylike(const kit::Value& room) {
  KLOMeetingMyLikeCellDataModel row;
  row.fillRoomKeys(room);
  row.wCode = room["wcode"];
  return row;
}
