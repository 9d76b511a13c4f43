#pragma once
// What the message-list rows share: the title, time and text labels over a
// thin line, their fonts, their colours (set whenever the selection is
// set) and their layout. A row class names the colours of its time and
// text and the height of its text, and adds what else it shows. The cell
// owns its subviews; the outlets are weak references into them. Main
// thread only.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}  // namespace kit

class MesgEntryTableViewCell : public kit::TableViewCell {
 public:
  // The message rows' label: the system font of the size, and for the time
  // label right-aligned.
  static std::shared_ptr<kit::Label> labelOfSize(double fontSize);
  static std::shared_ptr<kit::Label> timeLabel();

  std::shared_ptr<kit::View> cellLine() const { return line_.lock(); }

  // The title "#4c4c4c", the time and text in the row's colours, the line
  // 0.5 high in "#cccccc".
  void setSelected_animated(bool on, bool animated) override;
  void layoutSubviews() override;

 protected:
  struct Look {
    const char* timeColor;
    const char* textColor;
    double textHeight;
  };
  MesgEntryTableViewCell(const std::string& reuseIdentifier, Look look);

  std::shared_ptr<kit::Label> titleLab() const { return name_.lock(); }
  std::shared_ptr<kit::Label> timeLab() const { return date_.lock(); }
  std::shared_ptr<kit::Label> textLab() const { return detail_.lock(); }
  // Adds a view of the row's own under the line.
  void addBelowLine(const std::shared_ptr<kit::View>& view);

 private:
  Look look_;
  std::weak_ptr<kit::Label> name_, date_, detail_;
  std::weak_ptr<kit::View> line_;
};
