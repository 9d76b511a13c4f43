#pragma once
// A day of the clock-in records, as its interface file "daKaCell" lays it
// out: the date and its weekday at the left, the day's status text and a
// normal or abnormal mark at the right. Main thread.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class daKaCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "daKaCell";
  static constexpr double kHeight = 75;

  static std::shared_ptr<daKaCell> loadFromNib();
  daKaCell();

  // The normal mark when the status reads "正常", else the abnormal one.
  void setSelf();

  const std::shared_ptr<kit::Label>& riqiL() const { return riqiL_; }
  const std::shared_ptr<kit::Label>& xingqiL() const { return xingqiL_; }
  const std::shared_ptr<kit::ImageView>& indexImage() const { return indexImage_; }
  const std::shared_ptr<kit::Label>& messageL() const { return messageL_; }
  // The mark's picture name as last set.
  const std::string& markName() const { return markName_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> riqiL_, xingqiL_, messageL_;
  std::shared_ptr<kit::ImageView> indexImage_;
  std::shared_ptr<kit::View> line_;
  std::string markName_;
};
