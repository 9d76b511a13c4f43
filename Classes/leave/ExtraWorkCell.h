#pragma once
// A sample overtime record of "我的加班", as its interface file
// "ExtraWorkCell" lays it out: start caption and time, end caption and
// time, and the duration. No behaviour of its own. Main thread.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}  // namespace kit

class ExtraWorkCell : public kit::TableViewCell {
 public:
  static std::shared_ptr<ExtraWorkCell> loadFromNib(const std::string& reuseIdentifier);
  ExtraWorkCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier);

  const std::shared_ptr<kit::Label>& startLab() const { return startLab_; }
  const std::shared_ptr<kit::Label>& starTimeLab() const { return starTimeLab_; }
  const std::shared_ptr<kit::Label>& endTimeLab() const { return endTimeLab_; }
  const std::shared_ptr<kit::Label>& endLab() const { return endLab_; }
  const std::shared_ptr<kit::Label>& durationLab() const { return durationLab_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> startLab_, starTimeLab_, endTimeLab_, endLab_, durationLab_;
};
