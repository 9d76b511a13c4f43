/*
 * Shows one row per message type and opens the matching list when a row is tapped. Each time the
 * screen appears it asks the server for the types; a usable reply replaces the stored array,
 * reloads the table and updates the app's red dot. The table methods index that array by section,
 * so array and table have to change together. A stored flag, set by the clock-in button and
 * cleared by the next types reply, hides the rows' unread images in between. The message screens
 * are also registered by name here, for callers that create them through the class registry.
 */
#include "home/MessageCenterViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "home/MesgBoxRequestHelper.h"
#include "home/MesgCenterCell.h"
#include "home/MesgCenterOfBackLogViewController.h"
#include "home/MesgCenterOfLosViewController.h"
#include "home/MesgCenterOfSystemViewController.h"
#include "home/NotificationMainTableViewController.h"
#include "home/ScreenTable.h"
#include "shell/AppDelegate.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"

namespace {

// The argument list may be shorter than the initializer expects; a missing entry reads as no text.
std::optional<std::string> textArg(const kit::Array& args, std::size_t i) {
  return i < args.size() ? args[i].stringOrNil() : std::nullopt;
}

// The factory answers to "init" and "initWithNibName:bundle:" and returns null for any other
// initializer. It captures nothing, since the screen type is fixed by the template argument.
template <class Screen>
void registerScreen(const char* name) {
  kit::ClassRegistry::shared().registerClass(
      name, [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
        if (initializer == "init") return Screen::initWithNibName_bundle(std::nullopt, std::nullopt);
        if (initializer != "initWithNibName:bundle:") return nullptr;
        return Screen::initWithNibName_bundle(textArg(args, 0), textArg(args, 1));
      });
}

// Exactly 1 means unread; 0 or 2 would both count as read.
bool hasUnread(const kit::Value& entry) { return kit::intOf(entry["hasUnread"]) == 1; }

}  // namespace

void MessageCenterViewController::registerClass() {
  // Repeated calls are harmless: the registrations run a single time, even if callers race.
  static std::once_flag once;
  std::call_once(once, [] {
    registerScreen<MessageCenterViewController>("MessageCenterViewController");
    registerScreen<MesgCenterOfSystemViewController>("MesgCenterOfSystemViewController");
    registerScreen<MesgCenterOfBackLogViewController>("MesgCenterOfBackLogViewController");
    registerScreen<MesgCenterOfLosViewController>("MesgCenterOfLosViewController");
    NotificationMainTableViewController::registerClass();
  });
}

std::shared_ptr<MessageCenterViewController> MessageCenterViewController::initWithNibName_bundle(
    const std::optional<std::string>&, const std::optional<std::string>&) {
  return make<MessageCenterViewController>();
}

MessageCenterViewController::MessageCenterViewController() = default;

// ---- life cycle ---------------------------------------------------------------------

void MessageCenterViewController::loadView() {
  ViewController::loadView();
  // The table has to be made here, because viewDidLoad runs afterwards and sets its delegate and
  // data source.
  messageCenterTab_ = ScreenTable::addToView(*view(), kit::TabBar::kHeight);
}

void MessageCenterViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  chanleDataArry_ = kit::Value::array();
  setTitle(std::string("消息中心"));
  auto self = selfAs<MessageCenterViewController>();
  messageCenterTab_->setDelegate(self);
  messageCenterTab_->setDataSource(self);
}

void MessageCenterViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // Asked on each appearance and not once at load, so coming back from a list brings fresh unread
  // marks.
  getMesCenterData();
  KTLOBaseUtilityHelper::beginPageView(std::string(kPageName));
}

void MessageCenterViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  KTLOBaseUtilityHelper::endPageView(std::string(kPageName));
}

// ---- the type request ---------------------------------------------------------------

