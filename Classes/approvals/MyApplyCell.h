#pragma once
// One approval step of the time line: the step's marker, the line that
// joins it to the next step, the step and approver's name, and when it was
// done. Made from its interface file "MyApplyCell" (loadFromNib). The name
// label accepts touches so that the time line can put a tap on it. Main
// thread only.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class MyApplyCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "MyApplyCell";
  explicit MyApplyCell(const std::string& reuseIdentifier);
  static std::shared_ptr<MyApplyCell> loadFromNib(const std::string& reuseIdentifier);
  void awakeFromNib();
  void hiddenLineImage();

  std::shared_ptr<kit::ImageView> indexImage() const { return indexImage_.lock(); }
  std::shared_ptr<kit::ImageView> lineImage() const { return lineImage_.lock(); }
  std::shared_ptr<kit::Label> nameLabel() const { return nameLabel_.lock(); }
  std::shared_ptr<kit::Label> timeLabel() const { return timeLabel_.lock(); }

 private:
  // Held by the content view, as the interface file's outlets.
  std::weak_ptr<kit::ImageView> indexImage_, lineImage_;
  std::weak_ptr<kit::Label> nameLabel_, timeLabel_;
};
