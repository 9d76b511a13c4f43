#pragma once
// A table cell with a check button at the left, a title and a detail text
// of as many lines as it needs. Main thread only; the cell owns its views.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

class CheckCell : public kit::TableViewCell {
 public:
  explicit CheckCell(kit::TableViewCellStyle style = kit::TableViewCellStyle::Default,
                     std::string reuseIdentifier = "");

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::Label>& detailLab() const { return detailLab_; }
  const std::shared_ptr<kit::Button>& checkImgBtn() const { return checkImgBtn_; }

 private:
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::Label> detailLab_;
  std::shared_ptr<kit::Button> checkImgBtn_;
};
