/*
 * Reads a room's title and its work-place match out of one history record, through the two
 * overrides that set this row apart from its base class.
 */
#include "meetingrooms/SearchHistoryRecordTableViewCell.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"

SearchHistoryRecordTableViewCell::SearchHistoryRecordTableViewCell(const std::string& reuseIdentifier)
    : HistoryRecordTableViewCell(reuseIdentifier) {}

std::shared_ptr<SearchHistoryRecordTableViewCell> SearchHistoryRecordTableViewCell::initWithStyle_reuseIdentifier(
    kit::TableViewCellStyle, const std::string& reuseIdentifier) {
  return std::make_shared<SearchHistoryRecordTableViewCell>(reuseIdentifier);
}

std::string SearchHistoryRecordTableViewCell::titleOf(const kit::Value& record) const {
  return KTLONetworkUtilityHelper::textOf(record["nameKey"]).value_or("");
}

bool SearchHistoryRecordTableViewCell::isLocated(const kit::Value& record) const {
  // The "wcode" was stored with the record when the room was opened; a record without one is never
  // marked as located.
  const auto code = KTLONetworkUtilityHelper::textOf(record["dicKey"]["wcode"]);
  return code && code == KTLOUserBasicInfo::shareUserInfo().locationWorkPlaceID();
}
