#pragma once
// A balance row of "我的假期", as its interface file "NewHolidayBankCell"
// lays it out: the leave type's picture, a counter that runs up to the
// balance ("%.1f") and the unit "时". Main thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class CountingLabel;
class ImageView;
class Label;
}  // namespace kit

class NewHolidayBankCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "newHolidayBank";

  static std::shared_ptr<NewHolidayBankCell> loadFromNib();
  NewHolidayBankCell();

  // The counter counts from 0 up to the value.
  void runnumberWithValue(double value);

  const std::shared_ptr<kit::ImageView>& holidayBankCellImg() const { return image_; }
  const std::shared_ptr<kit::Label>& holidayBankLab() const { return lab_; }
  const std::shared_ptr<kit::CountingLabel>& countPercentageLabel() const { return counter_; }
  const std::shared_ptr<kit::Label>& unitLab() const { return unit_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::ImageView> image_;
  std::shared_ptr<kit::Label> lab_, unit_;
  std::shared_ptr<kit::CountingLabel> counter_;
};
