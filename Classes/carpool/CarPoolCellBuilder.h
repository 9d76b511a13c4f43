#pragma once
// The interface files of the two car-pool rows, which share their layout:
// photo (rounded, 18 points) and name on the first line, then the captions
// "起点:", "终点:", "发车:" with their values; the driver's row adds the
// price at the right of the name and the free seats after the departure.
// Names in "#666666", every other label in "#999999". Main thread.
#include <memory>

#include "foundation/Object.h"
#include "ui/Nib.h"

struct CarPoolCellBuilder {
  static kit::NibViews driverRow(kit::Object* owner);
  static kit::NibViews passengerRow(kit::Object* owner);
};
