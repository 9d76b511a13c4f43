#pragma once
// A row of the publish and edit forms: the title at the left ("#666666")
// and the value in a right-aligned field ("#999999", Done key, clear button
// while editing). Made from the interface file "FaBuTableViewCell";
// the outlets are weak. Main thread.
#include <memory>

#include "ui/Nib.h"
#include "ui/TableViewCell.h"

namespace kit {
class Label;
class TextField;
}  // namespace kit

class FaBuTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "FaBuTableViewCell";

  static void registerNib();
  static std::shared_ptr<FaBuTableViewCell> loadFromNib();
  FaBuTableViewCell();

  std::shared_ptr<kit::Label> theTitle() const { return theTitle_.lock(); }
  std::shared_ptr<kit::TextField> contentTextField() const { return contentTextField_.lock(); }

 private:
  static kit::NibViews build(kit::Object* owner);
  std::weak_ptr<kit::Label> theTitle_;
  std::weak_ptr<kit::TextField> contentTextField_;
};
