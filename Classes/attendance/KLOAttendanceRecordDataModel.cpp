/*
 * Converts the server's array of days into records, deriving the day number from the full date.
 */
#include "attendance/KLOAttendanceRecordDataModel.h"

#include "core/KTLONetworkUtilityHelper.h"

KLOAttendanceRecordDataModel::List KLOAttendanceRecordDataModel::paraAttendanceRecordDataArrayFromDictArray(
    const kit::Value& array) {
  List out;
  for (const kit::Value& element : array.asArray()) {
    if (!element.isDictionary()) continue;
    auto record = std::make_shared<KLOAttendanceRecordDataModel>();
    const Text full = KTLONetworkUtilityHelper::textOf(element["date"]);
    record->setDateYMD(full);
    // For "2024-03-05" the last dash is at index 7, so the text from index 8, "05", is kept;
    // without a dash the whole text is.
    if (full) record->setDate(full->substr(full->rfind('-') == std::string::npos ? 0 : full->rfind('-') + 1));
    record->setStatus(KTLONetworkUtilityHelper::textOf(element["status"]));
    out.push_back(std::move(record));
  }
  return out;
}
