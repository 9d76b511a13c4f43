/*
 * Lays an employee card over a dimmed background and fills it in two steps. build runs in the
 * constructor and shows the name and account already known for the signed-in user; getCompanyInfo
 * then asks the server for the record, and loadCompanyInfoWitDataDic puts it on the card.
 * isCameraAviable_ links the loading to the touches: it is false until a record allows the
 * portrait to be changed, and touchesBegan ignores touches until then. getCompanyInfo needs a card
 * owned by a shared pointer, as initWithFrame makes it.
 */
#include "profile/CompanyIDCard.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

constexpr double kPortraitWidth = 100, kPortraitHeight = 140;

kit::Color grey(int value) { return kit::Color::rgb255(value, value, value); }

std::shared_ptr<kit::Label> label(double size, int colour, kit::TextAlignment alignment) {
  auto l = std::make_shared<kit::Label>();
  l->setFont(kit::Font::systemFontOfSize(size));
  l->setTextColor(grey(colour));
  l->setTextAlignment(alignment);
  return l;
}

void keyWindowToast(const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, kit::Application::shared().keyWindow(),
                                                                      2);
}

}  // namespace

CompanyIDCard::CompanyIDCard(const kit::Rect& frame) : kit::View(frame) { build(); }

std::shared_ptr<CompanyIDCard> CompanyIDCard::initWithFrame(const kit::Rect& frame) {
  return std::make_shared<CompanyIDCard>(frame);
}

void CompanyIDCard::build() {
  // During construction no shared pointer owns the card yet, so the tap handlers capture the bare
  // this. They rely on the recognizers not outliving the card.
  addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>(
      [this](kit::GestureRecognizer& tap) { removeCard(&tap); }));
  isCameraAviable_ = false;
  setBackgroundColor(kit::Color::rgba(0, 0, 0, 0.3));

  const bool large = kit::DeviceProfile::current().screenHeight() == 736;
  const double cw = large ? 320 : 260, ch = large ? 528 : 430;
  const double fw = bounds().width(), fh = bounds().height();
  // Centred in the frame: on 320 by 568 the panel of 260 by 430 starts at x 30, y 69.
  bgView_ = std::make_shared<kit::View>(kit::Rect((fw - cw) / 2, (fh - ch) / 2, cw, ch));
  bgView_->setBackgroundColor(kit::Color::whiteColor());
  bgView_->layer().cornerRadius = 11;
  bgView_->layer().masksToBounds = true;
  // The panel has a recognizer of its own so that a tap on it goes to noTap, while a tap on the
  // dimmed area around it goes to removeCard.
  bgView_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>(
      [this](kit::GestureRecognizer& tap) { noTap(&tap); }));
  addSubview(bgView_);

  companyImg_ = std::make_shared<kit::ImageView>(kit::Rect(0, 0, cw, large ? 75 : 67));
  companyImg_->setImage(kit::Image::imageNamed("gcKT.png"));
  bgView_->addSubview(companyImg_);

  const double px = (cw - kPortraitWidth) / 2, py = 87;
  headerImg_ = std::make_shared<kit::ImageView>(kit::Rect(px, py, kPortraitWidth, kPortraitHeight));
  headerImg_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>(
      [this](kit::GestureRecognizer& tap) { headerImgTap(&tap); }));
  bgView_->addSubview(headerImg_);
  // A child of the portrait, set in its bottom right corner at 79, 123, so it moves with the
  // portrait and a touch on it also lies within the portrait's bounds.
  cameraImg_ = std::make_shared<kit::ImageView>(kit::Rect(kPortraitWidth - 21, kPortraitHeight - 17, 21, 17));
  cameraImg_->setImage(kit::Image::imageNamed("gcCamera.png"));
  headerImg_->addSubview(cameraImg_);

  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  nameLab_ = label(16, 0x33, kit::TextAlignment::Center);
  nameLab_->setFrame({px, py + kPortraitHeight + 15, kPortraitWidth, 18});
  // Filled from the shared user info so the card is not blank while the request runs; a loaded
  // record overwrites both this and the account.
  nameLab_->setText(user.realName());
  bgView_->addSubview(nameLab_);
  erpLab_ = label(13, 0x33, kit::TextAlignment::Center);
  // From here each row is placed from the one above, so changing a height shifts all that follow.
  // In the small panel the name starts at 242, the account at 268, the organization at 300, the
  // hairline at 347, the telephone icon at 366.5 and the e-mail icon at 392.5, which still fits
  // into 430.
  erpLab_->setFrame({px, nameLab_->frame().maxY() + 8, kPortraitWidth, 15});
  erpLab_->setText(user.userName());
  bgView_->addSubview(erpLab_);
  jobTitleLab_ = label(13, 0x99, kit::TextAlignment::Center);
  // Zero lifts the line limit, so a long organization name wraps within the label's fixed height
  // of 32.
  jobTitleLab_->setNumberOfLines(0);
  jobTitleLab_->setFrame({33, erpLab_->frame().maxY() + 17, cw - 66, 32});
  bgView_->addSubview(jobTitleLab_);

  auto hairline = std::make_shared<kit::View>(kit::Rect(33, jobTitleLab_->frame().maxY() + 15, cw - 66, 0.5));
  hairline->setBackgroundColor(grey(0xcc));
  bgView_->addSubview(hairline);

  const double phoneY = hairline->frame().maxY() + 19;
  phoneImg_ = std::make_shared<kit::ImageView>(kit::Rect(33, phoneY, 12, 12));
  phoneImg_->setImage(kit::Image::imageNamed("gcPhone.png"));
  bgView_->addSubview(phoneImg_);
  phoneLab_ = label(12, 0x99, kit::TextAlignment::Left);
  // The width keeps the right margin equal to the left one: in the small panel 51 plus 176 ends at
  // 227, which is 33 short of 260.
  phoneLab_->setFrame({51, phoneY - 1, cw - 84, 14});
  bgView_->addSubview(phoneLab_);
  const double emailY = phoneY + 14 + 12;
  emailImg_ = std::make_shared<kit::ImageView>(kit::Rect(33, emailY, 12, 12));
  emailImg_->setImage(kit::Image::imageNamed("gcEmail.png"));
  bgView_->addSubview(emailImg_);
  emailLab_ = label(12, 0x99, kit::TextAlignment::Left);
  emailLab_->setFrame({51, emailY - 1, cw - 84, 14});
  bgView_->addSubview(emailLab_);
}

