#pragma once
// The equipment line of the booking detail layout: its label and the three
// equipment icons its layout holds. Built from its layout in code; nothing
// is set on it. Main thread only.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}

class MROrderDeviceTypeDetailCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "meetingroomOrderingDevice";

  explicit MROrderDeviceTypeDetailCell(const std::string& reuseIdentifier = kReuseIdentifier);
  static std::shared_ptr<MROrderDeviceTypeDetailCell> loadFromNib();

  const std::shared_ptr<kit::Label>& mrDeviceTitleLab() const { return mrDeviceTitleLab_; }

 private:
  std::shared_ptr<kit::Label> mrDeviceTitleLab_;
};
