/*
 * Shows the user's record in a table of two sections and lets the user replace the head picture or
 * go on to the phone page. Every appearance asks for the record again; recordArrived keeps its
 * content in shownRecord_, from which cells and the department's height are drawn, while other
 * rows read user defaults. A new picture runs from the sheet through the picker to netRequest_,
 * whose answer comes back through an observed array instead of a completion block. viewDidLoad
 * must therefore create netRequest_ before viewWillAppear starts observing it.
 */
#include "profile/UserDetailViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "profile/ChangePhoneNumPage.h"
#include "profile/ProfileRequestSupport.h"
#include "shell/TitleAndImageCell.h"
#include "shell/warningColumn.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TextMeasure.h"

namespace {

constexpr const char* kTitleColour = "#666666";
constexpr const char* kValueColour = "#333333";

// Apart from the picture row, a row has exactly one of the two keys. defaultsKey is looked at
// first, and recordKey is used when it is null.
struct Row {
  const char* title;
  const char* recordKey;  // null: a stored default (or the picture)
  const char* defaultsKey;
};

// Indexed by section and row. The first section has three rows; its empty fourth entry just fills
// the array and must not be shown, as its null title cannot become a std::string.
constexpr Row kRows[2][4] = {
    {{"头像", nullptr, nullptr}, {"姓名", nullptr, "realName"}, {"部门", "organizationName", nullptr}, {}},
    {{"岗位", "positionName", nullptr},
     {"ERP", nullptr, "userName"},
     {"手机", "mobile", nullptr},
     {"邮箱", "email", nullptr}},
};

// These three tests hold fixed positions in kRows, so moving a row there means changing them as
// well.
bool isPicture(kit::IndexPath at) { return at.section == 0 && at.row == 0; }
bool isDepartment(kit::IndexPath at) { return at.section == 0 && at.row == 2; }
bool isPhone(kit::IndexPath at) { return at.section == 1 && at.row == 2; }

std::string outerBase() { return ProfileRequestSupport::outerBase(); }
std::string codedText(const char* code) { return ProfileRequestSupport::failureText(code); }

// The layout: the profile table, filling the screen's view.
kit::NibViews buildLayout(kit::Object* owner) {
  auto root = std::make_shared<kit::View>(kit::Rect{0, 0, 320, 504});
  root->setBackgroundColor(kit::Color::whiteColor());
  auto table = std::make_shared<kit::TableView>(root->bounds(), kit::TableViewStyle::Grouped);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(table);
  // Hands the table to the screen while the layout is built, so viewDidLoad finds it set. With an
  // owner of another type the table stays in the view but is handed to no one.
  if (auto* screen = dynamic_cast<UserDetailViewController*>(owner)) screen->setUserDetailTab(table);
  return {root};
}

}  // namespace

void UserDetailViewController::registerClass() {
  kit::registerNibScreen<UserDetailViewController>("UserDetailViewController", kNibName, buildLayout);
}

std::shared_ptr<UserDetailViewController> UserDetailViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // Registered first, so that the layout is known under its name before a screen made with that
  // name looks for it.
  registerClass();
  return makeWithNibName<UserDetailViewController>(nibName);
}

UserDetailViewController::UserDetailViewController() = default;

std::shared_ptr<UserDetailViewController> UserDetailViewController::me() {
  return std::static_pointer_cast<UserDetailViewController>(self());
}

void UserDetailViewController::loadView() {
  // Without a layout the base class makes the view; viewDidLoad then finds no table and creates
  // one itself.
  if (!loadNibView(*this)) ViewController::loadView();
}

void UserDetailViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  setTitle(std::string("个人信息"));
  navigationItem()->setTitle(std::string("个人信息"));
  if (!userDetailTab_) {
    userDetailTab_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
    view()->addSubview(userDetailTab_);
  }
  userDetailTab_->setFrame({0, 0, 320, view()->bounds().height()});
  userDetailTab_->setDataSource(me());
  userDetailTab_->setDelegate(me());
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me());
}

void UserDetailViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  // Observing starts before anything can be uploaded from this appearance. The record is fetched
  // each time, so a return from the phone page shows fresh values.
  startObserving();
  getUserInfoDetail();
}

