#pragma once
// The opener of the clock-in reminder screen: told, after a successful
// save, the values the screen sent ("dakaMsgEnable", "dakaMsgStep",
// "startWorkTime", "endWorkTime"; a key not sent is absent). Main thread.
#include "foundation/Value.h"

class refreshMainDelegate {
 public:
  virtual ~refreshMainDelegate() = default;
  virtual void refreshMainMode(const kit::Value& dictionary) = 0;
};
