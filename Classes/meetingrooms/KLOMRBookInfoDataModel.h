#pragma once
// Who booked a busy span, from the `content` of "getMeetRoomBookInfo": the
// booker, the meeting and its times, or a tip from the server instead.
// Fields hold the reply's values unchanged; nil when absent.
#include "foundation/Value.h"

class KLOMRBookInfoDataModel {
 public:
  static KLOMRBookInfoDataModel paraDataModelFromDictionary(const kit::Value& content);

  kit::Value tips;
  kit::Value name;
  kit::Value icon;
  kit::Value realName;
  kit::Value phone;
  kit::Value subject;
  kit::Value startTime;
  kit::Value endTime;
  kit::Value actorCount;
};
