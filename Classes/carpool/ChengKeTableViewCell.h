#pragma once
// The row of a passenger's request (128 points high): photo and name, then
// start, end and departure. Made from the interface file
// "ChengKeTableViewCell" (loadFromNib); the outlets are weak. Main thread.
#include <memory>

#include "carpool/qingqiuMode.h"
#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class ChengKeTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "ChengKeTableViewCell";
  static constexpr double kHeight = 128;

  static void registerNib();
  static std::shared_ptr<ChengKeTableViewCell> loadFromNib();

  ChengKeTableViewCell();
  // Shows the record: its texts as received, the photo from its address.
  static void fill(ChengKeTableViewCell& cell, const qingqiuMode& record);

  std::shared_ptr<kit::Label> userNameLabel() const { return userNameLabel_.lock(); }
  std::shared_ptr<kit::Label> startLabel() const { return startLabel_.lock(); }
  std::shared_ptr<kit::Label> endLabel() const { return endLabel_.lock(); }
  std::shared_ptr<kit::Label> dateLabel() const { return dateLabel_.lock(); }
  std::shared_ptr<kit::ImageView> picImageView() const { return picImageView_.lock(); }

 private:
  friend struct CarPoolCellBuilder;
  std::weak_ptr<kit::Label> userNameLabel_, startLabel_, endLabel_, dateLabel_;
  std::weak_ptr<kit::Label> qidianLable_, zhongdianLabel_, facheLabel_;
  std::weak_ptr<kit::ImageView> picImageView_;
};