void MessageCenterViewController::getMesCenterData() {
  KTLOBaseUtilityHelper::showGifImageLoadingOnView(view());
  // Both blocks hold the screen strongly, so it still exists when the reply comes, even if the
  // user has left it.
  auto self = selfAs<MessageCenterViewController>();
  MesgBoxRequestHelper::send(
      "msgBox/getMsgType", MesgBoxRequestHelper::userBody({}),
      [self](const kit::Value& reply) {
        KTLOBaseUtilityHelper::dismissGifImageOnView(self->view());
        auto& defaults = kit::UserDefaults::standardUserDefaults();
        // Cleared before receiveTypes, because the cells reloaded there read the flag and would
        // keep their unread images hidden. It happens before the reply is checked, so a reply that
        // reports an error clears the flag too.
        defaults.setBool_forKey(false, kDaKaClickedKey);
        defaults.synchronize();
        self->receiveTypes(reply);
      },
      [self] {
        KTLOBaseUtilityHelper::dismissGifImageOnView(self->view());
        MesgBoxRequestHelper::showToast(MesgBoxRequestHelper::kFailedText);
      });
}

void MessageCenterViewController::receiveTypes(const kit::Value& reply) {
  if (!MesgBoxRequestHelper::checkReply(reply)) return;
  // Anything but a list of types counts as none: the old list stays.
  const kit::Value& content = reply["content"];
  if (!content.isArray() || content.count() == 0) {
    // Returning here also leaves the red dot as it was.
    showErrorPage(true);
    return;
  }
  showErrorPage(false);
  // Stored before the reload, since the section count and the cells are read from it.
  chanleDataArry_ = content;
  messageCenterTab_->reloadData();
  addRedPoint();
}

void MessageCenterViewController::addRedPoint() {
  auto app = AppDelegate::shared();
  if (!app || !app->dotImage()) return;
  bool unread = false;
  // One unread type is enough: entries with 0, 1 and 0 show the dot, and 0, 0 and 0 hide it.
  for (const auto& entry : chanleDataArry_.asArray()) unread = unread || hasUnread(entry);
  app->dotImage()->setHidden(!unread);
}

void MessageCenterViewController::showErrorPage(bool show) {
  if (!show) {
    KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kPlaceholderTag, view());
    return;
  }
  // A placeholder already found by its tag is kept, so repeated empty replies do not stack several
  // of them.
  if (view()->viewWithTag(kPlaceholderTag)) return;
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      std::string("亲,暂无消息"), [](const std::shared_ptr<kit::View>&) {}, kPlaceholderTag, view());
}

// ---- the clock-in button ------------------------------------------------------------

void MessageCenterViewController::dakaClick(kit::Object*) {
  getSysMesDataWithTypeId("03");
  if (auto app = AppDelegate::shared(); app && app->tabVC()) app->tabVC()->setSelectedIndex(0);
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // Stays set until the next types reply arrives; a types request that fails leaves it set.
  defaults.setBool_forKey(true, kDaKaClickedKey);
  defaults.synchronize();
}

void MessageCenterViewController::getSysMesDataWithTypeId(const std::string& typeCode) {
  kit::Value body = MesgBoxRequestHelper::userBody({{"typeCode", typeCode}, {"pageNo", std::string("1")}});
  // The reply is not shown; only its errors are.
  MesgBoxRequestHelper::send(
      "msgBox/getMsgListByType", body, [](const kit::Value& reply) { MesgBoxRequestHelper::checkReply(reply); }, [] {});
}

// ---- table --------------------------------------------------------------------------

long MessageCenterViewController::numberOfSectionsInTableView(kit::TableView&) {
  return static_cast<long>(chanleDataArry_.count());
}

