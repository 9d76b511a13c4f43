/*
 * Fills a booking from a table that pairs each reply key with the member it belongs to, running
 * each value through the same text conversion.
 */
#include "meetingrooms/MRMyOrderDataModel.h"

#include "core/KTLONetworkUtilityHelper.h"

MRMyOrderDataModel MRMyOrderDataModel::initMRMyOrderDataModelWithInfoDic(const kit::Value& booking) {
  MRMyOrderDataModel b;
  // The pointers lead into the local object, so the table must be used up before it is returned. A
  // new property needs an entry here, or it stays nil.
  const std::pair<const char*, Text*> fields[] = {
      {"code", &b.code},           {"createTime", &b.createTime}, {"createUserName", &b.createUserName},
      {"endTime", &b.endTime},     {"meetingOrderCode", &b.meetingOrderCode}, {"name", &b.name},
      {"participants", &b.participants}, {"phone", &b.phone},   {"position", &b.position},
      {"projection", &b.projection}, {"source", &b.source},     {"startTime", &b.startTime},
      {"remainTime", &b.remainTime}, {"status", &b.status},     {"subject", &b.subject},
      {"video", &b.video},         {"volume", &b.volume},         {"floor", &b.floor},
      {"ynConfirm", &b.ynConfirm},
  };
  for (const auto& [key, field] : fields) *field = KTLONetworkUtilityHelper::textOf(booking[key]);
  return b;
}
