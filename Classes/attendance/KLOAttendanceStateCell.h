#pragma once
// One record row of the exception or overtime application: the day, the
// absence hours or overtime type beside it, a badge at the top right, the
// two clock times, and the exception type or expiry date at the bottom
// right. The field that opens the picker (the exception type, or the
// overtime badge) carries an arrow and calls the row's action with itself.
// Reused under "reuseIdentifier". Main thread only; the action block should
// hold its screen weakly.
#include <functional>
#include <memory>

#include "attendance/KLOAttendanceBaseData.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class KLOAttendanceStateCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "reuseIdentifier";
  static constexpr double kHeight = 89;
  static constexpr double kBadgeWidth = 70;
  static constexpr const char* kNoTypeText = "异常类型选择";
  using ClickView = std::function<void(const std::shared_ptr<kit::View>& field)>;

  KLOAttendanceStateCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier);

  // The state type (0 exception, 1 overtime) and the picker field's action.
  void setState_clickView(int state, ClickView action);
  // An exception or an overtime record, told apart by class.
  void setDataModel(const std::shared_ptr<KLOAttendanceBaseData>& record);
  // "%@年%@月%@日" of a date of exactly three "-" parts, else the text.
  static std::string dayText(const std::optional<std::string>& baseDate);

  int state() const { return state_; }
  const std::shared_ptr<kit::Label>& attandanceDate() const { return attandanceDate_; }
  const std::shared_ptr<kit::Label>& dateDetail() const { return dateDetail_; }
  const std::shared_ptr<kit::Label>& sbTime() const { return sbTime_; }
  const std::shared_ptr<kit::Label>& xbTime() const { return xbTime_; }
  const std::shared_ptr<KLOCustomBasicView>& dataDescription() const { return dataDescription_; }
  const std::shared_ptr<KLOCustomBasicView>& stateData() const { return stateData_; }
  const std::shared_ptr<kit::ImageView>& rightArrow() const { return rightArrow_; }

  void layoutSubviews() override;

 private:
  void placeBadge(double textWidth);

  int state_ = 0;
  std::shared_ptr<kit::Label> attandanceDate_, dateDetail_, sbTime_, xbTime_;
  std::shared_ptr<KLOCustomBasicView> dataDescription_, stateData_;
  std::shared_ptr<kit::ImageView> rightArrow_;
  std::shared_ptr<kit::View> line_;
  double badgeWidth_ = kBadgeWidth;
};
