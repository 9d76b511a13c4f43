#include "home/NotificationMainTableViewController.h"

#include <mutex>

#include "attendance/DaKaNotificationTableViewController.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "home/DaiBanNotificationTableViewController.h"
#include "home/MesgBoxRequestHelper.h"
#include "home/NotificationSettingRows.h"
#include "home/ScreenTable.h"
#include "shell/warningColumn.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Switch.h"

namespace {

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
std::optional<std::string> textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v); }

}  // namespace

void NotificationMainTableViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "NotificationMainTableViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<NotificationMainTableViewController>() : nullptr;
        });
    DaKaNotificationTableViewController::registerClass();
  });
}

NotificationMainTableViewController::NotificationMainTableViewController() = default;

// ---- life cycle ---------------------------------------------------------------------

void NotificationMainTableViewController::loadView() {
  ViewController::loadView();
  table_ = ScreenTable::addToView(*view());
}

void NotificationMainTableViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const auto& userType = KTLOUserBasicInfo::shareUserInfo().userType();
  defaultDataArray_ = userType == "1" ? std::vector<std::string>{"待办通知", "打卡提醒"}
                                      : std::vector<std::string>{"待办通知"};
  switchOpen_ = "0";
  setTitle(std::string("消息提醒设置"));
  sources_.clear();
  NotificationSettingRows::prepareTable(*table_, selfAs<NotificationMainTableViewController>(),
                                        kit::Color::rgba(0.9176, 0.9176, 0.9176));
  getUserNotificationConfigurationInfo();
}

void NotificationMainTableViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  if (switchOpen_ == "1") SaveNotificationMainVCConfigurationInfo();
}

// ---- server calls -------------------------------------------------------------------

void NotificationMainTableViewController::getUserNotificationConfigurationInfo() {
  auto self = selfAs<NotificationMainTableViewController>();
  MesgBoxRequestHelper::send(
      "msgBox/getSetting", kit::Value(), [self](const kit::Value& reply) { self->receiveSettings(reply); },
      [self] { self->showErrorToast(std::string("请检查网络")); });
}

void NotificationMainTableViewController::receiveSettings(const kit::Value& reply) {
  if (!reply.isDictionary()) return;
  if (kit::intOf(reply["errorCode"]) != 0) {
    showErrorToast(MesgBoxRequestHelper::errorMsgOf(reply));
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isDictionary()) return;
  settingsLoaded_ = true;
  if (content.count() == 0) return;
  backlogMsgEnable_ = textOf(content["backlogMsgEnable"]);
  backlogMsgType_ = textOf(content["backlogMsgType"]);
  dakaMsgEnable_ = textOf(content["dakaMsgEnable"]);
  dakaMsgStep_ = textOf(content["dakaMsgStep"]);
  startWorkTime_ = textOf(content["startWorkTime"]);
  endWorkTime_ = textOf(content["endWorkTime"]);
  const kit::Value& sources = content["outerMsgConfig"];
  if (!sources.isArray() || sources.count() == 0) return;
  sources_.clear();
  for (const auto& entry : sources.asArray()) {
    auto source = std::make_shared<ThirdNotificationMode>();
    source->setCode(textOf(entry["code"]));
    source->setIsEnable(textOf(entry["isEnable"]));
    source->setName(textOf(entry["name"]));
    sources_.push_back(source);
  }
  table_->reloadData();
}

void NotificationMainTableViewController::showErrorToast(const Text& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, text, view(), 3);
}

void NotificationMainTableViewController::SaveNotificationMainVCConfigurationInfo() {
  kit::Value list = kit::Value::array();
  for (const auto& source : sources_)
    list.append(kit::Value::dictionary(
        {{"code", kit::Value(source->code())}, {"name", kit::Value(source->name())}, {"isEnable", kit::Value(source->isEnable())}}));
  kit::Value body = kit::Value::dictionary();
  body.set("outerMsgConfig", kit::Value(PublicMethods::arrayToJson(list)));
  MesgBoxRequestHelper::saveSetting(body);
}

