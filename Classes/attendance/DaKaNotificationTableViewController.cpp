#include "attendance/DaKaNotificationTableViewController.h"

#include <mutex>

#include "attendance/DaKaTimeSetTableViewCell.h"
#include "attendance/switchTableViewCell.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/warningColumn.h"
#include "ui/NavigationBar.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Switch.h"
#include "ui/Window.h"

namespace {

constexpr const char* kKeys[] = {"dakaMsgEnable", "dakaMsgStep", "startWorkTime", "endWorkTime"};

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

std::string outerBaseUrl() {
  auto base = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return base ? *base : kit::BuildSettings::get("ServerOuterBase");
}

long indexIn(const std::vector<std::string>& choices, const std::string& value) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i] == value) return static_cast<long>(i);
  return 0;
}

}  // namespace

void DaKaNotificationTableViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "DaKaNotificationTableViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<DaKaNotificationTableViewController>() : nullptr;
        });
  });
}

DaKaNotificationTableViewController::DaKaNotificationTableViewController() = default;

std::optional<int> DaKaNotificationTableViewController::minutesOfClockTime(const Text& text) {
  if (!text || text->size() != 5 || (*text)[2] != ':') return std::nullopt;
  const std::string& t = *text;
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  const int hour = (t[0] - '0') * 10 + (t[1] - '0');
  const int minute = (t[3] - '0') * 10 + (t[4] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

DaKaNotificationTableViewController::Text& DaKaNotificationTableViewController::field(
    DaKaNotificationTableViewController& self, const std::string& key) {
  if (key == "dakaMsgEnable") return self.dakaMsgEnable_;
  if (key == "dakaMsgStep") return self.dakaMsgStep_;
  if (key == "startWorkTime") return self.startWorkTime_;
  if (key == "endWorkTime") return self.endWorkTime_;
  return self.networkIndex_;
}

// ---- life cycle ---------------------------------------------------------------------

void DaKaNotificationTableViewController::loadView() {
  ViewController::loadView();
  table_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Plain);
  table_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  // The content starts below the status and navigation bars, as the
  // phone insets a screen's first scroll view.
  table_->setContentInset({kit::NavigationBar::kHeight + 20, 0, 0, 0});
  table_->setContentOffset({0, -(kit::NavigationBar::kHeight + 20)});
  view()->addSubview(table_);
}

void DaKaNotificationTableViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::rgba(0.918, 0.918, 0.918));
  table_->setBackgroundColor(kit::Color::rgba(0.918, 0.918, 0.918));
  setTitle(std::string("打卡提醒"));
  auto self = selfAs<DaKaNotificationTableViewController>();
  table_->setDataSource(self);
  table_->setDelegate(self);
  PublicMethods::setExtraCellLineHidden(*table_);
  hourArray_.clear();
  for (int h = 0; h < 24; ++h) hourArray_.push_back((h < 10 ? "0" : "") + std::to_string(h));
  minuteArray_ = {"00", "10", "20", "30", "40", "50"};
  opened_ = kit::Value::dictionary();
  for (const char* key : kKeys) opened_.set(key, kit::Value(field(*this, key)));
  if (networkIndex_ == "11")
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请检查网络 "), view(), 2);
}

void DaKaNotificationTableViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  SaveNotificationDaKaVCConfigurationInfo();
}

// ---- table --------------------------------------------------------------------------

long DaKaNotificationTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return dakaMsgEnable_ == "0" ? 1 : 4;
}

bool DaKaNotificationTableViewController::userMayNotClockIn() const {
  return kit::intOf(kit::Value(KTLOUserBasicInfo::shareUserInfo().userType())) == 0;
}

