#pragma once
// A further row of recent rooms from its layout: three buttons side by
// side and a tap handler that clickAction hands the tapped one. No screen
// shows it; the room search uses SearchHistoryRecordTableViewCell.
#include <functional>
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Button;
}

class MeetingHistoryTableViewCell : public kit::TableViewCell {
 public:
  using ClickBlock = std::function<void(kit::Button& button)>;

  explicit MeetingHistoryTableViewCell(const std::string& reuseIdentifier = "MeetingHistoryTableViewCell");

  void clickAction(kit::Button& button);
  void setClickBtn(ClickBlock block) { clickBtn_ = std::move(block); }

  const std::shared_ptr<kit::Button>& firstBtn() const { return firstBtn_; }
  const std::shared_ptr<kit::Button>& secondBtn() const { return secondBtn_; }
  const std::shared_ptr<kit::Button>& thirdBtn() const { return thirdBtn_; }
  const std::shared_ptr<kit::Button>& firstMeetingRecodAction() const { return firstBtn_; }

 private:
  std::shared_ptr<kit::Button> firstBtn_, secondBtn_, thirdBtn_;
  ClickBlock clickBtn_;
};
