#pragma once
// What the paged to-do list (AllBLpage) asks of its owner: a tapped row
// hands over the whole item list and the row, so that the detail it opens
// can page through the same items. Main thread only.
#include "foundation/Value.h"
#include "ui/IndexPath.h"

class allListPageDeleGate {
 public:
  virtual ~allListPageDeleGate() = default;
  virtual void allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) = 0;
};
