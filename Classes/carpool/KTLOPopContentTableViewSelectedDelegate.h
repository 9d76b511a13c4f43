#pragma once
// Told which row of a pop-over menu was chosen. The one operation is
// optional: answersDidSelectedItemIndex says whether an object has it.
#include "ui/IndexPath.h"

class KTLOPopContentTableViewSelectedDelegate {
 public:
  virtual ~KTLOPopContentTableViewSelectedDelegate() = default;
  virtual bool answersDidSelectedItemIndex() const { return false; }
  virtual void didSelectedItemIndex(kit::IndexPath indexPath) {}
};
