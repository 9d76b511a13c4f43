#pragma once
// The row of a confirmed booking in "my bookings": room, subject, start and
// a button to the detail. Built from its layout when made (the
// "MROrderIngCell" interface file). Main thread only.
#include <memory>
#include <string>

#include "meetingrooms/MRMyOrderDataModel.h"
#include "ui/TableViewCell.h"

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

class MROrderIngCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "meetingroomOrdering";
  static constexpr double kHeight = 120;

  MROrderIngCell();
  void configCellWithData(const MRMyOrderDataModel& booking);
  // "剩余%d分钟" and the like for a signed minute count; not shown by the screen.
  static std::string returnRemainTimeWithMinutes(long minutes);

  const std::shared_ptr<kit::Label>& mRorderCityLab() const { return city_; }
  const std::shared_ptr<kit::Label>& mRorderTitleLab() const { return title_; }
  const std::shared_ptr<kit::Label>& mRorderDateLab() const { return date_; }
  const std::shared_ptr<kit::Button>& mRorderGoBtn() const { return goBtn_; }

 private:
  std::shared_ptr<kit::Label> city_, title_, date_;
  std::shared_ptr<kit::ImageView> goImg_;
  std::shared_ptr<kit::Button> goBtn_;
  std::shared_ptr<kit::View> spareLine_;
};
