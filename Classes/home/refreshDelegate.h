#pragma once
// The opener of the to-do reminder screen: told, after a successful save,
// the values the screen sent ("backlogMsgEnable", "backlogMsgType"; a key
// not sent is absent). Main thread.
#include "foundation/Value.h"

class refreshDelegate {
 public:
  virtual ~refreshDelegate() = default;
  virtual void refreshMode(const kit::Value& dictionary) = 0;
};
