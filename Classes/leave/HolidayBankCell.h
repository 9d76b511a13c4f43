#pragma once
// A balance row of the older "我的假期" page, as its interface file
// "HolidayBankCell" lays it out: a background picture, a small picture, the
// leave type's name and the balance with its unit. No behaviour of its own.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class HolidayBankCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "holiday";

  static std::shared_ptr<HolidayBankCell> loadFromNib();
  HolidayBankCell();

  const std::shared_ptr<kit::ImageView>& bgImg() const { return bgImg_; }
  const std::shared_ptr<kit::ImageView>& logoImg() const { return logoImg_; }
  const std::shared_ptr<kit::Label>& titileLab() const { return titileLab_; }
  const std::shared_ptr<kit::Label>& countLab() const { return countLab_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::ImageView> bgImg_, logoImg_;
  std::shared_ptr<kit::Label> titileLab_, countLab_;
};
