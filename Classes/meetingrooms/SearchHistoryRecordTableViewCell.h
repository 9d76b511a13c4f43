#pragma once
// The room search's row of recently opened rooms: the history row laid out
// from the "meetingSearchRecord" records, titled by "nameKey", the pin on a
// room of the user's located work place ("dicKey"."wcode").
#include <memory>
#include <string>

#include "meetingrooms/HistoryRecordTableViewCell.h"

class SearchHistoryRecordTableViewCell : public HistoryRecordTableViewCell {
 public:
  explicit SearchHistoryRecordTableViewCell(const std::string& reuseIdentifier);
  static std::shared_ptr<SearchHistoryRecordTableViewCell> initWithStyle_reuseIdentifier(
      kit::TableViewCellStyle style, const std::string& reuseIdentifier);

 protected:
  std::string titleOf(const kit::Value& record) const override;
  bool isLocated(const kit::Value& record) const override;
};
