#pragma once
// The row of a booking awaiting the user's confirmation: room, subject,
// start, the time left for confirming, a detail button and the confirm and
// cancel buttons, whose actions and states the host sets. Built from its
// layout when made (the "MRMyOrderTableViewCell" interface file). Main
// thread only.
#include <memory>
#include <optional>
#include <string>

#include "meetingrooms/MRMyOrderDataModel.h"
#include "ui/AttributedString.h"
#include "ui/TableViewCell.h"

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

class MRMyOrderTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "meetingroomOrderuse";
  static constexpr double kHeight = 163;

  MRMyOrderTableViewCell();
  void awakeFromNib();
  void configCellWithData(const MRMyOrderDataModel& booking);
  // "剩余确认时间:%d天%d小时%d分钟" of the minutes, the colon on in the skin colour.
  static kit::AttributedString returnRemainTimeWithMinutes(const std::optional<std::string>& minutes);
  static kit::AttributedString newStrWithNewStr(const std::string& text);

  const std::shared_ptr<kit::Label>& mrMyorderCityLab() const { return city_; }
  const std::shared_ptr<kit::Label>& mrMyorderSubTitleLab() const { return subTitle_; }
  const std::shared_ptr<kit::Label>& mrMyorderDateLab() const { return date_; }
  const std::shared_ptr<kit::Label>& mrMyorderRetainTimeLab() const { return retainTime_; }
  const std::shared_ptr<kit::View>& mrMyorderSpareLine() const { return spareLine_; }
  const std::shared_ptr<kit::Button>& mrMyorderBtn() const { return detailBtn_; }
  const std::shared_ptr<kit::ImageView>& mrMyorderGoImg() const { return goImg_; }
  const std::shared_ptr<kit::Button>& mrMyorderConfirmBtn() const { return confirmBtn_; }
  const std::shared_ptr<kit::Button>& mrMyorderCancleBtn() const { return cancleBtn_; }

 private:
  std::shared_ptr<kit::Label> city_, subTitle_, date_, retainTime_;
  std::shared_ptr<kit::View> spareLine_;
  std::shared_ptr<kit::Button> detailBtn_, confirmBtn_, cancleBtn_;
  std::shared_ptr<kit::ImageView> goImg_;
};