void NotificationMainTableViewController::mobileLearningSwitch(kit::Switch& sender) {
  const long index = sender.tag() - kSwitchTagBase;
  if (index < 0 || index >= static_cast<long>(sources_.size())) return;
  sources_[static_cast<std::size_t>(index)]->setIsEnable(std::string(sender.isOn() ? "1" : "0"));
  switchOpen_ = "1";
  table_->reloadData();
}

void NotificationMainTableViewController::refreshMode(const kit::Value& dictionary) {
  backlogMsgEnable_ = textOf(dictionary["backlogMsgEnable"]);
  backlogMsgType_ = textOf(dictionary["backlogMsgType"]);
}

void NotificationMainTableViewController::refreshMainMode(const kit::Value& dictionary) {
  dakaMsgEnable_ = textOf(dictionary["dakaMsgEnable"]);
  dakaMsgStep_ = textOf(dictionary["dakaMsgStep"]);
  endWorkTime_ = textOf(dictionary["endWorkTime"]);
  startWorkTime_ = textOf(dictionary["startWorkTime"]);
}

// ---- table --------------------------------------------------------------------------

long NotificationMainTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(defaultDataArray_.size() + sources_.size());
}

std::shared_ptr<kit::TableViewCell> NotificationMainTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  const long fixed = static_cast<long>(defaultDataArray_.size());
  if (indexPath.row < fixed) {
    auto cell = tableView.dequeueReusableCellWithIdentifier("reuseIdentifier");
    if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "reuseIdentifier");
    cell->textLabel()->setText(defaultDataArray_[static_cast<std::size_t>(indexPath.row)]);
    cell->textLabel()->setTextAlignment(kit::TextAlignment::Left);
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
    cell->textLabel()->setTextColor(NotificationSettingRows::textColor());
    cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
  }
  const auto& source = sources_[static_cast<std::size_t>(indexPath.row - fixed)];
  auto cell = NotificationSettingRows::switchRow(tableView, source->name());
  auto toggle = cell->theSwitch();
  toggle->setOn(source->isEnable() != "0");
  toggle->setTag(static_cast<int>(kSwitchTagBase + indexPath.row - fixed));
  NotificationSettingRows::setSwitchAction(*toggle, selfAs<NotificationMainTableViewController>(),
                                           &NotificationMainTableViewController::mobileLearningSwitch);
  return cell;
}

void NotificationMainTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                            kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const long fixed = static_cast<long>(defaultDataArray_.size());
  if (indexPath.row >= fixed) return;
  auto nav = navigationController();
  const std::string& title = defaultDataArray_[static_cast<std::size_t>(indexPath.row)];
  if (title == "待办通知") {
    auto screen = make<DaiBanNotificationTableViewController>();
    screen->setBacklogMsgEnable(backlogMsgEnable_);
    screen->setBacklogMsgType(backlogMsgType_);
    screen->setSaveChangedOnly(!settingsLoaded_);
    screen->setDelegate(selfAs<refreshDelegate>());
    if (nav) nav->pushViewController_animated(screen, true);
  } else if (title == "打卡提醒") {
    auto screen = make<DaKaNotificationTableViewController>();
    screen->setDakaMsgEnable(dakaMsgEnable_);
    screen->setDakaMsgStep(dakaMsgStep_);
    if (isEmpty(startWorkTime_)) {
      screen->setStartWorkTime(std::string("08:50"));
      screen->setNetworkIndex(std::string("11"));
    } else {
      screen->setStartWorkTime(startWorkTime_);
    }
    if (isEmpty(endWorkTime_)) {
      screen->setEndWorkTime(std::string("18:00"));
      screen->setNetworkIndex(std::string("11"));
    } else {
      screen->setEndWorkTime(endWorkTime_);
    }
    screen->setSaveChangedOnly(!settingsLoaded_);
    screen->setDelegate(selfAs<refreshMainDelegate>());
    if (nav) nav->pushViewController_animated(screen, true);
  }
}
