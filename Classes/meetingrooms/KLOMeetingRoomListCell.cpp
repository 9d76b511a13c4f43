/*
 * Lays out a room row and runs the open and close cycle of its free-time panel. A tap on the
 * toggle leads to showFreeTimeSegments, which either closes the row at once or requests the slots
 * and opens it when a valid reply arrives. Both ways end in a notification that carries the new
 * state to the host. The host's reload then comes back through setDataModel_status_dataArray, and
 * that call builds the visible panel from freeTimeSegments_. Callbacks hold the cell weakly, so a
 * late reply finds either a living cell or nothing to update.
 */
#include "meetingrooms/KLOMeetingRoomListCell.h"

#include <cmath>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/FreeTimeSlotButton.h"
#include "meetingrooms/KLOCustomLineSegmentView.h"
#include "meetingrooms/KLOMRFreeOrBusyTimeListDataModel.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/KLOUIHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

double W() { return kit::DeviceProfile::current().screenWidth(); }
// Scales a length drawn for a 375-point-wide screen: on a 414-point screen s(40) is 44.16.
double s(double n) { return n * W() / 375; }
kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
std::optional<std::string> textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v); }
kit::Value textOrEmpty(const std::optional<std::string>& t) { return kit::Value(t.value_or("")); }

// Four slots share a line and a started line counts in full: at width 375, 5 slots give 11 + 40 *
// 2 = 91. No slots give 40, room for the one-line message.
double panelHeight(std::size_t n) { return n == 0 ? s(40) : s(11) + s(40) * std::ceil(n / 4.0); }

}  // namespace

KLOMeetingRoomListCell::KLOMeetingRoomListCell(const std::string& reuseIdentifier)
    : KLOMeetingRoomListCell(reuseIdentifier, 14, 110) {}

// Both labels end 2 scaled points before the first icon: with 14 and 110 they are s(94) wide.
// Another pair of starts moves texts and icons together.
KLOMeetingRoomListCell::KLOMeetingRoomListCell(const std::string& reuseIdentifier, double textLeft, double firstIcon)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier), firstIcon_(firstIcon) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  auto& content = *contentView();
  // This line spans 68.5 to 69, the last half point of kRowHeight, so the two values have to
  // change together.
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 68.5, W(), 0.5), "#dddddd", content);
  roomName_ = std::make_shared<kit::Label>(kit::Rect(s(textLeft), 17, s(firstIcon - textLeft - 2), 15));
  roomName_->setFont(kit::Font::systemFontOfSize(12));
  roomName_->setTextColor(hex("#666666"));
  content.addSubview(roomName_);
  location_ = std::make_shared<kit::Label>(kit::Rect(s(textLeft), 36, s(firstIcon - textLeft - 2), 18));
  location_->setFont(kit::Font::systemFontOfSize(15));
  location_->setTextColor(hex("#4c4c4c"));
  location_->setNumberOfLines(1);
  location_->setAdjustsFontSizeToFitWidth(true);
  location_->setMinimumScaleFactor(0.7);
  content.addSubview(location_);
}

std::shared_ptr<KLOMeetingRoomListCell> KLOMeetingRoomListCell::initWithStyle_reuseIdentifier(
    kit::TableViewCellStyle, const std::string& reuseIdentifier) {
  return std::make_shared<KLOMeetingRoomListCell>(reuseIdentifier);
}

// At width 375 a row without slots becomes 69 + 40 = 109 high and one with 5 slots 69 + 91 = 160.
// It shares panelHeight with the panel itself, which keeps row and panel in step.
double KLOMeetingRoomListCell::expandedHeight(std::size_t slots) { return kRowHeight + panelHeight(slots); }

void KLOMeetingRoomListCell::revealOpenedRow(kit::TableView& table, long row) {
  // The reloaded table may have fewer rows than when the row was opened, so an index outside it is
  // ignored.
  if (row < 0 || row >= table.numberOfRowsInSection(0)) return;
  table.scrollToRowAtIndexPath_atScrollPosition_animated(kit::IndexPath::indexPathForRow_inSection(row, 0),
                                                         kit::TableViewScrollPosition::None, true);
}