std::shared_ptr<kit::Image> CompanyIDCard::defaultPortrait() const {
  // Compares optionals, so a user without a recorded sex does not match and gets the male
  // portrait.
  const bool woman = KTLOUserBasicInfo::shareUserInfo().sex() == std::optional<std::string>("女");
  return kit::Image::imageNamed(woman ? kFemalePortrait : kMalePortrait);
}

void CompanyIDCard::getCompanyInfo() {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // A server address saved in user defaults takes precedence over the one from the build settings.
  auto stored = defaults.stringForKey("serverWai");
  kit::Value params = kit::Value::dictionary({
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"messageName", kit::Value("myIdCard")},
      {"requestMethod", kit::Value("post")},
  });
  kit::Value body = kit::Value::dictionary();
  body.set("userName", kit::Value(defaults.stringForKey("userName")));
  params.set("requestDict", body);
  // The card can be closed while the request runs. The blocks then skip the filling, but still
  // remove the loading view and show their messages, which go to the key window and need no card.
  std::weak_ptr<CompanyIDCard> weak = std::static_pointer_cast<CompanyIDCard>(shared_from_this());
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->setCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) {
          keyWindowToast("请求失败，服务器响应超时,错误码:1801");
          return;
        }
        // Code 1 is the one refused here. With another code the content goes on to the card, where
        // content that is not a dictionary gets the same treatment as a failed request.
        if (kit::intOf(reply["errorCode"]) == 1) {
          keyWindowToast(KTLONetworkUtilityHelper::textOf(reply["errorMsg"]));
          return;
        }
        if (auto card = weak.lock()) card->loadCompanyInfoWitDataDic(reply["content"]);
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        // The empty value selects the branch for a missing record: default portrait, no telephone
        // or e-mail icon.
        if (auto card = weak.lock()) card->loadCompanyInfoWitDataDic(kit::Value());
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
        keyWindowToast("请求失败，服务器响应超时,错误码:1800");
      });
  request->start();
  // Shown on the same null superview that the dismiss calls in both blocks and in removeCard name.
  KTLOBaseUtilityHelper::showLoadingVerticalDistance_onSuperview(bounds().height() / 2, nullptr);
}

void CompanyIDCard::loadCompanyInfoWitDataDic(const kit::Value& record) {
  // Without a record the name and account from build stay in place; the two icons are hidden
  // because their labels have no text to stand beside.
  if (!record.isDictionary()) {
    headerImg_->setImage(defaultPortrait());
    phoneImg_->setHidden(true);
    emailImg_->setHidden(true);
    return;
  }
  auto text = [&](const char* key) { return KTLONetworkUtilityHelper::textOf(record[key]); };
  nameLab_->setText(text("realName"));
  erpLab_->setText(text("userName"));
  jobTitleLab_->setText(text("organizationName"));
  phoneLab_->setText(text("telephone"));
  emailLab_->setText(text("email"));

  // Changing the portrait is allowed unless the record says imgFromRainbow is 1; a record without
  // that key allows it.
  isCameraAviable_ = !(record.contains("imgFromRainbow") && kit::intOf(record["imgFromRainbow"]) == 1);
  cameraImg_->setHidden(!isCameraAviable_);

  auto saved = PublicMethods::readLocalPicOfTheName(kSavedPortrait);
  // The locally saved portrait appears at once and also serves as the placeholder while the one
  // from the server loads.
  if (saved) headerImg_->setImage(saved);
  const kit::Value& head = record["headImg"];
  // Fewer than five UTF-16 units is not taken for an image address: "null", with four, leads to
  // the fallback picture.
  const bool usable = head.isString() && kit::utf16Length(head.asString()) >= 5;
  auto fallback = saved ? saved : defaultPortrait();
  if (usable)
    headerImg_->setImageWithURL_placeholderImage(head.asString(), fallback);
  else
    headerImg_->setImage(fallback);
}

void CompanyIDCard::removeCard(kit::GestureRecognizer*) {
  // Closing before the reply has come would otherwise leave the loading view on screen, since it
  // is not part of the card.
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
  removeFromSuperview();
}

void CompanyIDCard::touchesBegan(const std::vector<kit::Touch>& touches) {
  if (touches.empty() || !isCameraAviable_) return;
  // Converted to the portrait's own coordinates, so the test below is against its 100 by 140
  // bounds wherever the panel sits.
  const kit::Point p = touches.front().locationInView(headerImg_.get());
  if (!headerImg_->bounds().contains(p)) return;
  // The delegate is held weakly and may be gone by now; the lock keeps it alive for the length of
  // the call. It must both answer to the selector and be a companyCardDelegate before it is told.
  auto delegate = delegate_.lock();
  if (!delegate || !delegate->respondsToSelector(companyCardDelegate::kClickSelector)) return;
  if (auto* target = dynamic_cast<companyCardDelegate*>(delegate.get())) target->clickWithType(0);
}