std::shared_ptr<kit::TableViewCell> DaKaNotificationTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  const auto grey = PublicMethods::hexStringToColor("#666666");
  if (indexPath.row == 0) {
    auto cell = std::dynamic_pointer_cast<switchTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(switchTableViewCell::kReuseIdentifier));
    if (!cell) cell = switchTableViewCell::loadFromNib();
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    cell->nameLabel()->setText(std::string("打卡提醒"));
    cell->nameLabel()->setTextColor(grey);
    auto toggle = cell->theSwitch();
    toggle->removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
    if (userMayNotClockIn()) {
      toggle->setOn(false);
      toggle->setUserInteractionEnabled(false);
    } else {
      toggle->setOn(dakaMsgEnable_ != "0");
      toggle->setUserInteractionEnabled(true);
      std::weak_ptr<DaKaNotificationTableViewController> weak = selfAs<DaKaNotificationTableViewController>();
      toggle->addTarget_action_forControlEvents(
          this,
          [weak](kit::Control& sender) {
            if (auto self = weak.lock()) self->dakaSwitch(static_cast<kit::Switch&>(sender));
          },
          kit::ControlEventValueChanged);
    }
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<DaKaTimeSetTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(DaKaTimeSetTableViewCell::kReuseIdentifier));
  if (!cell) cell = DaKaTimeSetTableViewCell::loadFromNib();
  cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
  cell->nameLabel()->setTextColor(grey);
  cell->detailLabel()->setTextColor(grey);
  cell->detailLabel()->setTag(0);
  if (indexPath.row == 1) {
    cell->nameLabel()->setText(std::string("上班提醒时间"));
    cell->detailLabel()->setText(startWorkTime_);
  } else if (indexPath.row == 2) {
    cell->nameLabel()->setText(std::string("下班提醒时间"));
    cell->detailLabel()->setText(endWorkTime_);
  } else {
    cell->nameLabel()->setText(std::string("重复"));
    cell->detailLabel()->setText(std::string(dakaMsgStep_ == "01" ? "工作日" : "每天"));
    cell->detailLabel()->setTag(kRepeatLabelTag);
  }
  return cell;
}

void DaKaNotificationTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                           kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row == 1) {
    createDatePicker(kOnDutyPickerTag);
  } else if (indexPath.row == 2) {
    createDatePicker(kOffDutyPickerTag);
  } else if (indexPath.row == 3) {
    repeatSheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
        std::string("重复设置"), selfAs<kit::ActionSheetDelegate>(), std::string("取消"), std::nullopt,
        {"工作日", "每天"});
    repeatSheet_->showInView(view());
  }
}

void DaKaNotificationTableViewController::dakaSwitch(kit::Switch& sender) {
  dakaMsgEnable_ = sender.isOn() ? "1" : "0";
  table_->reloadData();
}

void DaKaNotificationTableViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  if (buttonIndex == 0)
    dakaMsgStep_ = "01";
  else if (buttonIndex == 1)
    dakaMsgStep_ = "02";
  else
    return;
  table_->reloadData();
}

// ---- the time picker ----------------------------------------------------------------

void DaKaNotificationTableViewController::createDatePicker(int tag) {
  auto& app = kit::Application::shared();
  auto window = app.keyWindow();
  if (!window) return;
  app.beginIgnoringInteractionEvents();
  const kit::Rect bounds = window->bounds();
  auto overlay = std::make_shared<kit::View>(bounds);
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(kit::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3, 0.3));
  // A tap anywhere on the overlay but the picker closes it.
  auto closer = kit::Button::buttonWithType(kit::ButtonType::Custom);
  closer->setFrame({0, 0, bounds.width(), bounds.height()});
  std::weak_ptr<DaKaNotificationTableViewController> weak = selfAs<DaKaNotificationTableViewController>();
  closer->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->tpBg(&sender);
      },
      kit::ControlEventTouchUpInside);
  overlay->addSubview(closer);

  auto picker = std::make_shared<kit::PickerView>(kit::Rect{0, bounds.height(), bounds.width(), kPickerHeight});
  picker->setBackgroundColor(kit::Color::whiteColor());
  picker->setTag(tag);
  auto self = selfAs<DaKaNotificationTableViewController>();
  picker->setDataSource(self);
  picker->setDelegate(self);
  overlay->addSubview(picker);
  window->addSubview(overlay);
  kit::Animation::animateWithDuration_animations(0.1, [picker, bounds] {
    picker->setFrame({0, bounds.height() - kPickerRise, bounds.width(), kPickerHeight});
  });

  const Text& value = tag == kOnDutyPickerTag ? startWorkTime_ : endWorkTime_;
  const std::string text = value.value_or("");
  if (auto colon = text.find(':'); colon != std::string::npos) {
    hourStr_ = text.substr(0, colon);
    minuteStr_ = text.substr(colon + 1);
    if (hourStr_ != "(null)" && minuteStr_ != "(null)") {
      picker->selectRow_inComponent_animated(indexIn(hourArray_, *hourStr_), 0, true);
      picker->selectRow_inComponent_animated(indexIn(minuteArray_, *minuteStr_), 1, true);
    }
  }
  app.endIgnoringInteractionEvents();
}

