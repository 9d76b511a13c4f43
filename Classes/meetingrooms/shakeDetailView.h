#pragma once
// The shake search's result card: the offered room (name, today's date and
// time span, position), the number of free rooms on a round badge, and the
// buttons "放弃" (takes the overlay off the window) and "立即预定" (books the
// offer with "shookReserve"). An offer is booked at most once: taps while
// its booking is under way, or after it was booked, send nothing.
//
// The booking's blocks hold the card. Main thread only.
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/View.h"

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

class shakeDetailView : public kit::View {
 public:
  static constexpr const char* kRemainText = "剩余        个空闲会议室";
  static constexpr const char* kContinueText = "别放弃,继续摇一摇试一试";

  explicit shakeDetailView(const kit::Rect& frame);
  // The detail is not used.
  static std::shared_ptr<shakeDetailView> initWithFrame_withDetailInfo(const kit::Rect& frame, const kit::Value& detail);

  void showSDetailWithInfo(const kit::Value& content);
  static std::string dateStrWithfullStr(const std::string& time);
  static std::string timeStrWithfullStr(const std::string& time);
  void cancleMeetingroom(kit::Button& button);
  void confirmMeetingroom(kit::Button& button);
  void confirmSuccessOrFailed(bool success);
  void tapBG(kit::GestureRecognizer& tap) {}

  const kit::Value& shakeInfo() const { return shakeInfo_; }
  const std::string& retainDays() const { return retainDays_; }
  void setRetainDays(std::string days) { retainDays_ = std::move(days); }
  const std::string& workPlace() const { return workPlace_; }
  void setWorkPlace(std::string code) { workPlace_ = std::move(code); }
  bool isReserving() const { return reserving_; }

  const std::shared_ptr<kit::Label>& cityLab() const { return cityLab_; }
  const std::shared_ptr<kit::Label>& dateLab() const { return dateLab_; }
  const std::shared_ptr<kit::Label>& timeLab() const { return timeLab_; }
  const std::shared_ptr<kit::Label>& meetroomInfoLab() const { return meetroomInfoLab_; }
  const std::shared_ptr<kit::Button>& retaincountBtn() const { return retaincountBtn_; }
  const std::shared_ptr<kit::Label>& retainLab() const { return retainLab_; }
  const std::shared_ptr<kit::Button>& confirmBtn() const { return confirmBtn_; }
  const std::shared_ptr<kit::Button>& cancleBtn() const { return cancleBtn_; }

 private:
  void build();
  void reserveReply(const kit::Value& reply);
  void failWithToast(const std::string& text);

  std::shared_ptr<kit::View> headerBgView_;
  std::shared_ptr<kit::Label> cityLab_, dateLab_, meetroomInfoLab_, retainLab_, continueLab_, timeLab_;
  std::shared_ptr<kit::ImageView> localImg_;
  std::shared_ptr<kit::Button> retaincountBtn_, cancleBtn_, confirmBtn_;
  kit::Value shakeInfo_ = kit::Value::dictionary();
  std::string retainDays_, workPlace_;
  bool reserving_ = false;
};
