#pragma once
// The owner of the search's result list: a tapped row, with all rows.
#include "foundation/Value.h"
#include "ui/IndexPath.h"

class blSearchListPageDeleGate {
 public:
  virtual ~blSearchListPageDeleGate() = default;
  virtual void allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) = 0;
};