void DaKaNotificationTableViewController::tpBg(kit::Control*) {
  if (auto window = kit::Application::shared().keyWindow())
    if (auto overlay = window->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

long DaKaNotificationTableViewController::pickerView_numberOfRowsInComponent(kit::PickerView&, long component) {
  return static_cast<long>(component == 0 ? hourArray_.size() : minuteArray_.size());
}

std::optional<std::string> DaKaNotificationTableViewController::pickerView_titleForRow_forComponent(kit::PickerView&,
                                                                                                   long row,
                                                                                                   long component) {
  const auto& choices = component == 0 ? hourArray_ : minuteArray_;
  if (row < 0 || row >= static_cast<long>(choices.size())) return std::nullopt;
  return choices[static_cast<std::size_t>(row)];
}

void DaKaNotificationTableViewController::pickerView_didSelectRow_inComponent(kit::PickerView& pickerView, long row,
                                                                             long component) {
  const auto& choices = component == 0 ? hourArray_ : minuteArray_;
  if (row < 0 || row >= static_cast<long>(choices.size())) return;
  (component == 0 ? hourStr_ : minuteStr_) = choices[static_cast<std::size_t>(row)];
  const std::string picked = hourStr_.value_or("(null)") + ":" + minuteStr_.value_or("(null)");
  (pickerView.tag() == kOnDutyPickerTag ? startWorkTime_ : endWorkTime_) = picked;
  warnWhenOnDutyIsAfterOffDuty();
  table_->reloadData();
}

void DaKaNotificationTableViewController::warnWhenOnDutyIsAfterOffDuty() {
  const auto onDuty = minutesOfClockTime(startWorkTime_), offDuty = minutesOfClockTime(endWorkTime_);
  if (!onDuty || !offDuty || *onDuty <= *offDuty) return;
  orderAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string(" 时间提示"), std::string("上班时间不能大于下班时间"), {}, std::string("确定"));
  orderAlert_->show();
}

// ---- saving -------------------------------------------------------------------------

void DaKaNotificationTableViewController::SaveNotificationDaKaVCConfigurationInfo() {
  kit::Value body = kit::Value::dictionary();
  if (saveChangedOnly_) {
    // The opener's values were stand-ins: only what the user changed goes.
    for (const char* key : kKeys)
      if (kit::Value(field(*this, key)) != opened_[key] && !isEmpty(field(*this, key)))
        body.set(key, kit::Value(field(*this, key)));
    if (body.count() == 0) return;
  } else {
    if (isEmpty(dakaMsgEnable_)) dakaMsgEnable_ = "1";
    if (isEmpty(dakaMsgStep_)) dakaMsgStep_ = "01";
    for (const char* key : kKeys)
      if (field(*this, key)) body.set(key, kit::Value(*field(*this, key)));
  }
  kit::Value params = kit::Value::dictionary();
  params.set("baseUrl", kit::Value(outerBaseUrl()));
  params.set("messageName", kit::Value("msgBox/saveSetting"));
  params.set("requestMethod", kit::Value("post"));
  params.set("requestDict", body);
  auto request = KTLOChainRequest::initWithDictionary(params);
  auto self = selfAs<DaKaNotificationTableViewController>();
  request->startWithCompletionBlockWithSuccess_failure(
      [self, body](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) return;
        if (kit::intOf(reply["errorCode"]) != 0) {
          PublicMethods::saveFailShowInWindows();
          return;
        }
        if (auto delegate = self->delegate()) delegate->refreshMainMode(body);
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) { PublicMethods::saveFailShowInWindows(); });
}

// ---- by key -------------------------------------------------------------------------

bool DaKaNotificationTableViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  for (const char* known : {"dakaMsgEnable", "dakaMsgStep", "startWorkTime", "endWorkTime", "networkIndex"})
    if (key == known) {
      field(*this, key) = value.stringOrNil();
      return true;
    }
  return ViewController::setValue_forKey(value, key);
}

kit::Value DaKaNotificationTableViewController::valueForKey(const std::string& key) const {
  for (const char* known : {"dakaMsgEnable", "dakaMsgStep", "startWorkTime", "endWorkTime", "networkIndex"})
    if (key == known) return kit::Value(field(const_cast<DaKaNotificationTableViewController&>(*this), key));
  return ViewController::valueForKey(key);
}
