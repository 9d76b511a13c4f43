#pragma once
// The overtime application's add row: one wide button "＋<title>" that calls
// the row's action. Reused under "noreuseIdentifier". Main thread only; the
// action should hold its screen weakly.
#include <functional>
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Button;
}  // namespace kit

class KLOAttendanceAddRecordCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "noreuseIdentifier";
  static constexpr double kHeight = 78;
  using Click = std::function<void(kit::Button& button)>;

  static std::shared_ptr<KLOAttendanceAddRecordCell> initWithStyle_reuseIdentifier_title_action(
      kit::TableViewCellStyle style, const std::string& reuseIdentifier, const std::string& title, Click action);
  KLOAttendanceAddRecordCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier);

  void addNew(kit::Button& button);
  const std::shared_ptr<kit::Button>& button() const { return button_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Button> button_;
  Click click_;
};
