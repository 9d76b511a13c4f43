/*
 * Fetches one person's record and shows it as a header and five fixed rows, the last two of which
 * act on a tap. The request goes out from viewDidLoad, so the opener must set the account before
 * the view loads. The reply fills detailInfoDic_, which both the rows and the cached header read;
 * until then the values are blank. A tap checks the row's text before it starts a call or a mail,
 * and the mail composer reports back to this page, which closes it.
 */
#include "approvals/PublicPersonInfoPage.h"

#include <algorithm>
#include <regex>

#include "approvals/BLRecordLoad.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/Strings.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, 2);
}

struct RowSpec {
  const char* title;
  const char* key;
};
// The order is a contract: the tap handler takes index 3 as the mobile and 4 as the e-mail, and
// the arrow is shown from 3 on. The count 5 is also written out in valueOfRow and in the table's
// row count, so a new row means changing all of these.
constexpr RowSpec kRows[] = {{"部门", "organizationName"}, {"岗位", "positionName"}, {"ERP", "userName"},
                             {"手机", "mobile"},           {"邮箱", "email"}};

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  auto root = kit::View::make(kit::Screen::bounds());
  root->setBackgroundColor(kit::Color::whiteColor());
  auto table = kit::TableView::initWithFrame_style(root->bounds(), kit::TableViewStyle::Plain);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(table);
  // Only an owner of this class gets the outlet, the table callbacks and the title; with another
  // owner the table stays unwired.
  if (auto screen = dynamic_cast<PublicPersonInfoPage*>(owner)) {
    screen->personalDetailInfoTab = table;
    auto self = screen->selfAs<PublicPersonInfoPage>();
    table->setDataSource(self);
    table->setDelegate(self);
    screen->setTitle(std::string("个人信息"));
  }
  return {root};
}

}  // namespace

void PublicPersonInfoPage::registerClass() {
  kit::registerNibScreen<PublicPersonInfoPage>("PublicPersonInfoPage", kNibName, buildInterfaceFile);
}

std::shared_ptr<PublicPersonInfoPage> PublicPersonInfoPage::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // Registering comes first, so that the class and its interface file are known by the time the
  // view is loaded.
  registerClass();
  return makeWithNibName<PublicPersonInfoPage>(nibName);
}

PublicPersonInfoPage::PublicPersonInfoPage() = default;

void PublicPersonInfoPage::loadView() {
  // If the interface file does not load, the page falls back to a plain view and
  // personalDetailInfoTab stays null, which is why its users test it.
  if (!loadNibView(*this)) ViewController::loadView();
}

void PublicPersonInfoPage::viewDidLoad() {
  ViewController::viewDidLoad();
  if (personalDetailInfoTab) PublicMethods::setExtraCellLineHidden(*personalDetailInfoTab);
  getLeaderDetailInfo();
}

void PublicPersonInfoPage::getLeaderDetailInfo() {
  auto self = selfAs<PublicPersonInfoPage>();
  // The account is read when the request is built; a later setErpStr shows only after another
  // call.
  BLRecordLoad::start(self, kMessage, MesgBoxRequestHelper::userBody({{"erpId", erpStr_}}), {kFailedText, kEmptyReplyText},
                      [self](const kit::Value& reply) { self->receive(reply); });
}

void PublicPersonInfoPage::receive(const kit::Value& reply) {
  const kit::Value& content = reply["content"];
  // The order of the tests matters: the first entry is looked at only once content is known to be
  // an array that is not empty. A rejected reply leaves the record already shown untouched.
  if (!content.isArray() || content.count() == 0 || !content[0].isDictionary()) {
    toast(4, std::string(kNoRecordText), keyWindow());
    return;
  }
  // The record is stored and the cached header dropped before the reload, because the reload makes
  // the table ask for rows and header again.
  detailInfoDic_ = content[0];
  header_.reset();  // the header shows the new photo and name
  if (personalDetailInfoTab) personalDetailInfoTab->reloadData();
}

// Row 3 gives the text under "mobile"; row 5, a negative row or a record that has not arrived
// gives an empty string. An empty string fails both the phone and the mail check, so a tap before
// the reply does nothing.
std::string PublicPersonInfoPage::valueOfRow(long row) const {
  if (row < 0 || row >= 5 || !detailInfoDic_.isDictionary()) return {};
  return KTLONetworkUtilityHelper::textOf(detailInfoDic_[kRows[row].key]).value_or("");
}

std::shared_ptr<kit::View> PublicPersonInfoPage::headerView() {
  // The header is built once and handed out again until receive resets it, so a change to the
  // record does not show without that reset.
  if (header_) return header_;
  const double width = kit::Screen::bounds().width();
  header_ = kit::View::make(kit::Rect(0, 0, width, kHeaderHeight));
  auto photo = kit::View::make<kit::ImageView>(kit::Rect((width - 80) / 2, 20, 80, 80));
  // A radius of 40 on an 80 by 80 view makes a circle, and clipping cuts the picture to it. On a
  // screen 320 wide the photo starts at x 120.
  photo->layer().cornerRadius = 40;
  photo->setClipsToBounds(true);
  std::optional<std::string> url;
  if (detailInfoDic_.isDictionary()) url = KTLONetworkUtilityHelper::textOf(detailInfoDic_["photoUrl"]);
  photo->setImageWithURL_placeholderImage(url, kit::Image::imageNamed("pic_default_login.png"));
  header_->addSubview(photo);
  auto name = kit::View::make<kit::Label>(kit::Rect((width - 80) / 2, 107, 80, 15));
  name->setTextAlignment(kit::TextAlignment::Center);
  name->setTextColor(PublicMethods::hexStringToColor("#999999"));
  name->setFont(kit::Font::systemFontOfSize(16));
  if (detailInfoDic_.isDictionary()) name->setText(KTLONetworkUtilityHelper::textOf(detailInfoDic_["realName"]));
  header_->addSubview(name);
  auto line = kit::View::make<kit::ImageView>(kit::Rect(0, 107 + 15 + 14, width, 0.5));
  line->setImage(kit::Image::imageNamed("line_light.png"));
  header_->addSubview(line);
  return header_;
}

