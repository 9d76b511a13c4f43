/*
 * Runs the settings table, a two-step update check and a confirmed logout. A tap on the update row
 * asks for a token; the token's observer passes it to RequestToken, which sends the version
 * request, and versionArrived compares the versions and may raise an alert. The alerts share one
 * delegate method that tells them apart by address. Both observers live from appearance to
 * disappearance and rely on the request object made in viewDidLoad, while the logout runs on a
 * separate request that does not depend on them.
 */
#include "profile/SystemSetViewController.h"

#include <mutex>

#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOVersionCompare.h"
#include "core/PublicMethods.h"
#include "profile/ProfileReplies.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/AppDelegate.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

struct Row {
  const char* text;
  const char* opens;  // null: the update check
};

// Indexed directly by the table's row number, for cells and taps alike. The row count is a literal
// 6 in the header, so it must change together with this list.
constexpr Row kRows[] = {
    {"手势密码修改", "LockManngerPage"},      {"消息通知设置", "NotificationMainTableViewController"},
    {"更换皮肤", "ChangeSkinViewController"}, {"检测更新", nullptr},
    {"意见反馈", "FeedBackViewController"},   {"关于岚迅LO", "AboutLOViewController"},
};

}  // namespace

void SystemSetViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "SystemSetViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<SystemSetViewController>() : nullptr;
        });
  });
}

SystemSetViewController::SystemSetViewController() { setTitle(std::string("设置")); }

// A shared pointer to this screen, from which the delegates are set and the callbacks take their
// weak or strong hold.
std::shared_ptr<SystemSetViewController> SystemSetViewController::me() {
  return std::static_pointer_cast<SystemSetViewController>(self());
}

void SystemSetViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me());
  const kit::Rect b = view()->bounds();
  // The whole screen below the bar, so the rows and the logout footer show.
  setTab_ = std::make_shared<kit::TableView>(kit::Rect{0, 0, b.width(), b.height()}, kit::TableViewStyle::Grouped);
  setTab_->setBackgroundColor(kit::Color::whiteColor());
  setTab_->setShowsVerticalScrollIndicator(false);
  setTab_->setDataSource(me());
  setTab_->setDelegate(me());

  // The button is centred, at x 92 on a 375 wide view, and ends at 30 + 46 = 76, exactly the
  // footer's height.
  auto footer = std::make_shared<kit::View>(kit::Rect{0, 0, b.width(), 76});
  footer->setBackgroundColor(kit::Color::whiteColor());
  loginBtn_ = std::make_shared<kit::Button>(kit::Rect{(b.width() - 191) / 2, 30, 191, 46});
  loginBtn_->setTitle_forState(std::string("退出当前账号"), kit::ControlStateNormal);
  loginBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  loginBtn_->setBackgroundImage_forState(PublicMethods::imageWithImageName_fromePath("btn382x92@2x", PublicMethods::setSkin()),
                                         kit::ControlStateNormal);
  loginBtn_->layer().cornerRadius = 3;
  // The screen owns the button, so a strong capture in the button's action would form a cycle and
  // neither would be freed.
  std::weak_ptr<SystemSetViewController> weak = me();
  loginBtn_->addTarget_action_forControlEvents(this, [weak](kit::Control&) {
    if (auto screen = weak.lock()) screen->QUYTButtonAction();
  }, kit::ControlEventTouchUpInside);
  footer->addSubview(loginBtn_);
  setTab_->setTableFooterView(footer);
  view()->addSubview(setTab_);
}

void SystemSetViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  // Back from the skin page: the button wears the skin chosen there.
  if (loginBtn_)
    loginBtn_->setBackgroundImage_forState(
        PublicMethods::imageWithImageName_fromePath("btn382x92@2x", PublicMethods::setSkin()), kit::ControlStateNormal);
  std::weak_ptr<SystemSetViewController> weak = me();
  // Without this flag a second appearance in a row would overwrite the observer tokens, and the
  // first pair could no longer be removed.
  if (!observing_) {
    versionObserver_ = netRequest_->reviewUpdateArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto screen = weak.lock()) screen->versionArrived();
    });
    tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto screen = weak.lock()) {
        // Old messages go first: RequestToken may put up a toast or a new loading view, which a
        // later clearing would take away again.
        screen->hideMessages();
        screen->RequestToken();
      }
    });
    observing_ = true;
  }
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  setTab_->setContentOffset_animated({0, 0}, true);
  setTab_->reloadData();
}

// Leaving ends a running update check: the post is cancelled and the observers are removed, so a
// late reply can't raise an alert over another screen. The logout request is not touched here.
void SystemSetViewController::viewWillDisappear(bool animated) {
  FatherViewController::viewWillDisappear(animated);
  netRequest_->connectionPost().cancel();
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  stopObserving();
  warningColumn::dissMissHUDFromPlace(view());
}

void SystemSetViewController::stopObserving() {
  // Lets the method be called again without removing the same tokens twice.
  if (!observing_) return;
  netRequest_->reviewUpdateArray.removeObserver(versionObserver_);
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  observing_ = false;
}

// Clears both kinds of overlay on this view, the toasts and the loading view shown by
// UpDateButtonAction.
void SystemSetViewController::hideMessages() {
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

// Does nothing when the registry can't make a view controller of that name.
void SystemSetViewController::moveToNewController(const std::string& className) {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(className);
  if (!screen) return;
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}

// ---- update check ---------------------------------------------------------------------

void SystemSetViewController::tokenRequest(int pace) {
  // Remembers what the token is wanted for; RequestToken reads it when the reply arrives.
  tagInterger_ = pace;
  netRequest_->sendMyNetWorkRequest_str_pace(NetworkRequest::kTokenPace, std::nullopt, view());
}

// False means tokenOf has already shown the reason as a toast. True means a token was stored; the
// follow-up request is sent only if the remembered pace is the version check.
bool SystemSetViewController::RequestToken() {
  auto token = ProfileReplies::tokenOf(netRequest_->TokenArray, view(), view());
  if (!token) return false;
  token_ = *token;
  if (tagInterger_ == kVersionPace) UpDateButtonAction();
  return true;
}

void SystemSetViewController::UpDateButtonAction() {
  // Needs the token stored just before by RequestToken, as the parameter text is sealed with it.
  const auto sealed = PublicMethods::DESAndMD5_token("type=iphone", token_);
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  netRequest_->sendMyNetWorkRequest_str_pace(kVersionPace, sealed.value_or(""), view());
}

// Tests run from the outside in: no record gives the coded message "0401", a refusal gives the
// server's text, and only then are the versions compared.
void SystemSetViewController::versionArrived() {
  hideMessages();
  const auto& result = netRequest_->reviewUpdateArray.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, ProfileReplies::codedText("0401"), view(), 3);
    return;
  }
  const Parameter& reply = result->front();
  if (ProfileReplies::isError(reply)) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, reply.errorMsg.value_or(""), view(), 3);
    return;
  }
  const std::string notes = reply.update_content.value_or("");
  const std::string installed = KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions().value_or("");
  // Part by part, so 2.1.0 is newer than 2.0.10.
  if (!KTLOVersionCompare::isOlder_than(installed, reply.versionName.value_or(""))) {
    // Placed on the key window, while the clearing calls of this screen act on its own view.
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        2, std::string("当前为最新版本，无需更新。"), kit::Application::shared().keyWindow(), 3);
    return;
  }
  // "0" offers the update with a way out, "1" leaves only the confirm button. With another value,
  // or none, no alert appears.
  const std::string forced = reply.forcedMark.value_or("");
  std::weak_ptr<kit::AlertViewDelegate> delegate = me();
  if (forced == "0") {
    UpDateQuitAlterViewAUTO_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string("发现新版本，是否更新？"), notes, delegate, std::string("取消"), {"确定"});
    UpDateQuitAlterViewAUTO_->show();
  } else if (forced == "1") {
    // With no cancel button, "确定" has index 0 here, whereas it has index 1 in the optional alert.
    // The click handler depends on this difference.
    UpDateQuitAlterViewForced_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string("发现新版本，请点击“确定”更新"), notes, delegate, std::nullopt, {"确定"});
    UpDateQuitAlterViewForced_->show();
  }
}

