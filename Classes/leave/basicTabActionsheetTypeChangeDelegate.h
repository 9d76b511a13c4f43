#pragma once
// What the basic leave tab tells its host: a leave type was chosen.
class basicTabActionsheetTypeChangeDelegate {
 public:
  virtual ~basicTabActionsheetTypeChangeDelegate() = default;
  virtual void basicTypeChange() {}
};
