#include "home/DaiBanNotificationTableViewController.h"

#include "attendance/DaKaTimeSetTableViewCell.h"
#include "attendance/switchTableViewCell.h"
#include "core/KTLOChainRequest.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "ui/NavigationBar.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
std::string effectiveEnable(const std::optional<std::string>& v) { return v == "0" ? "0" : "1"; }
std::string effectiveType(const std::optional<std::string>& v) { return v == "02" ? "02" : "01"; }

}  // namespace

DaiBanNotificationTableViewController::DaiBanNotificationTableViewController() = default;

bool DaiBanNotificationTableViewController::isRealTime() const { return effectiveType(backlogMsgType_) == "01"; }

void DaiBanNotificationTableViewController::loadView() {
  ViewController::loadView();
  table_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Plain);
  table_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  // The content starts below the status and navigation bars, as the
  // phone insets a screen's first scroll view.
  table_->setContentInset({kit::NavigationBar::kHeight + 20, 0, 0, 0});
  table_->setContentOffset({0, -(kit::NavigationBar::kHeight + 20)});
  view()->addSubview(table_);
}

void DaiBanNotificationTableViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("待办通知"));
  auto self = selfAs<DaiBanNotificationTableViewController>();
  table_->setDataSource(self);
  table_->setDelegate(self);
  PublicMethods::setExtraCellLineHidden(*table_);
  const auto grey = kit::Color::rgba(0.9176, 0.9176, 0.9176);
  view()->setBackgroundColor(grey);
  table_->setBackgroundColor(grey);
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
  tip.addAttributes_range(red, {18, 5});
  tip.addAttributes_range(red, {26, 5});
  dingShiTiShi_->setAttributedText(tip);
  dingShiTiShi_->setHidden(isRealTime());
  view()->addSubview(dingShiTiShi_);
}

void DaiBanNotificationTableViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  SaveNotificationDaiBanVCConfigurationInfo();
}

long DaiBanNotificationTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return backlogMsgEnable_ == "0" ? 1 : 2;
}

std::shared_ptr<kit::TableViewCell> DaiBanNotificationTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  const auto grey = PublicMethods::hexStringToColor("#666666");
  if (indexPath.row == 0) {
    auto cell = std::dynamic_pointer_cast<switchTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(switchTableViewCell::kReuseIdentifier));
    if (!cell) cell = switchTableViewCell::loadFromNib();
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    cell->nameLabel()->setText(std::string("待办通知"));
    cell->nameLabel()->setTextColor(grey);
    auto toggle = cell->theSwitch();
    const bool off = backlogMsgEnable_ == "0";
    toggle->setOn(!off);
    if (off) dingShiTiShi_->setHidden(true);
    toggle->removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
    std::weak_ptr<DaiBanNotificationTableViewController> weak = selfAs<DaiBanNotificationTableViewController>();
    toggle->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto self = weak.lock()) self->daiBanSwitch(static_cast<kit::Switch&>(sender));
        },
        kit::ControlEventValueChanged);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<DaKaTimeSetTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(DaKaTimeSetTableViewCell::kReuseIdentifier));
  if (!cell) cell = DaKaTimeSetTableViewCell::loadFromNib();
  cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
  cell->nameLabel()->setText(std::string("通知方式"));
  cell->nameLabel()->setTextColor(grey);
  cell->detailLabel()->setText(std::string(isRealTime() ? "实时通知" : "定时通知"));
  cell->detailLabel()->setTextColor(grey);
  dingShiTiShi_->setHidden(isRealTime());
  return cell;
}

void DaiBanNotificationTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                             kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row != 1) return;
  modeSheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("通知方式设置"), selfAs<kit::ActionSheetDelegate>(), std::string("取消"), std::nullopt,
      {"实时通知", "定时通知"});
  modeSheet_->showInView(view());
}

void DaiBanNotificationTableViewController::daiBanSwitch(kit::Switch& sender) {
  backlogMsgEnable_ = sender.isOn() ? "1" : "0";
  table_->reloadData();
}

void DaiBanNotificationTableViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet,
                                                                            long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  if (buttonIndex == 0)
    backlogMsgType_ = "01";
  else if (buttonIndex == 1)
    backlogMsgType_ = "02";
  else
    return;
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
    if (isEmpty(backlogMsgEnable_)) backlogMsgEnable_ = "1";
    if (isEmpty(backlogMsgType_)) backlogMsgType_ = "01";
    body.set("backlogMsgEnable", kit::Value(*backlogMsgEnable_));
    body.set("backlogMsgType", kit::Value(*backlogMsgType_));
  }
  kit::Value params = kit::Value::dictionary();
  params.set("messageName", kit::Value("msgBox/saveSetting"));
  params.set("baseUrl", kit::Value(MesgBoxRequestHelper::outerBaseUrl()));
  params.set("requestMethod", kit::Value("post"));
  params.set("requestDict", body);
  auto request = KTLOChainRequest::initWithDictionary(params);
  // The opener is not held: its report reaches it only while it exists.
  std::weak_ptr<refreshDelegate> delegate = delegate_;
  request->startWithCompletionBlockWithSuccess_failure(
      [delegate, body](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        if (kit::intOf(reply["errorCode"]) != 0) {
          PublicMethods::saveFailShowInWindows();
          return;
        }
        if (auto opener = delegate.lock()) opener->refreshMode(body);
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) { PublicMethods::saveFailShowInWindows(); });
}
