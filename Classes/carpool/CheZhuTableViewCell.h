#pragma once
// The row of a driver's offer (128 points high): photo, name and price on
// the first line, then start, end and departure with the free seats.
// Made from the interface file "CheZhuTableViewCell" (loadFromNib); the
// cell's view tree owns the labels (the outlets are weak). Main thread.
#include <memory>

#include "carpool/luxianMode.h"
#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class CheZhuTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "CheZhuTableViewCell";
  static constexpr double kHeight = 128;

  static void registerNib();
  // The first object of the interface file.
  static std::shared_ptr<CheZhuTableViewCell> loadFromNib();

  CheZhuTableViewCell();
  // Shows the record: its texts as received, the photo from its address.
  static void fill(CheZhuTableViewCell& cell, const luxianMode& record);

  std::shared_ptr<kit::Label> userName() const { return userName_.lock(); }
  std::shared_ptr<kit::Label> startLabel() const { return startLabel_.lock(); }
  std::shared_ptr<kit::Label> endLabel() const { return endLabel_.lock(); }
  std::shared_ptr<kit::Label> dateLabel() const { return dateLabel_.lock(); }
  std::shared_ptr<kit::Label> yuzuoLabel() const { return yuzuoLabel_.lock(); }
  std::shared_ptr<kit::Label> costLabel() const { return costLabel_.lock(); }
  std::shared_ptr<kit::ImageView> picImgeView() const { return picImgeView_.lock(); }

 private:
  friend struct CarPoolCellBuilder;
  std::weak_ptr<kit::Label> userName_, startLabel_, endLabel_, dateLabel_, yuzuoLabel_, costLabel_;
  std::weak_ptr<kit::Label> qidianLable_, zhongdianLabel_, facheLabel_;
  std::weak_ptr<kit::ImageView> picImgeView_;
};