void KLOMeetingRoomListCell::setDataModel_status_dataArray(const KLOMeetingRoomListCellDataModel& model, bool status,
                                                          const std::vector<std::string>& slots) {
  dataModel_ = model;
  // The icons start over before the checks below add this room's, so the reset has to stay ahead
  // of them.
  icons_.reset(kit::Rect(s(firstIcon_), 26, 25, 25));
  if (auto name = textOf(model.name)) roomName_->setText(*name);
  if (auto position = textOf(model.position)) {
    // Position "A" with people "8" reads "A丨8人"; without a capacity the position stands alone.
    std::string text = *position;
    if (auto people = textOf(model.people)) text += "丨" + *people + "人";
    location_->setText(text);
  }
  // The flags are compared as text: an absent value or anything other than "1" adds no icon.
  if (textOf(model.projection) == "1") createProjection();
  if (textOf(model.video) == "1") createVideo();
  if (textOf(model.phone) == "1") createPhone();
  // The toggle and the panel depend on a first free time; without one this call touches neither,
  // whatever status and slots hold.
  if (auto first = textOf(model.freeTimeStr)) {
    freeTime_btnStatus(*first, status);
    freeTimeViewIsShown_ = status;
    contentView()->addSubview(freeTime_);
    // A reused cell shows only the slots its host gives for this room.
    freeTimeSegments_ = slots;
    // Has to follow the assignment of the slots, because the panel's buttons and height are taken
    // from freeTimeSegments_.
    refreshFreeTimeView(status);
  }
}

// Creates the toggle on the first call and only changes its title later, so a reused cell keeps
// one toggle and one action. The arrow is set on both paths, since the creation uses the down
// arrow whatever the state.
std::shared_ptr<KLOCustomBasicView> KLOMeetingRoomListCell::freeTime_btnStatus(const std::string& text, bool shown) {
  if (!freeTime_) {
    // The cell owns the toggle and the toggle's action refers back to the cell; a strong pointer
    // here would let the two keep each other alive.
    std::weak_ptr<KLOMeetingRoomListCell> weak = std::static_pointer_cast<KLOMeetingRoomListCell>(self());
    freeTime_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
        kit::Rect(W() - 114, 19, 100, 31), kit::Color::whiteColor(), 0, text, kit::Font::systemFontOfSize(12),
        hex("#808080"), std::string("freeTimeArrow-down.png"), [weak](const std::shared_ptr<kit::View>&) {
          if (auto cell = weak.lock()) cell->showFreeTimeSegments();
        });
  } else {
    freeTime_->resetTitle(text);
  }
  freeTime_->setSelectedWithColorStr_imageName(std::nullopt, shown ? "freeTimeArrow-up.png" : "freeTimeArrow-down.png");
  return freeTime_;
}

void KLOMeetingRoomListCell::createProjection() { icons_.addProjection(*contentView()); }

void KLOMeetingRoomListCell::createVideo() { icons_.addVideo(*contentView()); }

void KLOMeetingRoomListCell::createPhone() { icons_.addPhone(*contentView()); }

// Sends {"status": shown}, with "array" added only when withSlots is true. An empty slot list is
// still sent as an empty array, which differs from a collapse, where the key is absent.
void KLOMeetingRoomListCell::post(bool shown, bool withSlots) {
  kit::Value object = kit::Value::dictionary({{"status", kit::Value(shown)}});
  if (withSlots) {
    kit::Value list = kit::Value::array();
    for (const auto& slot : freeTimeSegments_) list.append(kit::Value(slot));
    object.set("array", list);
  }
  // The posting cell travels as the notification's sender.
  kit::NotificationCenter::defaultCenter().post(kReloadNotification, object, kit::Value(), this);
}

// Collapsing needs no server: the flag and the slots are cleared and the host is told. Expanding
// changes no state here; the flag turns only once a valid reply is in, so a failed request leaves
// the row closed.
void KLOMeetingRoomListCell::showFreeTimeSegments() {
  if (!freeTimeViewIsShown_) {
    requestFreeTimeSegments();
    return;
  }
  freeTimeViewIsShown_ = false;
  freeTimeSegments_.clear();
  post(false, false);
}

