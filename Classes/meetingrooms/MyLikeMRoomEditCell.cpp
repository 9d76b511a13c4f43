/*
 * Builds a room row and redraws its changing parts each time it is filled. The constructor makes
 * what does not depend on the room; setDataModel_status_dataArray stores the model, then adds the
 * icons and the free-time button. A tap on that button runs showFreeTimeSegments and
 * requestFreeTimeSegments, which read the segments again from the stored model, redraw through
 * refreshFreeTimeView and tell the host. Filling therefore has to come before a tap.
 */
#include "meetingrooms/MyLikeMRoomEditCell.h"

#include <cmath>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "meetingrooms/FreeTimeSlotButton.h"
#include "meetingrooms/KLOCustomLineSegmentViewEdit.h"
#include "meetingrooms/KLOMeetingRoomListCell.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/UIButtonCustomer.h"
#include "shell/UIImageZuAdditions.h"
#include "shell/UILabelCustomer.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

constexpr const char* kUnchecked = "uncheck_flist.png";
constexpr const char* kChecked = "select74x74@2x";

double W() { return kit::DeviceProfile::current().screenWidth(); }
// Scales a length meant for a screen 375 wide to the current one: s(40) is 40 at 375 and about
// 44.2 at 414.
double s(double n) { return n * W() / 375; }
kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
std::optional<std::string> textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v); }

}  // namespace

MyLikeMRoomEditCell::MyLikeMRoomEditCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  freeTimeViewIsShown_ = false;
  auto& content = *contentView();
  // The dividing line has the same y as the free-time panel, which is added later and so covers it
  // while open.
  content.addSubview(viewWithFrame_backgroundColorStr(kit::Rect(0, 68.5, W(), 0.5), "#dddddd"));
  checkBtn_ = UIButtonCustomer::buttonWithFrame_title_titleColor_titleFont_backgroundImage_actionTarget_AndAction(
      kit::Rect(10, 30, 20, 20), std::nullopt, std::nullopt, kit::Font::systemFontOfSize(14), std::string(kUnchecked),
      this, [this](kit::Control& sender) { checkBtnClick(static_cast<kit::Button&>(sender)); });
  content.addSubview(checkBtn_);
  roomName_ = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(s(40), 19, s(80), 13), std::string(), 12, kit::TextAlignment::Left, hex("#666666"));
  location_ = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(s(40), 36, s(100), 16), std::string(), 15, kit::TextAlignment::Left, hex("#4c4c4c"));
  location_->setNumberOfLines(1);
  content.addSubview(roomName_);
  content.addSubview(location_);
}

std::shared_ptr<MyLikeMRoomEditCell> MyLikeMRoomEditCell::initWithStyle_reuseIdentifier(
    kit::TableViewCellStyle, const std::string& reuseIdentifier) {
  return std::make_shared<MyLikeMRoomEditCell>(reuseIdentifier);
}

std::shared_ptr<kit::View> MyLikeMRoomEditCell::viewWithFrame_backgroundColorStr(const kit::Rect& frame,
                                                                              const std::string& colour) {
  auto view = std::make_shared<kit::View>(frame);
  view->setBackgroundColor(KTLOBaseUtilityHelper::colorWithHexString(colour));
  return view;
}

// ---- filling --------------------------------------------------------------------------------

void MyLikeMRoomEditCell::setDataModel_status_dataArray(const KLOMeetingRoomListCellDataModel& model, bool status,
                                                       const std::vector<std::string>& segments) {
  // The whole model is kept because a later tap reads freeTimeArray from it, after this call has
  // returned.
  dataModel_ = model;
  icons_.reset(kit::Rect(s(130), 20, 25, 25));
  if (auto name = textOf(model.name)) roomName_->setText(*name);
  if (auto position = textOf(model.position)) location_->setText(*position);
  // Equipment flags are compared as text, and just "1" adds an icon; a missing flag or another
  // value adds none.
  if (textOf(model.projection) == "1") createProjection();
  if (textOf(model.video) == "1") createVideo();
  if (textOf(model.phone) == "1") createPhone();
  if (auto minutes = textOf(model.freeTimeStr)) {
    contentView()->addSubview(freeTime_btnStatus(*minutes + "分钟空闲", status));
    // The host's state replaces the cell's own, since a reused cell may last have shown a row in
    // the other state.
    freeTimeViewIsShown_ = status;
    if (!segments.empty()) freeTimeSegments_ = segments;
    refreshFreeTimeView(status);
  }
}

void MyLikeMRoomEditCell::createProjection() { icons_.addProjection(*contentView()); }

void MyLikeMRoomEditCell::createVideo() { icons_.addVideo(*contentView()); }

void MyLikeMRoomEditCell::createPhone() { icons_.addPhone(*contentView()); }

// Creates the button on first use and keeps it. Title and arrow are set on each call, because the
// kept button still shows the previous room's minutes and state. The handler holds the cell
// weakly: the cell owns the button, and a strong reference would keep both alive for good.
std::shared_ptr<KLOCustomBasicView> MyLikeMRoomEditCell::freeTime_btnStatus(const std::string& text, bool open) {
  if (!freeTime_) {
    std::weak_ptr<MyLikeMRoomEditCell> weak = std::static_pointer_cast<MyLikeMRoomEditCell>(self());
    freeTime_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
        kit::Rect(W() - 14 - 82, 19, 82, 31), kit::Color::whiteColor(), 0, text, kit::Font::systemFontOfSize(12),
        hex("#808080"), std::string("freeTimeArrow-down.png"), [weak](const std::shared_ptr<kit::View>&) {
          if (auto cell = weak.lock()) cell->showFreeTimeSegments();
        });
  }
  freeTime_->resetTitle(text);
  freeTime_->setSelectedWithColorStr_imageName(std::nullopt, open ? "freeTimeArrow-up.png" : "freeTimeArrow-down.png");
  return freeTime_;
}

