#pragma once
// A table cell that lists approval steps as lines of views: the step's
// name, a green dot, the approver and when the step was done, with an
// orange line from each dot down to the next. The first step (the
// application itself) is left out. Nothing places this cell today; it is
// kept with the time line it belongs to. Main thread only.
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/TableViewCell.h"

class TimeLineViewControl;

class TimeLineCell : public kit::TableViewCell {
 public:
  static constexpr double kFirstLineY = 55;
  static constexpr double kLineSpacing = 50;

  explicit TimeLineCell(kit::TableViewCellStyle style = kit::TableViewCellStyle::Default,
                        const std::string& reuseIdentifier = "");
  static std::shared_ptr<TimeLineCell> initWithStyle_reuseIdentifier(kit::TableViewCellStyle style,
                                                                     const std::string& reuseIdentifier);

  // Adds one line for each step after the first; fewer than two steps add
  // nothing. The animation flag changes nothing.
  void cellCreateWithData_WithAnimation(const kit::Value& steps, bool animated);

  // Never set by the cell itself.
  const std::shared_ptr<TimeLineViewControl>& timeline() const { return timeline_; }
  void setTimeline(std::shared_ptr<TimeLineViewControl> timeline) { timeline_ = std::move(timeline); }

 private:
  void addLine(const kit::Value& step, double y, bool last);

  std::shared_ptr<TimeLineViewControl> timeline_;
};
