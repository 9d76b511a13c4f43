#pragma once
// One cell of the attendance calendar's grid: a day number over a disc,
// marked by the day's kind (blank, past, today, later), the selection and
// the day's record (abnormal days red). Drawn by drawRect; main thread.
#include <memory>
#include <string>

#include "attendance/KLOAttendanceRecordDataModel.h"
#include "ui/View.h"

class KLOCustomeCalendarUnitView : public kit::View {
 public:
  enum DateType : int { Blank = 0, Past = 1, Today = 2, Later = 3 };
  static constexpr double kDiscSide = 26;
  static constexpr double kDotSide = 8;
  static constexpr double kDotTop = 32;

  static std::shared_ptr<KLOCustomeCalendarUnitView> initWithFrame_date_type_status(const kit::Rect& frame,
                                                                                   std::string date, int dateType,
                                                                                   bool selected);
  explicit KLOCustomeCalendarUnitView(const kit::Rect& frame);

  const std::string& date() const { return date_; }
  int dateType() const { return dateType_; }
  bool selected() const { return selected_; }
  void setSelected(bool selected);
  const std::shared_ptr<KLOAttendanceRecordDataModel>& data() const { return data_; }
  void refreshViewWithData(std::shared_ptr<KLOAttendanceRecordDataModel> data);

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

 private:
  std::string date_;
  int dateType_ = Blank;
  bool selected_ = false;
  std::shared_ptr<KLOAttendanceRecordDataModel> data_;
};