// ---- the check box --------------------------------------------------------------------------

void MyLikeMRoomEditCell::checkBtnClick(kit::Button& button) {
  // The box has no separate flag; its background image is its state. An image other than
  // kUnchecked counts as ticked and is changed back to kUnchecked.
  const bool unchecked = button.backgroundImageForState(kit::ControlStateNormal) == kit::Image::imageNamed(kUnchecked);
  button.setBackgroundImage_forState(unchecked ? PublicMethods::getSkinUIImage(kChecked) : kit::Image::imageNamed(kUnchecked),
                                     kit::ControlStateNormal);
  // The host stores the row in the tag as (row + 1) * 1001, so a tag of 3003 gives (3003 - 1001) /
  // 1001 = row 2.
  if (auto delegate = delegate_.lock()) delegate->MLRoomCellCheck((button.tag() - 1001) / 1001);
}

// ---- the free-time panel --------------------------------------------------------------------

void MyLikeMRoomEditCell::showFreeTimeSegments() {
  // The flag flips first, because the next call both draws and posts the new state.
  freeTimeViewIsShown_ = !freeTimeViewIsShown_;
  requestFreeTimeSegments();
}

void MyLikeMRoomEditCell::requestFreeTimeSegments() {
  // The segments are read from the model on closing as well as on opening, so the posted "array"
  // is filled in both cases and "status" alone tells them apart. Entries without text are skipped.
  freeTimeSegments_.clear();
  for (const auto& segment : dataModel_.freeTimeArray.asArray())
    if (auto text = textOf(segment)) freeTimeSegments_.push_back(*text);
  refreshFreeTimeView(freeTimeViewIsShown_);
  kit::Value list = kit::Value::array();
  for (const auto& segment : freeTimeSegments_) list.append(kit::Value(segment));
  // The posting cell travels as the notification's sender, as the room rows' do.
  kit::NotificationCenter::defaultCenter().post(
      KLOMeetingRoomListCell::kReloadNotification,
      kit::Value::dictionary({{"status", kit::Value(freeTimeViewIsShown_)}, {"array", list}}), kit::Value(), this);
}

void MyLikeMRoomEditCell::refreshFreeTimeView(bool open) {
  if (!open) {
    if (freeTime_) freeTime_->setSelectedWithColorStr_imageName(std::nullopt, "freeTimeArrow-down.png");
    // The panel is found by its tag; no field refers to it, so removing it from the content view
    // is all that closing takes.
    if (auto panel = contentView()->viewWithTag(kPanelTag)) panel->removeFromSuperview();
    return;
  }
  if (freeTime_) freeTime_->setSelectedWithColorStr_imageName(std::nullopt, "freeTimeArrow-up.png");
  const std::size_t n = freeTimeSegments_.size();
  if (n == 0) return;
  // The earlier panel goes first, or each refresh would put another one with the same tag on top
  // of it.
  if (auto old = contentView()->viewWithTag(kPanelTag)) old->removeFromSuperview();
  // Four buttons to a line, rounded up: at a width of 375, five segments need two lines and h is
  // 11 + 2 * 40 = 91.
  const double h = s(11) + s(40) * std::ceil(static_cast<double>(n) / 4);
  auto panel = viewWithFrame_backgroundColorStr(kit::Rect(0, 68.5, W(), h + 1), "#f2f2f2");
  panel->setTag(kPanelTag);
  panel->addSubview(std::make_shared<KLOCustomLineSegmentViewEdit>(kit::Rect(0, 0, W(), 0.5)));
  kit::Rect frame(s(15), s(11), s(80), 31);
  for (std::size_t i = 0; i < n; ++i) {
    panel->addSubview(buttonWithFrame_title_action(frame, freeTimeSegments_[i]));
    // After each fourth button the next line starts. At a width of 375 the buttons stand at x 15,
    // 102, 189 and 276, and the fifth is back at 15 with y 11 + 41 = 52.
    if ((i + 1) % 4 != 0) {
      frame.origin.x += s(87);
    } else {
      frame.origin.x = s(15);
      frame.origin.y += s(41);
    }
  }
  // The closing line fills the last half point of the panel, whose height is h + 1.
  panel->addSubview(viewWithFrame_backgroundColorStr(kit::Rect(0, h + 0.5, W(), 0.5), "#dddddd"));
  contentView()->addSubview(panel);
}

// Makes one segment button, with a grey view of the same size rendered to an image for its
// styling. The cell owns the button through its content view, hence the weak reference in the
// handler.
std::shared_ptr<kit::Button> MyLikeMRoomEditCell::buttonWithFrame_title_action(const kit::Rect& frame,
                                                                               const std::string& title) {
  auto button = std::make_shared<kit::Button>(frame);
  auto fill = viewWithFrame_backgroundColorStr(kit::Rect(0, 0, frame.width(), frame.height()), "#808080");
  styleFreeTimeSlotButton(*button, title, UIImageZuAdditions::imageWithView(*fill));
  std::weak_ptr<MyLikeMRoomEditCell> weak = std::static_pointer_cast<MyLikeMRoomEditCell>(self());
  button->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto cell = weak.lock()) cell->clickButton(static_cast<kit::Button&>(sender));
      },
      kit::ControlEventTouchUpInside);
  return button;
}

void MyLikeMRoomEditCell::clickButton(kit::Button& button) {
  // The selection changes before the handler runs, so the handler sees the button's new state.
  button.setSelected(!button.isSelected());
  if (clickView_) clickView_(button);
}