void KLOMeetingRoomListCell::requestFreeTimeSegments() {
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  // The row's own work-place code goes first and the user's is the fallback. If both are missing,
  // an empty string is sent.
  auto wcode = textOf(dataModel_.wCode);
  if (!wcode) wcode = user.workPlaceID();
  const kit::Value body = kit::Value::dictionary({
      {"code", textOrEmpty(textOf(dataModel_.code))},
      {"date", textOrEmpty(textOf(dataModel_.requestDate))},
      {"status", textOrEmpty(textOf(dataModel_.free))},
      {"surce", textOrEmpty(user.userSystemID())},
      {"wcode", textOrEmpty(wcode)},
  });
  // A base URL stored under "serverWai" takes precedence over the one from the build settings.
  auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  const kit::Value params = kit::Value::dictionary({
      {"requestDict", body},
      {"messageName", kit::Value("listTimeByMeetRoom")},
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"userName", textOrEmpty(user.userName())},
  });
  // An earlier request is cancelled before its pointer is replaced, as the cell keeps track of one
  // request at a time.
  if (timeSegmentsrequest_) timeSegmentsrequest_->cancleRequest();
  timeSegmentsrequest_ = KTLOChainRequest::initWithDictionary(params);
  auto window = kit::Application::shared().keyWindow();
  KTLOBaseUtilityHelper::showLoadingOnSuperview(window);
  std::weak_ptr<KLOMeetingRoomListCell> weak = std::static_pointer_cast<KLOMeetingRoomListCell>(self());
  // Captures nothing and looks up the key window when it runs, so the loading view is dismissed
  // and the message shown even if the cell is gone.
  auto failed = [] {
    KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(kit::Application::shared().keyWindow());
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        1, std::string("您的网络好像不太给力，请稍后重试"), kit::Application::shared().keyWindow(), 1);
  };
  timeSegmentsrequest_->startWithCompletionBlockWithSuccess_failure(
      [weak, failed](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        // A request can complete and still bring an unusable reply; that ends like a network
        // failure, with the cell's state unchanged.
        if (KTLONetworkUtilityHelper::isValidData(reply) != KTLONetworkUtilityHelper::kValid) {
          failed();
          return;
        }
        // Comes before the check of the cell, otherwise a cell released in the meantime would
        // leave the loading view on the window.
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(kit::Application::shared().keyWindow());
        auto cell = weak.lock();
        if (!cell) return;
        const auto segments = KLOMRFreeOrBusyTimeListDataModel::paraDataModelFromDataDictionary(reply["content"]);
        cell->freeTimeSegments_.clear();
        // Entries without a text are left out, so there can be fewer buttons than elements in
        // "time".
        for (const auto& slot : segments.time.asArray())
          if (auto text = textOf(slot)) cell->freeTimeSegments_.push_back(*text);
        // The refresh gets the flag from before the flip. For a closed row that is false, so it
        // only removes an old panel and sets the down arrow; the flag then becomes true, and the
        // open panel is built when the host configures the cell again.
        cell->refreshFreeTimeView(cell->freeTimeViewIsShown_);
        cell->freeTimeViewIsShown_ = !cell->freeTimeViewIsShown_;
        cell->post(cell->freeTimeViewIsShown_, true);
      },
      [failed](const std::shared_ptr<KTLOBaseRequest>&) { failed(); });
}

// Rebuilds the panel instead of updating it: the one found by kPanelTag is removed first, so
// repeated calls do not stack panels. With shown false the work ends there.
void KLOMeetingRoomListCell::refreshFreeTimeView(bool shown) {
  if (freeTime_)
    freeTime_->setSelectedWithColorStr_imageName(std::nullopt, shown ? "freeTimeArrow-up.png" : "freeTimeArrow-down.png");
  if (auto old = contentView()->viewWithTag(kPanelTag)) old->removeFromSuperview();
  if (!shown) return;
  const std::size_t n = freeTimeSegments_.size();
  const double p = panelHeight(n);
  // Starts at 68.5 and is added after the row's bottom line, so it covers that line and the dashed
  // one takes its place.
  auto panel = KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 68.5, W(), p + 1), "#f2f2f2",
                                                                     *contentView());
  panel->setTag(kPanelTag);
  panel->addSubview(std::make_shared<KLOCustomLineSegmentView>(kit::Rect(0, 0, W(), 0.5)));
  for (std::size_t i = 0; i < n; ++i)
    panel->addSubview(buttonWithFrame_title(
        kit::Rect(s(15) + static_cast<double>(i % 4) * s(87), s(11) + static_cast<double>(i / 4) * s(41), s(80), s(31)),
        freeTimeSegments_[i]));
  // An empty list still opens the row; the message fills the panel's height so that it sits in the
  // middle.
  if (n == 0) {
    auto none = std::make_shared<kit::Label>(kit::Rect(0, 0, W(), p));
    none->setText(std::string("当前没有可选时段"));
    none->setFont(kit::Font::systemFontOfSize(11));
    none->setTextColor(hex("#666666"));
    none->setTextAlignment(kit::TextAlignment::Center);
    panel->addSubview(none);
  }
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, p + 0.5, W(), 0.5), "#dddddd", *panel);
}

std::shared_ptr<kit::Button> KLOMeetingRoomListCell::buttonWithFrame_title(const kit::Rect& frame,
                                                                          const std::string& title) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(frame);
  styleFreeTimeSlotButton(*button, title, kit::Image::imageWithColor(hex("#808080"), frame.size));
  // The button hangs in the cell's own view tree, so its action holds the cell weakly to avoid an
  // ownership cycle.
  std::weak_ptr<KLOMeetingRoomListCell> weak = std::static_pointer_cast<KLOMeetingRoomListCell>(self());
  button->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto cell = weak.lock())
          if (auto* b = dynamic_cast<kit::Button*>(&sender)) cell->clickButton(*b);
      },
      kit::ControlEventTouchUpInside);
  return button;
}

// The selection flips before the block runs, so the host reads the new state from the button.
// Without a block only the selection changes.
void KLOMeetingRoomListCell::clickButton(kit::Button& button) {
  button.setSelected(!button.isSelected());
  if (clickView_) clickView_(button);
}