std::shared_ptr<kit::View> PublicPersonInfoPage::tableView_viewForHeaderInSection(kit::TableView&, long) {
  // One view can lie in one place only: it stands as the section's header.
  return headerView();
}

std::shared_ptr<kit::TableViewCell> PublicPersonInfoPage::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                        kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier("sbdetail");
  // Fonts and colours are the same for all rows and are set only on a new cell; texts and the
  // arrow differ by row and are set below on every pass.
  if (!cell) {
    cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Value1, "sbdetail");
    cell->contentView()->setBackgroundColor(kit::Color::clear());
    cell->textLabel()->setTextColor(PublicMethods::hexStringToColor("#666666"));
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
    cell->detailTextLabel()->setTextColor(PublicMethods::hexStringToColor("#999999"));
    cell->detailTextLabel()->setFont(kit::Font::systemFontOfSize(14));
    cell->detailTextLabel()->setNumberOfLines(0);
    cell->detailTextLabel()->setTextAlignment(kit::TextAlignment::Left);
  }
  const long row = indexPath.row;
  cell->textLabel()->setText(std::string(kRows[row].title));
  cell->detailTextLabel()->setText(valueOfRow(row));
  cell->setAccessoryType(row >= 3 ? kit::TableViewCellAccessoryType::DisclosureIndicator
                                  : kit::TableViewCellAccessoryType::None);
  return cell;
}

void PublicPersonInfoPage::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const std::string value = valueOfRow(indexPath.row);
  // Rows 0 to 2 only lose their highlight, and so does a mobile or e-mail row whose text fails its
  // check.
  if (indexPath.row == 3 && isAPhoneNumber(value)) makeCallWithPhoneNumber(value);
  if (indexPath.row == 4 && isValidateEmail(value)) openMail(value);
}

bool PublicPersonInfoPage::isAPhoneNumber(const std::string& value) {
  // Built once, on the first call. 138 followed by eight digits matches at once; 199 followed by
  // eight digits does not, but passes the length and digit test below. Ten digits fail both.
  static const std::regex pattern(R"(^((13[0-9])|(17[0-9])|(147)|(15[^4,\D])|(18[0,5-9]))\d{8}$)");
  if (std::regex_match(value, pattern)) return true;
  // Any other mobile number passes only as 11 digits: the call dials the
  // value as it stands, so a letter in it would dial a wrong number.
  return value.size() == 11 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool PublicPersonInfoPage::isValidateEmail(const std::string& value) {
  static const std::regex pattern(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})");
  // The whole text has to match, so an address with a name or spaces around it is refused. The
  // ending must be two to four letters long: .info passes, a six-letter ending does not.
  return std::regex_match(value, pattern);
}

// The check is repeated although the row tap has made it, since this method is public and can be
// called directly.
void PublicPersonInfoPage::makeCallWithPhoneNumber(const std::string& number) {
  // Only a plain number goes into the address, so the text can never turn
  // the call into another request.
  if (!isAPhoneNumber(number)) return;
  kit::Application::shared().openURL("telprompt://" + number);
}

void PublicPersonInfoPage::openMail(const std::string& address) {
  // The composer class is always present here; only the account can be missing.
  if (kit::MailComposeViewController::canSendMail()) {
    // mail does not ask about the account itself, so a direct caller has to check canSendMail
    // first.
    mail(address);
    return;
  }
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kNoAccountText), view(), 2);
}

void PublicPersonInfoPage::mail(const std::string& address) {
  auto composer = std::make_shared<kit::MailComposeViewController>();
  // The composer does not close by itself: the callback on this page dismisses it, so the delegate
  // must be set before it is presented.
  composer->setMailComposeDelegate(std::weak_ptr<kit::MailComposeViewControllerDelegate>(selfAs<PublicPersonInfoPage>()));
  composer->setToRecipients({address});
  composer->setSubject(std::string("报告老板"));
  // If the picture cannot be loaded, the mail is still prepared, just without the attachment.
  if (auto image = kit::Image::imageNamed("qrcode-4.png"))
    composer->addAttachmentData_mimeType_fileName(image->pngData(), "", "qrcode-4.png");
  composer->setMessageBody_isHTML("嗨,老板,我有一个申请烦请您审批,打开岚迅LO->待办就可以审批啦.如果您还没安装LO,可点击这里安装：" +
                                      kit::BuildSettings::get("InstallPageUrl") + " \n或者扫描这个二维码即可下载.感谢,并祝您工作愉快!",
                                  true);
  presentViewController_animated_completion(composer, true);
}

void PublicPersonInfoPage::mailComposeController_didFinishWithResult_error(kit::MailComposeViewController&,
                                                                          kit::MailComposeResult result,
                                                                          const std::optional<std::string>&) {
  // Only a failed or a sent mail is reported; a cancelled or saved one closes silently. The toast
  // goes on the key window, as the composer still covers this page.
  if (result == kit::MailComposeResult::Failed)
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("发送邮件失败了，试试短信分享吧~"),
                                                                      keyWindow(), 2);
  else if (result == kit::MailComposeResult::Sent)
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("分享成功"), keyWindow(), 2);
  // Runs for every result, because the composer would otherwise stay on screen.
  dismissViewControllerAnimated_completion(true);
}
