/*
 * Copies nine entries of the reply by key without checking or converting them, so a reader of a
 * field has to handle nil and unexpected types.
 */
#include "meetingrooms/KLOMRBookInfoDataModel.h"

KLOMRBookInfoDataModel KLOMRBookInfoDataModel::paraDataModelFromDictionary(const kit::Value& content) {
  KLOMRBookInfoDataModel info;
  info.tips = content["tips"];
  info.name = content["name"];
  info.icon = content["icon"];
  info.realName = content["realName"];
  info.phone = content["phone"];
  info.subject = content["subject"];
  info.startTime = content["startTime"];
  info.endTime = content["endTime"];
  info.actorCount = content["actorCount"];
  return info;
}