void UserDetailViewController::viewWillDisappear(bool animated) {
  kit::ViewController::viewWillDisappear(animated);
  // Stops the post on netRequest_ before its observer goes. The record request is not cancelled
  // here; its blocks hold the screen and may still run after it has disappeared.
  netRequest_->connectionPost().cancel();
  stopObserving();
  hideMessages();
}

void UserDetailViewController::startObserving() {
  // A second registration would overwrite iconToken_, and the first observer could then no longer
  // be removed.
  if (observing_) return;
  // The screen owns netRequest_, which holds this observer; a strong pointer here would close a
  // circle and neither would be freed.
  std::weak_ptr<UserDetailViewController> weak = me();
  iconToken_ = netRequest_->upUserIconeArray.addObserver([weak](const std::optional<Parameter::Array>&) {
    if (auto screen = weak.lock()) screen->headPictureAnswered();
  });
  observing_ = true;
}

void UserDetailViewController::stopObserving() {
  if (!observing_) return;
  netRequest_->upUserIconeArray.removeObserver(iconToken_);
  observing_ = false;
}

// Takes down both kinds of message, the HUDs and the loading view. Toasts go away with it, so
// callers that want to show one call this first.
void UserDetailViewController::hideMessages() {
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void UserDetailViewController::toast(int style, const std::string& text, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view(), seconds);
}

// ---- the record -----------------------------------------------------------------------

void UserDetailViewController::getUserInfoDetail() {
  kit::Value params = kit::Value::dictionary({{"baseUrl", outerBase()}, {"messageName", "getUserByErp"}});
  // Without a stored userName the request still goes out, just without its requestDict.
  if (auto erp = kit::UserDefaults::standardUserDefaults().stringForKey("userName"))
    params.set("requestDict", kit::Value::dictionary({{"erpId", *erp}, {"paraWantToken", "token"}}));
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  // The blocks own the screen, unlike the observer above; that makes no lasting circle, as the
  // screen does not keep the request.
  auto screen = me();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->startWithCompletionBlockWithSuccess_failure(
      [screen](const std::shared_ptr<KTLOBaseRequest>& done) { screen->recordArrived(done->responseDataDict()); },
      [screen](const std::shared_ptr<KTLOBaseRequest>& failed) {
        screen->hideMessages();
        // A failure of type 0 passes without a toast, but the flag below is set for it too.
        if (failed->requestBussessLogicType() != 0) screen->toast(4, codedText("1100"), 3);
        // Closes the way to the phone page until a record has arrived without an error code.
        screen->errorFlag_ = true;
      });
}

// Sorts replies into empty, refused and good. Only a good one reaches shownRecord_ and the table,
// so after a failed refresh the rows keep the values shown before.
void UserDetailViewController::recordArrived(const kit::Value& reply) {
  // Keeps the raw reply whatever it says; the rows never read it.
  detailInfoDic_ = reply;
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  if (!reply.isDictionary() || reply.count() == 0) {
    toast(4, codedText("1101"), 3);
    return;
  }
  // Old messages go before the checks below, so that they do not take the refusal's own toast with
  // them.
  warningColumn::dissMIssAllHUDFromePlace(view());
  if (kit::intOf(reply["errorCode"]) != 0) {
    toast(1, chectContentStr(reply["errorMsg"]), 3);
    return;
  }
  errorFlag_ = false;
  // Content of another type is replaced by an empty dictionary, so recordValue always has a
  // dictionary to look its keys up in.
  shownRecord_ = reply["content"].isDictionary() ? reply["content"] : kit::Value::dictionary();
  // The whole table is reloaded, not just the cells' texts, because the height of the department
  // row depends on the new record.
  userDetailTab_->reloadData();
}

std::string UserDetailViewController::recordValue(const char* key) const { return chectContentStr(shownRecord_[key]); }

// A value that has no text form becomes "", so callers can put the result straight into a label.
std::string UserDetailViewController::chectContentStr(const kit::Value& value) {
  return KTLONetworkUtilityHelper::textOf(value).value_or("");
}

// Measures the text wrapped at the given width. The height limit of 1e7 is there only so that no
// real text is cut short.
double UserDetailViewController::heightForString_fontSize_andWidth(const std::string& text, double fontSize,
                                                                   double width) {
  kit::TextAttributes attributes;
  attributes.font = kit::Font::systemFontOfSize(fontSize);
  const double measured = kit::TextMeasure::boundingRectWithSize_options_attributes(
                              text, {width, 1e7},
                              kit::StringDrawingUsesLineFragmentOrigin | kit::StringDrawingUsesFontLeading |
                                  kit::StringDrawingTruncatesLastVisibleLine,
                              attributes)
                              .height();
  // Adds a fixed 40 for the space around the text: a text measured 34 high gives a row of 74.
  return measured + 40;
}