std::shared_ptr<kit::TableViewCell> MessageCenterViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<MesgCenterCell>(
      tableView.dequeueReusableCellWithIdentifier(MesgCenterCell::kReuseIdentifier));
  // Selection style and text colours do not depend on the entry, so they are set once when the
  // cell is made and survive reuse.
  if (!cell) {
    cell = MesgCenterCell::loadFromNib();
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    cell->mesgCenterTypaNameLab()->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
    cell->mesCenterTypeSubTitLab()->setTextColor(PublicMethods::hexStringToColor("#808080"));
    cell->mesgCenterTypeDateLab()->setTextColor(PublicMethods::hexStringToColor("#808080"));
  }
  const kit::Value& entry = chanleDataArry_[static_cast<std::size_t>(indexPath.section)];
  cell->mesgCenterTypaNameLab()->setText(entry["typeName"].stringOrNil());
  cell->mesCenterTypeSubTitLab()->setText(entry["content"].stringOrNil());
  cell->mesgCenterTypeDateLab()->setText(entry["time"].stringOrNil());
  cell->mesgCenterTypeLogoImg()->setImageWithURL_placeholderImage(entry["imgUrl"].stringOrNil(), nullptr);
  const bool clicked = kit::UserDefaults::standardUserDefaults().boolForKey(kDaKaClickedKey);
  // Shown only when the entry is unread and the flag is off. The flag is one for the whole screen:
  // while it is set, an entry with hasUnread 1 stays unmarked whatever its type.
  cell->unReadImg()->setHidden(!(hasUnread(entry) && !clicked));
  // A reused cell may come from a "03" row. Without this step the button would turn up on other
  // types, or pile up on "03" rows.
  removeDaKaButton(*cell);
  if (entry["typeCode"].asString() == "03") addDaKaButton(*cell);
  return cell;
}

void MessageCenterViewController::addDaKaButton(kit::TableViewCell& cell) {
  const double width = kit::DeviceProfile::current().screenWidth();
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame({width - 70, 50, 60, 30});
  button->setBackgroundColor(kit::Color::clear());
  button->setTitle_forState(std::string("去打卡"), kit::ControlStateNormal);
  button->setTitleColor_forState(PublicMethods::getSkinColor(), kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  button->setTag(kDaKaButtonTag);
  // Weak, because the button ends up inside the screen's own table; a strong pointer would form a
  // cycle.
  std::weak_ptr<MessageCenterViewController> weak = selfAs<MessageCenterViewController>();
  button->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->dakaClick(&sender);
      },
      kit::ControlEventTouchUpInside);
  // The arrow sits at the button's right edge. On a screen 375 wide the button spans 305 to 365,
  // so the arrow starts at 305 + 60 - 8 = 357 and at height 58.
  const auto frame = button->frame();
  auto arrow = std::make_shared<kit::ImageView>(kit::Rect{frame.x() + frame.width() - 8, frame.y() + 8, 8, 14});
  arrow->setImage(PublicMethods::getSkinUIImage("wodeyudingDetail@2x"));
  arrow->setTag(kDaKaArrowTag);
  cell.contentView()->addSubview(button);
  cell.contentView()->addSubview(arrow);
}

void MessageCenterViewController::removeDaKaButton(kit::TableViewCell& cell) {
  // Each tag is searched until nothing is found, so duplicates go as well; the loop ends because a
  // removed view is no longer under the content view.
  for (int tag : {kDaKaButtonTag, kDaKaArrowTag})
    while (auto old = cell.contentView()->viewWithTag(tag)) old->removeFromSuperview();
}

void MessageCenterViewController::tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  const kit::Value& entry = chanleDataArry_[static_cast<std::size_t>(indexPath.section)];
  const std::string code = entry["typeCode"].asString();
  // Stays null for codes other than the three below, "03" among them, and the tap then does
  // nothing.
  std::shared_ptr<MesgCenterListViewController> list;
  if (code == "01") {
    list = MesgCenterOfSystemViewController::initWithNibName_bundle(MesgCenterOfSystemViewController::kNibName, std::nullopt);
  } else if (code == "02") {
    list = MesgCenterOfBackLogViewController::initWithNibName_bundle(MesgCenterOfBackLogViewController::kNibName,
                                                                     std::nullopt);
  } else if (code == "99") {
    // Kept in its own type until the application id is set, as the base class has no such setter.
    auto web = MesgCenterOfLosViewController::initWithNibName_bundle(MesgCenterOfLosViewController::kNibName, std::nullopt);
    web->setAppIDOfH5(entry["appId"].stringOrNil());
    list = web;
  }
  if (!list) return;
  // The type, like the application id above, has to be in place before the push: loading the
  // list's view asks for page 1, and that request depends on them.
  list->setChancleID(code);
  list->setTitle(entry["typeName"].stringOrNil());
  list->setHidesBottomBarWhenPushed(true);
  if (auto nav = navigationController()) nav->pushViewController_animated(list, true);
}
