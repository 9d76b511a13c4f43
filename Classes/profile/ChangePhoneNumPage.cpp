/*
 * Takes a new mobile number from the field to the server. The layout builder hands its text field
 * to the page, and viewDidLoad fills it with the current number and wires the save button and the
 * background tap. Saving runs through savePhoneNum, which lets a valid and changed number on to
 * sendNumber. The reply either leaves the page open with a message or pops it. phoneNumStr_ has to
 * be set before the view loads, since it is both the field's first text and the number the typed
 * one is compared with.
 */
#include "profile/ChangePhoneNumPage.h"

#include <algorithm>

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "profile/ProfileRequestSupport.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kWrongNumber = "请输入正确的手机号";
constexpr const char* kSameNumber = "新手机号与原有号码相同";

std::string outerBase() { return ProfileRequestSupport::outerBase(); }
std::string codedText(const char* code) { return ProfileRequestSupport::failureText(code); }

void alert(const char* message) {
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("提示"), std::string(message), {}, std::string("确定"))
      ->show();
}

// The layout: a white band with the caption and the number field.
kit::NibViews buildLayout(kit::Object* owner) {
  // Frames here are relative to the parent: the field's y of 10 inside the band at 20 puts it 30
  // below the top of the root, the same place viewDidLoad gives its substitute field.
  auto root = std::make_shared<kit::View>(kit::Rect{0, 0, 320, 504});
  auto band = std::make_shared<kit::View>(kit::Rect{0, 20, 320, 50});
  band->setBackgroundColor(kit::Color::whiteColor());
  auto caption = std::make_shared<kit::Label>(kit::Rect{15, 10, 70, 30});
  caption->setText(std::string("手机号"));
  caption->setFont(kit::Font::systemFontOfSize(16));
  caption->setTextColor(kit::Color::rgb255(0x66, 0x66, 0x66));
  band->addSubview(caption);
  auto field = std::make_shared<kit::TextField>(kit::Rect{90, 10, 215, 30});
  field->setFont(kit::Font::systemFontOfSize(16));
  field->setTextColor(kit::Color::rgb255(0x33, 0x33, 0x33));
  field->setKeyboardType(kit::KeyboardType::NumberPad);
  field->setPlaceholder(std::string("请输入新手机号"));
  band->addSubview(field);
  root->addSubview(band);
  // This is how the page gets its field: the builder receives a plain object, and an owner of
  // another class just gets the view without the handover.
  if (auto* page = dynamic_cast<ChangePhoneNumPage*>(owner)) page->setPhoneNumTF(field);
  return {root};
}

}  // namespace

void ChangePhoneNumPage::registerClass() {
  kit::registerNibScreen<ChangePhoneNumPage>("ChangePhoneNumPage", kNibName, buildLayout);
}

std::shared_ptr<ChangePhoneNumPage> ChangePhoneNumPage::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                               const std::optional<std::string>&) {
  // Registers first, so that the class and its layout are known by the time the page is made from
  // the nib name.
  registerClass();
  return makeWithNibName<ChangePhoneNumPage>(nibName);
}

ChangePhoneNumPage::ChangePhoneNumPage() = default;

std::shared_ptr<ChangePhoneNumPage> ChangePhoneNumPage::me() {
  return std::static_pointer_cast<ChangePhoneNumPage>(self());
}

void ChangePhoneNumPage::loadView() {
  // Falls back to the base class's view when the layout gives none; viewDidLoad then finds no
  // field and adds one itself.
  if (!loadNibView(*this)) ViewController::loadView();
}

void ChangePhoneNumPage::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::rgb255(236, 236, 236));
  setTitle(std::string("修改手机号"));
  navigationItem()->setTitle(std::string("修改手机号"));
  if (!phoneNumTF_) {
    phoneNumTF_ = std::make_shared<kit::TextField>(kit::Rect{90, 30, 215, 30});
    view()->addSubview(phoneNumTF_);
  }
  phoneNumTF_->setText(phoneNumStr_);
  // The page owns the bar item and the view that carries the recognizer, so both handlers hold it
  // weakly to avoid a cycle.
  std::weak_ptr<ChangePhoneNumPage> weak = me();
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("save.png"), kit::BarButtonItemStyle::Bordered, [weak](kit::BarButtonItem&) {
        if (auto page = weak.lock()) page->saveNewPhoneNum();
      }));
  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto page = weak.lock()) page->tapBG();
  });
  // The tap that closes the keyboard must not swallow touches meant for the views below it, such
  // as the text field.
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);
}

