#pragma once
// A begin, end and duration row with a filter button, as the interface file
// "AttenceCell" lays it out: "开始" and its time, "结束" and its time, the
// duration, and the button at the right. The cell owns its subviews; the
// screen that fills it gives the button its action. Main thread.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

class AttenceCell : public kit::TableViewCell {
 public:
  static std::shared_ptr<AttenceCell> loadFromNib(const std::string& reuseIdentifier);
  AttenceCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier);

  const std::shared_ptr<kit::Label>& beginLab() const { return beginLab_; }
  const std::shared_ptr<kit::Label>& beginTimeLab() const { return beginTimeLab_; }
  const std::shared_ptr<kit::Label>& endLab() const { return endLab_; }
  const std::shared_ptr<kit::Label>& endTimeLab() const { return endTimeLab_; }
  const std::shared_ptr<kit::Label>& durationLab() const { return durationLab_; }
  const std::shared_ptr<kit::Button>& filterBtn() const { return filterBtn_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> beginLab_, beginTimeLab_, endLab_, endTimeLab_, durationLab_;
  std::shared_ptr<kit::Button> filterBtn_;
};