// ---- table ----------------------------------------------------------------------------

double UserDetailViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  if (isPicture(indexPath)) return 70;
  // Size 14 is the font the cell gives its value label; if one changes, the other has to follow or
  // long department names no longer fit their row.
  if (isDepartment(indexPath)) return heightForString_fontSize_andWidth(recordValue("organizationName"), 14, 320);
  return 50;
}

std::shared_ptr<kit::TableViewCell> UserDetailViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                            kit::IndexPath indexPath) {
  // A cell's style is fixed when it is made, and all rows share one reuse identifier, so a
  // dequeued cell may have the wrong one and is then replaced.
  const auto style = isDepartment(indexPath) ? kit::TableViewCellStyle::Value2 : kit::TableViewCellStyle::Value1;
  auto cell = std::dynamic_pointer_cast<TitleAndImageCell>(tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  // The department row lays its title and value apart from the others.
  if (!cell || cell->style() != style) cell = std::make_shared<TitleAndImageCell>(style, kReuseIdentifier);
  const Row& row = kRows[indexPath.section][indexPath.row];
  auto* title = cell->textLabel().get();
  auto* value = cell->detailTextLabel().get();
  title->setFont(kit::Font::systemFontOfSize(16));
  title->setTextColor(PublicMethods::hexStringToColor(kTitleColour));
  value->setFont(kit::Font::systemFontOfSize(14));
  value->setTextColor(PublicMethods::hexStringToColor(kValueColour));
  // 0 means as many lines as needed, to match the measured height of the department row; other
  // values stay on one line.
  value->setNumberOfLines(isDepartment(indexPath) ? 0 : 1);
  if (isDepartment(indexPath)) {
    // Set for this row only. No other row can inherit it, since the style check keeps department
    // cells from being reused elsewhere.
    title->setTextAlignment(kit::TextAlignment::Left);
    value->setTextAlignment(kit::TextAlignment::Right);
  }
  // Only the two rows that react to a tap get the arrow.
  cell->setAccessoryType(isPicture(indexPath) || isPhone(indexPath) ? kit::TableViewCellAccessoryType::DisclosureIndicator
                                                                     : kit::TableViewCellAccessoryType::None);
  // Set for every row, shown or hidden, because a reused cell may last have been the picture row.
  cell->conImg()->setHidden(!isPicture(indexPath));
  cell->titleLab()->setHidden(!isPicture(indexPath));
  if (isPicture(indexPath)) {
    // This row draws with titleLab and conImg, so the standard labels are emptied; a reused cell
    // would otherwise show its old text beneath them.
    title->setText(std::nullopt);
    value->setText(std::nullopt);
    // Three sources in turn: the picture at the stored address, the locally saved one while that
    // loads or when there is no address, and the bundled image if nothing was saved.
    auto saved = PublicMethods::readLocalPicOfTheName(kPictureName);
    auto placeholder = saved ? saved : kit::Image::imageNamed("pic_default_login.png");
    const auto icon = kit::UserDefaults::standardUserDefaults().stringForKey("userIcon");
    if (icon && !icon->empty())
      cell->conImg()->setImageWithURL_placeholderImage(*icon, placeholder);
    else
      cell->conImg()->setImage(placeholder);
    cell->titleLab()->setTextColor(PublicMethods::hexStringToColor(kTitleColour));
    cell->titleLab()->setText(std::string(row.title));
    return cell;
  }
  title->setText(std::string(row.title));
  // A row with neither key would pass null to recordValue, so each row beyond the picture needs
  // one of them.
  if (row.defaultsKey)
    value->setText(kit::UserDefaults::standardUserDefaults().stringForKey(row.defaultsKey).value_or(""));
  else
    value->setText(recordValue(row.recordKey));
  return cell;
}

void UserDetailViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (isPicture(indexPath)) {
    // The sheet numbers the destructive button 0 and the first other button 1, with cancel after
    // them; chooseImage relies on 0 for the album and 1 for the camera.
    auto sheet = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
        std::string("更换头像"), std::weak_ptr<kit::ActionSheetDelegate>(me()), std::string("取消"),
        std::string("相册"), {"拍照"});
    sheet->showInView(view());
    return;
  }
  // The phone page is given the number from the record, so it opens only while errorFlag_ is
  // clear.
  if (isPhone(indexPath) && !errorFlag_) openPhonePage();
}

