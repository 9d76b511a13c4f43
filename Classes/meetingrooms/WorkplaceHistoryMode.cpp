/*
 * Turns a stored dictionary into an entry; the braces fill the fields in the order the class
 * declares them.
 */
#include "meetingrooms/WorkplaceHistoryMode.h"

#include "core/KTLONetworkUtilityHelper.h"

WorkplaceHistoryMode WorkplaceHistoryMode::returnWorkplaceHistoryModeFromDic(const kit::Value& dictionary) {
  auto text = [&](const char* key) { return KTLONetworkUtilityHelper::textOf(dictionary[key]).value_or(""); };
  return WorkplaceHistoryMode{text("name"), text("city"), text("code"), text("source")};
}
