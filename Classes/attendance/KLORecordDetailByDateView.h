#pragma once
// The detail panel under the attendance calendar: the selected day's result
// on the left (one or two lines, red when the day is abnormal) and its
// on-duty and off-duty clock times on the right, split by a dashed line.
// Drawn by drawRect; main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attendance/KLORecordDetailByDateDataModel.h"
#include "ui/View.h"

class KLORecordDetailByDateView : public kit::View {
 public:
  static constexpr const char* kNoTime = "-- : -- : --";

  static std::shared_ptr<KLORecordDetailByDateView> initWithFrame_data_status(
      const kit::Rect& frame, std::shared_ptr<KLORecordDetailByDateDataModel> data, std::optional<std::string> status);
  explicit KLORecordDetailByDateView(const kit::Rect& frame);

  void refreshViewWithData_status(std::shared_ptr<KLORecordDetailByDateDataModel> data,
                                  std::optional<std::string> status);
  const std::shared_ptr<KLORecordDetailByDateDataModel>& dataSource() const { return dataSource_; }
  const std::optional<std::string>& dataStatus() const { return dataStatus_; }

  // The result text's lines as the left column shows them: "_" as a blank,
  // split at ","; more than two parts show nothing.
  static std::vector<std::string> resultLines(const std::optional<std::string>& details);

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

 private:
  std::shared_ptr<KLORecordDetailByDateDataModel> dataSource_;
  std::optional<std::string> dataStatus_;
};
