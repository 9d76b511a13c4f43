#include "profile/LockManngerPage.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "login/NewLoginViewController.h"
#include "profile/ChangeGesureLockViewController.h"
#include "profile/LockMangerCell.h"
#include "profile/ProfileReplies.h"
#include "shell/warningColumn.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

namespace {

constexpr long kTrailRow = 0;
constexpr long kChangeRow = 1;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

}  // namespace

void LockManngerPage::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    LockMangerCell::registerNib();
    kit::ClassRegistry::shared().registerClass(
        "LockManngerPage", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<LockManngerPage>() : nullptr;
        });
  });
}

LockManngerPage::LockManngerPage() = default;

std::shared_ptr<LockManngerPage> LockManngerPage::me() { return std::static_pointer_cast<LockManngerPage>(self()); }

void LockManngerPage::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  setTitle(std::string("手势锁"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me());
  lockListTab_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Plain);
  lockListTab_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  lockListTab_->setDataSource(me());
  lockListTab_->setDelegate(me());
  PublicMethods::setExtraCellLineHidden(*lockListTab_);
  view()->addSubview(lockListTab_);
}

void LockManngerPage::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  if (!observing_) {
    std::weak_ptr<LockManngerPage> weak = me();
    tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto page = weak.lock()) page->tokenArrived();
    });
    checkObserver_ = netRequest_->theNewLoginInArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto page = weak.lock()) page->checkArrived();
    });
    observing_ = true;
  }
  lockListTab_->reloadData();
}

void LockManngerPage::viewWillDisappear(bool animated) {
  kit::ViewController::viewWillDisappear(animated);
  netRequest_->connectionPost().cancel();
  stopObserving();
  warningColumn::dissMissHUDFromPlace(view());
}

void LockManngerPage::stopObserving() {
  if (!observing_) return;
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  netRequest_->theNewLoginInArray.removeObserver(checkObserver_);
  observing_ = false;
}

void LockManngerPage::hideMessages() {
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

// ---- switches -------------------------------------------------------------------------

void LockManngerPage::showLockGesureLine(bool on) {
  defaults().setBool_forKey(!on, "showLockGesure");
  defaults().synchronize();
}

void LockManngerPage::showTouchAuto(bool on) {
  defaults().setBool_forKey(!on, "touchIDAuto");
  defaults().synchronize();
}

// ---- password check -------------------------------------------------------------------

void LockManngerPage::askForPassword() {
  passwordAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("修改手势密码"), std::string(), me(), std::string("取消"), {"确定"});
  passwordAlert_->setAlertViewStyle(kit::AlertViewStyle::SecureTextInput);
  if (auto field = passwordAlert_->textFieldAtIndex(0)) field->setPlaceholder(std::string("请输入登录密码进行安全验证"));
  passwordAlert_->show();
}

void LockManngerPage::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  if (&alert != passwordAlert_.get() || buttonIndex != 1) return;
  auto field = alert.textFieldAtIndex(0);
  const std::string typed = field ? field->text() : std::string();
  if (typed.empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("输入密码不能为空"), view(), 3);
    lockListTab_->reloadData();
    return;
  }
  passwordStr_ = typed;
  tokenRequest(kPasswordCheckPace);
}

void LockManngerPage::tokenRequest(int pace) {
  tagInterger_ = pace;
  netRequest_->sendMyNetWorkRequest_str_pace(NetworkRequest::kTokenPace, std::nullopt, view());
}

void LockManngerPage::tokenArrived() {
  hideMessages();
  auto token = ProfileReplies::tokenOf(netRequest_->TokenArray, view(), view());
  if (!token) return;
  token_ = *token;
  // The token only proves the server is there: the check is sealed under the login key.
  if (tagInterger_ == kPasswordCheckPace) loginVCLogin();
}

void LockManngerPage::loginVCLogin() {
  const std::string user = defaults().stringForKey("userName").value_or("");
  const std::string device = defaults().stringForKey("openUDIDStr").value_or("");
  const std::string key = defaults().stringForKey("randomNum").value_or("");
  auto body = NewLoginViewController::sealedLoginBody(user, passwordStr_, device, key, std::nullopt);
  // The password is not kept once it is sealed.
  passwordStr_.clear();
  if (!body) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, ProfileReplies::codedText("0501"), view(), 2);
    return;
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  netRequest_->sendMyNetWorkRequest_str_pace(kPasswordCheckPace, *body, view());
}

void LockManngerPage::checkArrived() {
  hideMessages();
  const auto& result = netRequest_->theNewLoginInArray.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, ProfileReplies::codedText("0501"), view(), 2);
    return;
  }
  const Parameter& reply = result->front();
  if (ProfileReplies::isError(reply)) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, reply.errorMsg.value_or(""), view(), 3);
    return;
  }
  auto change = kit::ViewController::make<ChangeGesureLockViewController>();
  presentViewController_animated_completion(std::make_shared<kit::NavigationController>(change), true);
}

void LockManngerPage::baseHide(const std::string&) {
  hideMessages();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请求失败，服务器响应超时"), view(), 3);
}

// ---- table ----------------------------------------------------------------------------

long LockManngerPage::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return defaults().boolForKey("touchIDIsOK") ? 3 : 2;
}

std::shared_ptr<kit::TableViewCell> LockManngerPage::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                  kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<LockMangerCell>(tableView.dequeueReusableCellWithIdentifier("lockList"));
  if (!cell) {
    cell = LockMangerCell::loadFromNib();
    cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
    if (auto control = cell->hideLineSwitch())
      control->setFrame({kit::DeviceProfile::current().screenWidth() - 60, 7, 60, 31});
  }
  auto control = cell->hideLineSwitch();
  control->removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
  std::weak_ptr<LockManngerPage> weak = me();
  switch (indexPath.row) {
    case kTrailRow:
      cell->textLabel()->setText(std::string("显示手势轨迹"));
      control->setHidden(false);
      control->setOn(!defaults().boolForKey("showLockGesure"));
      control->addTarget_action_forControlEvents(this, [weak](kit::Control& sender) {
        if (auto page = weak.lock()) page->showLockGesureLine(static_cast<kit::Switch&>(sender).isOn());
      }, kit::ControlEventValueChanged);
      break;
    case kChangeRow:
      cell->textLabel()->setText(std::string("修改手势密码"));
      control->setHidden(true);
      break;
    default:
      cell->textLabel()->setText(std::string("TouchID自动弹出"));
      control->setHidden(false);
      control->setOn(!defaults().boolForKey("touchIDAuto"));
      control->addTarget_action_forControlEvents(this, [weak](kit::Control& sender) {
        if (auto page = weak.lock()) page->showTouchAuto(static_cast<kit::Switch&>(sender).isOn());
      }, kit::ControlEventValueChanged);
      break;
  }
  return cell;
}

void LockManngerPage::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row == kChangeRow) askForPassword();
}
