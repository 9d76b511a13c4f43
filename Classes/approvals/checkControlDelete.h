#pragma once
// What the batch bar (CheckControlBoard) tells its owner: its select-all
// check box and its batch-approve button were tapped. Main thread only.
namespace kit {
class Control;
}

class checkControlDelete {
 public:
  virtual ~checkControlDelete() = default;
  virtual void blCheckBtnClick(kit::Control* sender) = 0;
  virtual void blPassBtnClick(kit::Control* sender) = 0;
};
