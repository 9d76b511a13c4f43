#pragma once
// One booking of "my bookings", from one booking object of the
// "listMyOrderMeetRoom" reply: every property the text of the key of the
// same name; nil when the key is missing.
#include <optional>
#include <string>

#include "foundation/Value.h"

class MRMyOrderDataModel {
 public:
  using Text = std::optional<std::string>;
  static MRMyOrderDataModel initMRMyOrderDataModelWithInfoDic(const kit::Value& booking);

  Text code, createTime, createUserName, endTime, meetingOrderCode, name, participants, phone, position, projection,
      source, startTime, remainTime, status, subject, video, volume, floor, ynConfirm;
};