void UserDetailViewController::openPhonePage() {
  auto page = ChangePhoneNumPage::initWithNibName_bundle(std::string(ChangePhoneNumPage::kNibName), std::nullopt);
  page->setPhoneNumStr(recordValue("mobile"));
  // Without a navigation controller the page is simply dropped.
  if (auto* nav = navigationController()) nav->pushViewController_animated(page, true);
}

// ---- the head picture -----------------------------------------------------------------

void UserDetailViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet&, long buttonIndex) {
  // Cancel and any other index end here and leave the picture as it is.
  if (buttonIndex == 0 || buttonIndex == 1) chooseImage(buttonIndex);
}

void UserDetailViewController::chooseImage(long index) {
  auto picker = kit::ViewController::make<kit::ImagePickerController>();
  picker->setDelegate(std::weak_ptr<kit::ImagePickerControllerDelegate>(me()));
  picker->setAllowsEditing(true);
  if (index == 1) {
    picker->setSourceType(kit::ImagePickerController::SourceType::Camera);
    PublicMethods::checkCameraSwitch();
  } else {
    picker->setSourceType(kit::ImagePickerController::SourceType::PhotoLibrary);
  }
  presentViewController_animated_completion(picker, true);
}

void UserDetailViewController::imagePickerController_didFinishPickingMediaWithInfo(kit::ImagePickerController& picker,
                                                                                   const kit::ImagePickerInfo& info) {
  // Prefers the picture as cropped by the user; the original is used when there is no edited one.
  // With neither, the picker just closes.
  const auto edited = info.editedImage ? info.editedImage : info.originalImage;
  if (edited) {
    const kit::Size size = edited->size();
    // Keeps the proportions: a picture of 400 by 300 gets a height of three quarters of
    // kSavedPictureWidth. A width of 0 gives height 0 instead of a division by zero.
    const double height = size.width > 0 ? kSavedPictureWidth * size.height / size.width : 0;
    // The scaled copy waits here until the server's answer and is what gets saved locally; the
    // upload below sends the picture unscaled.
    newImage1_ = PublicMethods::imageWithImage_scaledToSize(edited, {kSavedPictureWidth, height});
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("头像上传中..."), view(), 0);
    netRequest_->revizojavaUpdateImage_type(edited->pngData(), "0");
  }
  picker.dismissViewControllerAnimated_completion(true);
}

void UserDetailViewController::imagePickerControllerDidCancel(kit::ImagePickerController& picker) {
  picker.dismissViewControllerAnimated_completion(true);
}

void UserDetailViewController::headPictureAnswered() {
  // Must come before any toast below, since it clears every message on the view, the new one
  // included.
  hideMessages();
  const auto& result = netRequest_->upUserIconeArray.get();
  if (!result || result->empty()) {
    toast(4, codedText("1103"), 3);
    return;
  }
  const Parameter& first = result->front();
  // An answer without an error code counts as accepted.
  if (first.errorCode && kit::intOf(kit::Value(*first.errorCode)) != 0) {
    toast(1, first.errorMsg.value_or(""), 3);
    return;
  }
  const std::string address = first.upImage_userIcon.value_or("");
  // Without an address nothing is stored, so the saved picture and the old userIcon go on
  // belonging together.
  if (address.empty()) return;
  // Only a picture the server confirmed replaces the saved one.
  PublicMethods::savePicToLocal_name(newImage1_, kPictureName);
  // File and address are both stored before the row is reloaded, because the cell reads its
  // picture from exactly these two.
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value(address), "userIcon");
  defaults.synchronize();
  userDetailTab_->reloadRowsAtIndexPaths_withRowAnimation({kit::IndexPath{0, 0}}, kit::TableViewRowAnimation::Fade);
  toast(1, "头像上传成功", 2);
}

void UserDetailViewController::baseHide(const std::string&) {
  // Hides first for the same reason as headPictureAnswered: the toast has to survive. The text
  // passed in is not used.
  hideMessages();
  toast(4, codedText("1102"), 3);
}
