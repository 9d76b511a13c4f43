/*
 * Shows and edits two optional settings, the on/off flag and the delivery mode, in a table of at
 * most two rows. The switch and the action sheet write only to the fields and then reload the
 * table, and building the rows brings the tip label into line with them. On leaving, the save
 * compares the fields with the values captured at load, or sends both, depending on the base
 * class's saveChangedOnly_. The reply block then passes the sent dictionary to the opener.
 */
#include "home/DaiBanNotificationTableViewController.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "home/NotificationSettingRows.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
// Only an exact "0" reads as off; a missing, empty or unexpected value reads as on.
std::string effectiveEnable(const std::optional<std::string>& v) { return v == "0" ? "0" : "1"; }
// A missing mode is saved as real time, so it reads as real time; any other
// mode but "01" reads as timed.
std::string effectiveType(const std::optional<std::string>& v) { return isEmpty(v) ? "01" : *v; }

}  // namespace

DaiBanNotificationTableViewController::DaiBanNotificationTableViewController() = default;

bool DaiBanNotificationTableViewController::isRealTime() const { return effectiveType(backlogMsgType_) == "01"; }

void DaiBanNotificationTableViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("待办通知"));
  NotificationSettingRows::prepareTable(*table_, selfAs<DaiBanNotificationTableViewController>(),
                                        kit::Color::rgba(0.9176, 0.9176, 0.9176));
  // These are the baseline for the changed-only save. The setters must therefore run before the
  // view loads: a value set later would count as a change made by the user.
  openedEnable_ = backlogMsgEnable_;
  openedType_ = backlogMsgType_;

  const double width = kit::DeviceProfile::current().screenWidth();
  dingShiTiShi_ = std::make_shared<kit::Label>(kit::Rect{15, 82, width - 30, 60});
  dingShiTiShi_->setFont(kit::Font::systemFontOfSize(13));
  dingShiTiShi_->setNumberOfLines(2);
  kit::TextAttributes base;
  base.font = kit::Font::systemFontOfSize(13);
  kit::AttributedString tip(kTipText, base);
  kit::TextAttributes red;
  red.foregroundColor = kit::Color::redColor();
  // The ranges are start and length in kTipText, counted in characters from 0: 18 to 22 cover
  // "10：00" and 26 to 30 cover "16：00". Changing the text means recounting them.
  tip.addAttributes_range(red, {18, 5});
  tip.addAttributes_range(red, {26, 5});
  dingShiTiShi_->setAttributedText(tip);
  dingShiTiShi_->setHidden(isRealTime());
  view()->addSubview(dingShiTiShi_);
}

long DaiBanNotificationTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  // When off, the mode row goes away. A missing flag still gives two rows, in line with
  // effectiveEnable.
  return backlogMsgEnable_ == "0" ? 1 : 2;
}

std::shared_ptr<kit::TableViewCell> DaiBanNotificationTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  if (indexPath.row == 0) {
    auto cell = NotificationSettingRows::switchRow(tableView, std::string("待办通知"));
    auto toggle = cell->theSwitch();
    const bool off = backlogMsgEnable_ == "0";
    toggle->setOn(!off);
    // With the flag off the mode row is not built, so the tip has to be hidden here. Once the
    // switch is on again, the mode row below sets it from the mode.
    if (off) dingShiTiShi_->setHidden(true);
    NotificationSettingRows::setSwitchAction(*toggle, selfAs<DaiBanNotificationTableViewController>(),
                                             &DaiBanNotificationTableViewController::daiBanSwitch);
    return cell;
  }
  auto cell = NotificationSettingRows::choiceRow(tableView);
  cell->nameLabel()->setText(std::string("通知方式"));
  cell->detailLabel()->setText(std::string(isRealTime() ? "实时通知" : "定时通知"));
  dingShiTiShi_->setHidden(isRealTime());
  return cell;
}

void DaiBanNotificationTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                             kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row != 1) return;
  modeSheet_ = NotificationSettingRows::showChoiceSheet("通知方式设置", selfAs<kit::ActionSheetDelegate>(), "实时通知",
                                                       "定时通知", view());
}

void DaiBanNotificationTableViewController::daiBanSwitch(kit::Switch& sender) {
  backlogMsgEnable_ = sender.isOn() ? "1" : "0";
  table_->reloadData();
}

void DaiBanNotificationTableViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet,
                                                                            long buttonIndex) {
  auto code = NotificationSettingRows::choiceCodeOf(sheet, buttonIndex);
  // A button without a code leaves the mode as it was.
  if (!code) return;
  backlogMsgType_ = code;
  table_->reloadData();
}

void DaiBanNotificationTableViewController::SaveNotificationDaiBanVCConfigurationInfo() {
  kit::Value body = kit::Value::dictionary();
  if (saveChangedOnly_) {
    // The opener's values were not the server's: only what the user changed goes.
    if (effectiveEnable(backlogMsgEnable_) != effectiveEnable(openedEnable_))
      body.set("backlogMsgEnable", kit::Value(effectiveEnable(backlogMsgEnable_)));
    if (effectiveType(backlogMsgType_) != effectiveType(openedType_))
      body.set("backlogMsgType", kit::Value(effectiveType(backlogMsgType_)));
    if (body.count() == 0) return;
  } else {
    // The defaults go into the fields first, so that both can be dereferenced below.
    if (isEmpty(backlogMsgEnable_)) backlogMsgEnable_ = "1";
    if (isEmpty(backlogMsgType_)) backlogMsgType_ = "01";
    body.set("backlogMsgEnable", kit::Value(*backlogMsgEnable_));
    body.set("backlogMsgType", kit::Value(*backlogMsgType_));
  }
  // The opener is not held: its report reaches it only while it exists.
  std::weak_ptr<refreshDelegate> delegate = delegate_;
  // The block keeps its own copy of the body, so the opener is told exactly what was sent.
  MesgBoxRequestHelper::saveSetting(body, [delegate, body](const kit::Value&) {
    if (auto opener = delegate.lock()) opener->refreshMode(body);
  });
}
