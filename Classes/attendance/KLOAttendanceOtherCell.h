#pragma once
// The remark row of the applications: "备注 (选填)" over a bordered text
// view. A return ends editing instead of breaking the line; the end of
// editing resigns the keyboard. No length limit. Reused under "other".
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/TableViewCell.h"
#include "ui/TextView.h"

namespace kit {
class Label;
}  // namespace kit

class KLOAttendanceOtherCell : public kit::TableViewCell, public kit::TextViewDelegate {
 public:
  static constexpr const char* kReuseIdentifier = "other";
  static constexpr double kHeight = 100;

  static std::shared_ptr<KLOAttendanceOtherCell> make(const std::string& reuseIdentifier);
  KLOAttendanceOtherCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier);

  void setOherInfo(const std::optional<std::string>& text);
  const std::shared_ptr<kit::TextView>& textView() const { return textView_; }
  const std::shared_ptr<kit::Label>& titleLabel() const { return title_; }

  bool textView_shouldChangeTextInRange_replacementText(kit::TextView& view, kit::Range range,
                                                        const std::string& text) override;
  void textViewDidEndEditing(kit::TextView& view) override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> title_;
  std::shared_ptr<kit::TextView> textView_;
};
