#pragma once
// A row of the gesture-lock management page: the standard text label and a
// switch, from the interface file "LockMangerCell". The page places the
// switch and sets its action.
//
// The cell's content view owns the switch (the outlet is weak). Main
// thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Switch;
}

class LockMangerCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "LockMangerCell";

  // Registers the interface file; idempotent.
  static void registerNib();
  // The first object of the interface file.
  static std::shared_ptr<LockMangerCell> loadFromNib();

  LockMangerCell();

  std::shared_ptr<kit::Switch> hideLineSwitch() const { return hideLineSwitch_.lock(); }

 private:
  std::weak_ptr<kit::Switch> hideLineSwitch_;
};