// Serves the token and the version request alike, so the pace is ignored. The overlays are cleared
// before the toast goes up, or it would vanish with them.
void SystemSetViewController::baseHide(const std::string&) {
  hideMessages();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请求失败，服务器响应超时"), view(), 3);
}

// ---- logout ---------------------------------------------------------------------------

void SystemSetViewController::QUYTButtonAction() {
  // Kept in a member because the click handler recognises the alert by its address.
  QuitQuitAlterView_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("您确认要退出么？"), std::nullopt, me(), std::string("取消"), {"确定"});
  QuitQuitAlterView_->show();
}

// The stored outer server comes first, the build setting only when no default exists. The logout
// goes ahead only after a dictionary reply whose errorCode is no failure; a refusal or a failed
// request just shows a toast.
void SystemSetViewController::quitRequest() {
  const auto server = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  kit::Value params = kit::Value::dictionary({
      {"messageName", kit::Value("unionLogout")},
      {"baseUrl", kit::Value(server ? *server : kit::BuildSettings::get("ServerOuterBase"))},
      {"requestMethod", kit::Value("post")},
  });
  // Captured strongly by both blocks, so the screen and its view still exist when the reply comes,
  // even if the user has gone back meanwhile.
  auto self = me();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->setCompletionBlockWithSuccess_failure(
      [self](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) return;
        if (KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"])) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), self->view(), 3);
          return;
        }
        PublicMethods::quitProgram();
      },
      [self](const std::shared_ptr<KTLOBaseRequest>&) {
        warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("请检查网络"), self->view(), 3);
      });
  request->start();
}

void SystemSetViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  // Logout is settled first and returns in either case, so its button index never reaches the
  // update test below.
  if (&alert == QuitQuitAlterView_.get()) {
    if (buttonIndex == 1) quitRequest();
    return;
  }
  // Confirm is index 1 beside a cancel button and index 0 when it stands alone. Cancelling the
  // optional update gives index 0 and ends at the return.
  const bool install = (&alert == UpDateQuitAlterViewAUTO_.get() && buttonIndex == 1) ||
                       (&alert == UpDateQuitAlterViewForced_.get() && buttonIndex == 0);
  if (!install) return;
  // The itms-services scheme hands the manifest's address to iOS, which carries out the
  // installation itself. The address has to be opened before exitApp is called.
  kit::Application::shared().openURL("itms-services://?action=download-manifest&url=" +
                                     kit::BuildSettings::get("InstallManifestUrl"));
  AppDelegate::exitApp(0);
}

// ---- table ----------------------------------------------------------------------------

std::shared_ptr<kit::TableViewCell> SystemSetViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                          kit::IndexPath indexPath) {
  // All rows share one identifier and one look; only the caption depends on the row, and it is set
  // on each pass, so a reused cell keeps no old text.
  auto cell = tableView.dequeueReusableCellWithIdentifier("setReuse");
  if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Subtitle, "setReuse");
  cell->textLabel()->setTextColor(PublicMethods::hexStringToColor("#666666"));
  cell->textLabel()->setTextAlignment(kit::TextAlignment::Left);
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
  cell->textLabel()->setText(std::string(kRows[indexPath.row].text));
  cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
  return cell;
}

void SystemSetViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  // An entry with a null class name has no screen to open and starts the update check by asking
  // for a token.
  const Row& row = kRows[indexPath.row];
  if (row.opens)
    moveToNewController(row.opens);
  else
    tokenRequest(kVersionPace);
}