void ChangePhoneNumPage::tapBG() {
  // Covers a field placed directly in the root view, as the substitute from viewDidLoad is.
  for (const auto& sub : view()->subviews())
    if (auto field = std::dynamic_pointer_cast<kit::TextField>(sub)) field->resignFirstResponder();
  // The field sits in the layout's band, one level down.
  if (phoneNumTF_) phoneNumTF_->resignFirstResponder();
}

void ChangePhoneNumPage::saveNewPhoneNum() { savePhoneNum(); }

void ChangePhoneNumPage::savePhoneNum() {
  // A page without a field is treated as if the empty text had been typed, which fails the number
  // check.
  const std::string typed = phoneNumTF_ ? phoneNumTF_->text() : std::string();
  const bool valid = isAPhoneNumber(typed);
  if (typed == phoneNumStr_) {
    alert(kSameNumber);
    return;
  }
  // No alert is needed for an invalid number here, because isAPhoneNumber has already shown it.
  if (valid) sendNumber(typed);
}

bool ChangePhoneNumPage::isNumText(const std::string& text) {
  // The test is on bytes: a full-width digit is made of bytes above '9' in UTF-8 and so is
  // refused. The empty text passes, and it is the length test in isAPhoneNumber that rejects it.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

bool ChangePhoneNumPage::isAPhoneNumber(const std::string& text) {
  // Digits are one byte each, so the byte length is the character count.
  if (isNumText(text) && text.size() == kNumberLength) return true;
  // The check has this visible side effect, so it belongs to a user action and not to a silent
  // test while typing. Ten digits, or eleven with a space between them, end here.
  alert(kWrongNumber);
  return false;
}

void ChangePhoneNumPage::hideProgress() { warningColumn::dissMIssAllHUDFromePlace(view()); }

void ChangePhoneNumPage::sendNumber(const std::string& number) {
  // Both blocks below take this progress message away with hideProgress before they show anything
  // else; a new way out of the request has to do the same or the message stays.
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("修改中..."), view(), 0);
  kit::Value params = kit::Value::dictionary({{"baseUrl", outerBase()}, {"messageName", "updateUserMobile"}});
  if (auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName"))
    params.set("requestDict", kit::Value::dictionary({{"userName", *user},
                                                      {"paraWantToken", "token"},
                                                      {"mobile", kit::trim(number)}}));
  // A strong pointer on purpose: the reply uses the page's view and navigation controller, which
  // must still exist if the user has left in the meantime.
  auto page = me();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->startWithCompletionBlockWithSuccess_failure(
      [page](const std::shared_ptr<KTLOBaseRequest>& done) {
        page->hideProgress();
        const kit::Value reply = done->responseDataDict();
        // A reply that is no envelope at all is no success either.
        if (!reply.isDictionary() || kit::intOf(reply["errorCode"]) != 0) {
          // The server's own text is preferred; a missing or empty one is replaced by the text for
          // code 1105, so the user does not see a blank message.
          const std::string message = KTLONetworkUtilityHelper::textOf(reply["errorMsg"]).value_or("");
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              4, message.empty() ? codedText("1105") : message, page->view(), 3);
          return;
        }
        // Shown on the key window because the page is popped right after, and a message on its
        // view would go with it.
        warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
            2, KTLONetworkUtilityHelper::textOf(reply["content"]), kit::Application::shared().keyWindow(), 2);
        if (auto* nav = page->navigationController()) nav->popViewControllerAnimated(true);
      },
      [page](const std::shared_ptr<KTLOBaseRequest>& failed) {
        page->hideProgress();
        // A failure of logic type 0 ends with the progress message gone and no further text.
        if (failed->requestBussessLogicType() != 0)
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("1104"), page->view(), 3);
      });
}
