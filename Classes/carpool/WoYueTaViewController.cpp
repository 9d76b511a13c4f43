#include "carpool/WoYueTaViewController.h"

#include "carpool/CarPoolDetailText.h"
#include "carpool/CarPoolRecordField.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "shell/PicDetailViewController.h"
#include "ui/Layer.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

using Exchange = KTLOSealedFormExchange;

struct WoYueTaInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    const auto& device = kit::DeviceProfile::current();
    const double w = device.screenWidth(), h = device.screenHeight() - 64;
    auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
    root->setBackgroundColor(kit::Color::whiteColor());
    auto photo = std::make_shared<kit::ImageView>(kit::Rect((w - 70) / 2, 40, 70, 70));
    photo->setContentMode(kit::ContentMode::ScaleAspectFill);
    root->addSubview(photo);
    auto name = std::make_shared<kit::Label>(kit::Rect(w / 2 - 100, 128, 200, 22));
    root->addSubview(name);
    auto text = std::make_shared<kit::TextView>(kit::Rect(8, 180, w - 16, 150));
    root->addSubview(text);
    if (auto* page = dynamic_cast<WoYueTaViewController*>(owner)) {
      page->photo_ = photo;
      page->name_ = name;
      page->text_ = text;
    }
    return {root};
  }
};

void WoYueTaViewController::registerClass() {
  kit::registerNibScreen<WoYueTaViewController>("WoYueTaViewController", kNibName, WoYueTaInterfaceFile::build);
}

std::shared_ptr<WoYueTaViewController> WoYueTaViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<WoYueTaViewController>(nibName);
}

WoYueTaViewController::WoYueTaViewController() = default;

void WoYueTaViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void WoYueTaViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("Ta的信息"));
  const double w = view()->bounds().width();
  line_ = std::make_shared<kit::ImageView>(kit::Rect(10, 172, w - 20, 0.5));
  line_->setImage(kit::Image::imageNamed("line_light.png"));
  view()->addSubview(line_);
  std::weak_ptr<WoYueTaViewController> weak = selfPage();
  if (auto photo = PeopleImageImg()) {
    photo->setClipsToBounds(true);
    photo->layer().cornerRadius = 35;
    photo->setUserInteractionEnabled(true);
    photo->setImage(kit::Image::imageNamed("pic_default_login.png"));
    photo->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
      if (auto page = weak.lock()) page->lookPhoto();
    }));
  }
  if (auto name = NameLab()) {
    name->setTextColor(PublicMethods::hexStringToColor("#666666"));
    name->setTextAlignment(kit::TextAlignment::Center);
    name->setFont(kit::Font::systemFontOfSize(15));
    if (auto photo = PeopleImageImg()) name->setCenter({photo->center().x, name->center().y});
  }
  if (auto text = DeatilInfoTextView()) {
    text->setFont(kit::Font::systemFontOfSize(15));
    text->setBackgroundColor(kit::Color::clear());
    text->setDelegate(selfAs<kit::TextViewDelegate>());
    text->setEditable(false);
    text->setSelectable(false);  // no selection menu stays on the text
    text->setScrollEnabled(false);
    text->setShowsVerticalScrollIndicator(false);
    text->setTextAlignment(kit::TextAlignment::Left);
    text->setTextColor(PublicMethods::hexStringToColor("#999999"));
    CarPoolDetailText::detectLinksIn(text);
  }
}

void WoYueTaViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  TaTokenRequest();
}

void WoYueTaViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
}

void WoYueTaViewController::showPlaceholder() {
  Exchange::showPlaceholder(selfPage(), &WoYueTaViewController::TaTokenRequest);
}

void WoYueTaViewController::failed(const std::string& code) {
  Exchange::hideAll(view());
  Exchange::showCoded(view(), code);
  showPlaceholder();
}

void WoYueTaViewController::TaTokenRequest() {
  Exchange::removeTips(view());
  if (!erpCode_ || erpCode_->empty()) {  // no account: nothing to look up, and "(null)" is never sent
    Exchange::showEmptyTip(view());
    return;
  }
  Exchange::showLoading();
  auto self = selfPage();
  Exchange::fetchToken(
      tokenSlot_,
      [self](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        if (auto token = answer.token()) {
          self->token_ = token;
          self->TaRequest();
        } else {
          self->failed(Exchange::kNoToken);
        }
      },
      [self] { self->failed(Exchange::kTokenFailed); });
}

void WoYueTaViewController::TaRequest() {
  if (!token_ || !erpCode_) return;
  Exchange::showLoading();
  const std::string token = *token_;
  token_.reset();  // a token serves one request; a retry fetches a new one
  auto self = selfPage();
  Exchange::send(
      "getUserByErpList", kit::format("erpId=%@", {kit::Value(erpCode_)}), token, requestSlot_,
      [self](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        const std::string code = answer.errorCode();
        if (code == "1") {
          Exchange::showToast(self->view(), answer.errorMsg(), 1);
          self->showPlaceholder();
          return;
        }
        if (code != "0") return self->failed("1205");
        const kit::Value& content = answer.json["content"];
        if (content.count() > 0)
          KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(Exchange::kEmptyTipTag, self->view());
        else
          Exchange::showEmptyTip(self->view());
        if (content.isArray())
          for (const kit::Value& person : content.asArray()) {
            self->realName = carPoolRecordField(person, "realName");
            self->organizationName = carPoolRecordField(person, "organizationName");
            self->positionName = carPoolRecordField(person, "positionName");
            self->mobile = carPoolRecordField(person, "mobile");
            self->email = carPoolRecordField(person, "email");
            self->userName = carPoolRecordField(person, "userName");
            self->photoUrl = carPoolRecordField(person, "photoUrl");
          }
        self->setValues(kit::format(kDetailFormat, {kit::Value(self->organizationName), kit::Value(self->positionName),
                                                    kit::Value(self->userName), kit::Value(self->mobile),
                                                    kit::Value(self->email)}));
      },
      [self] { self->failed("1204"); });
}

void WoYueTaViewController::setValues(const std::string& detail) {
  if (auto name = NameLab()) name->setText(realName);
  if (auto photo = PeopleImageImg())
    photo->setImageWithURL_placeholderImage(photoUrl, kit::Image::imageNamed("pic_default_login.png"));
  detailStr_ = detail;
  if (auto text = DeatilInfoTextView()) CarPoolDetailText::show(*text, detail);
}

void WoYueTaViewController::lookPhoto() {
  auto big = PicDetailViewController::initWithNibName_bundle(PicDetailViewController::kNibName, std::nullopt);
  auto photo = PeopleImageImg();
  big->setDetailImage(photo ? photo->image() : nullptr);
  big->setHidesBottomBarWhenPushed(true);
  big->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  presentViewController_animated_completion(big, true);
}
