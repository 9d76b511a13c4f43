/*
 * Shows one car-pool entry and carries out the actions on it. Each request to the server needs a
 * fresh token: detailRequest fetches it, and index_ then decides whether it is spent on reading
 * the entry, withdrawing it or marking it as booked. send uses the token up and passes the answer
 * to detailAnswered or actionAnswered. Once an action has ended, index_ goes back to kFetch,
 * because each appearance of the screen runs detailRequest again. driver_ selects the kind of
 * entry and own_ the buttons.
 */
#include "carpool/CarPoolDetailViewController.h"

#include "carpool/CarPoolDetailText.h"
#include "carpool/EditViewController.h"
#include "carpool/WoYueTaViewController.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/PicDetailViewController.h"
#include "ui/Layer.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"

using Exchange = KTLOSealedFormExchange;

namespace {

constexpr double kPhoto = 70;
constexpr const char* kPhotoPlaceholder = "pic_default_home.png";

bool shortScreen() { return kit::DeviceProfile::current().screenHeight() == 480; }

// The background picture is looked up under the current skin at the moment the button is made, so
// a later change of skin does not reach an existing button.
std::shared_ptr<kit::Button> skinButton(const char* title, const char* image, const kit::Rect& frame) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle_forState(std::string(title), kit::ControlStateNormal);
  button->setTitleColor_forState(PublicMethods::hexStringToColor("#ffffff"), kit::ControlStateNormal);
  button->setBackgroundImage_forState(PublicMethods::imageWithImageName_fromePath(image, PublicMethods::setSkin()),
                                      kit::ControlStateNormal);
  return button;
}

kit::Value textOf(const std::optional<std::string>& text) { return kit::Value(text); }

}  // namespace

// Both flags must be right before the view is loaded, since the interface builder chooses the
// buttons by own_.
CarPoolDetailViewController::CarPoolDetailViewController(bool driver, bool own) : driver_(driver), own_(own) {}

kit::NibViews CarPoolDetailViewController::buildInterfaceFile(kit::Object* owner) {
  auto* screen = dynamic_cast<CarPoolDetailViewController*>(owner);
  const auto& device = kit::DeviceProfile::current();
  const double w = device.screenWidth(), h = device.screenHeight() - 64;
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  root->setBackgroundColor(kit::Color::whiteColor());
  auto scroll = std::make_shared<kit::ScrollView>(kit::Rect(0, 0, w, h));
  scroll->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(scroll);
  auto photo = std::make_shared<kit::ImageView>(kit::Rect((w - kPhoto) / 2, 24, kPhoto, kPhoto));
  photo->setContentMode(kit::ContentMode::ScaleAspectFill);
  scroll->addSubview(photo);
  auto name = std::make_shared<kit::Label>(kit::Rect(w / 2 - 100, 104, 200, 20));
  scroll->addSubview(name);
  auto line = std::make_shared<kit::ImageView>(kit::Rect(10, 134, w - 20, 0.5));
  line->setImage(kit::Image::imageNamed("line_light.png"));
  scroll->addSubview(line);
  auto text = std::make_shared<kit::TextView>(kit::Rect(8, 142, w - 16, 216));
  scroll->addSubview(text);
  // Without a screen as owner the common views are still returned, but no member is set and no
  // button is made, as the buttons depend on own_ and need a target.
  if (!screen) return {root};
  screen->scroll_ = scroll;
  screen->photo_ = photo;
  screen->nameLabel_ = name;
  screen->text_ = text;
  std::weak_ptr<CarPoolDetailViewController> weak = screen->selfDetail();
  // Turns a member function into a control handler. The handle is weak, so the buttons do not keep
  // the screen alive and a tap after its release does nothing.
  auto on = [weak](void (CarPoolDetailViewController::*action)()) {
    return [weak, action](kit::Control&) {
      if (auto s = weak.lock()) (s.get()->*action)();
    };
  };
  // Only one branch runs, so either yueta_ or the pair noyue_ and yiyue_ stays unset; code that
  // uses a button has to test it first. On a 320-point width the pair covers 51 to 156 and 164 to
  // 269, centred with a gap of 8.
  if (screen->own_) {
    auto noyue = skinButton("不 约 了", "btn255x80@2x", {w / 2 - 109, 376, 105, 40});
    auto yiyue = skinButton("已 约", "btn255x80@2x", {w / 2 + 4, 376, 105, 40});
    noyue->addTarget_action_forControlEvents(screen, on(&CarPoolDetailViewController::noyueBtnAction),
                                             kit::ControlEventTouchUpInside);
    yiyue->addTarget_action_forControlEvents(screen, on(&CarPoolDetailViewController::yiyueBtnAction),
                                             kit::ControlEventTouchUpInside);
    scroll->addSubview(noyue);
    scroll->addSubview(yiyue);
    screen->noyue_ = noyue;
    screen->yiyue_ = yiyue;
  } else {
    auto yueta = skinButton("我 约 Ta", "btn382x92@2x", {w / 2 - 95.5, 376, 191, 46});
    yueta->addTarget_action_forControlEvents(screen, on(&CarPoolDetailViewController::woyuetaAction),
                                             kit::ControlEventTouchUpInside);
    scroll->addSubview(yueta);
    screen->yueta_ = yueta;
  }
  return {root};
}

void CarPoolDetailViewController::loadView() {
  // When the interface file cannot be loaded the base class makes the view, and the members the
  // builder would have set stay null. This is why viewDidLoad tests each view before using it.
  if (!loadNibView(*this)) ViewController::loadView();
}

void CarPoolDetailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("详情"));
  // The first appearance must only read the entry; an action starts solely from its button.
  index_ = kFetch;
  std::weak_ptr<CarPoolDetailViewController> weak = selfDetail();
  if (auto p = photo()) {
    // Half of the 70-point photo, which together with the clipping makes it a circle.
    p->layer().cornerRadius = 35;
    p->setClipsToBounds(true);
    p->setUserInteractionEnabled(true);
    p->setImage(kit::Image::imageNamed(kPhotoPlaceholder));
    p->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
      if (auto s = weak.lock()) s->lookPhoto();
    }));
  }
  if (auto name = nameLabel()) {
    name->setTextColor(PublicMethods::hexStringToColor("#666666"));
    name->setTextAlignment(kit::TextAlignment::Center);
    name->setFont(kit::Font::systemFontOfSize(15));
  }
  if (auto text = DeatilInfoTextView()) {
    text->setFont(kit::Font::systemFontOfSize(15));
    text->setBackgroundColor(kit::Color::clear());
    text->setTextColor(PublicMethods::hexStringToColor("#999999"));
    text->setTextAlignment(kit::TextAlignment::Left);
    text->setEditable(false);
    text->setShowsVerticalScrollIndicator(false);
    text->setDelegate(selfAs<kit::TextViewDelegate>());
    CarPoolDetailText::detectLinksIn(text);
  }
  const double w = view()->bounds().width();
  // The buttons end at 422 at the latest, so 524 leaves room below them. On a screen 568 points
  // high the view is 504 high and the page scrolls by 20.
  if (auto scroll = myScrowViw()) scroll->setContentSize({w, 524});
  if (own_) {
    navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
        kit::Image::imageNamed("fabu.png"), kit::BarButtonItemStyle::Bordered, [weak](kit::BarButtonItem&) {
          if (auto s = weak.lock()) s->EditVC();
        }));
  }
  // Fixed frames for a screen 320 points wide. The text starts lower, at 174 instead of 142, but
  // still ends at 358, and the buttons move up to 362 and 370.
  if (shortScreen()) {
    if (auto text = DeatilInfoTextView()) text->setFrame({8, 174, 304, 184});
    if (auto b = yuetaBtn()) b->setFrame({69, 362, 191, 46});
    if (auto b = noyueBtn()) b->setFrame({51, 370, 105, 40});
    if (auto b = yiyueBtn()) b->setFrame({164, 370, 105, 40});
    if (auto scroll = myScrowViw()) scroll->setContentSize({320, 480});
  }
}

// Runs on every appearance, so coming back from the edit form or the large photo fetches the entry
// anew. It performs whatever index_ names, which is why a finished or failed action must reset it.
void CarPoolDetailViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  detailRequest();
}

void CarPoolDetailViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  // Keeps the loading view from staying over the next screen when an exchange is still running.
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
}

void CarPoolDetailViewController::showPlaceholder() {
  // Passes detailRequest along as the retry. Callers see to it that index_ is kFetch by then, so a
  // retry reads the entry and does not repeat an action.
  Exchange::showPlaceholder(selfDetail(), &CarPoolDetailViewController::detailRequest);
}

// The entrance for all three requests. It asks for a token and, when that arrives, goes on to the
// request index_ names; without an id it shows the empty tip and sends nothing.
void CarPoolDetailViewController::detailRequest() {
  // The passenger's screens leave an empty tip in place until the answer.
  Exchange::removeTips(view(), driver_);
  if (!id_ || id_->empty()) {  // nothing to ask for: no id is ever sent as "(null)"
    Exchange::showEmptyTip(view());
    return;
  }
  Exchange::showLoading();
  // The callbacks hold the screen strongly, so it is still valid when an answer arrives after it
  // has been popped.
  auto self = selfDetail();
  Exchange::fetchToken(
      tokenSlot_,
      [self](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        if (auto token = answer.token()) {
          self->token_ = token;
          // index_ is read when the token arrives, not when it was asked for; a change in between
          // decides which request is sent.
          switch (self->index_) {
            case kFetch: self->luxianRequest(); break;
            case kWithdraw: self->buyueRequest(); break;
            case kBooked: self->yiyueRequest(); break;
            default: break;
          }
          return;
        }
        Exchange::showCoded(self->view(), Exchange::kNoToken);
        // Reset before the placeholder is shown: after a failed token for a withdrawal, the retry
        // loads the details and does not withdraw the entry.
        self->index_ = kFetch;
        self->showPlaceholder();
      },
      [self] {
        Exchange::hideAll(self->view());
        Exchange::showCoded(self->view(), Exchange::kTokenFailed);
        self->index_ = kFetch;
        self->showPlaceholder();
      });
}

// Sends one request with the stored token. With no token it returns at once and calls neither
// handler. failedCode is shown when the exchange itself fails; placeholder then chooses between
// replacing the page with a retry and keeping it with index_ reset.
void CarPoolDetailViewController::send(const std::string& path, const std::string& parameters,
                                       const char* failedCode, bool placeholder,
                                       std::function<void(const Exchange::Answer&)> done) {
  if (!token_) return;
  Exchange::showLoading();
  // Copied out before the member is cleared, so a second send without a new token stops at the
  // test above.
  const std::string token = *token_;
  token_.reset();  // a token serves one request
  auto self = selfDetail();
  // Copied into a string so the callback, which runs later, does not depend on the caller's
  // pointer.
  std::string failed = failedCode;
  Exchange::send(
      path, parameters, token, businessSlot_,
      [self, done](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        // Called after hideAll, so a toast or tip the handler puts up is not cleared away with the
        // loading view.
        done(answer);
      },
      [self, failed, placeholder] {
        Exchange::hideAll(self->view());
        Exchange::showCoded(self->view(), failed);
        if (placeholder)
          self->showPlaceholder();
        else
          self->actionFailed();
      });
}

// Reads the entry. "1202" stands for an exchange that failed, "1203" in detailAnswered for one
// that was answered with an unexpected code. A failure shows the placeholder, as there is nothing
// else to see yet.
void CarPoolDetailViewController::luxianRequest() {
  auto self = selfDetail();
  send("getCarInfo", kit::format("id=%@", {textOf(id_)}), "1202", true,
       [self](const Exchange::Answer& answer) { self->detailAnswered(answer); });
}

// Three cases: "0" fills the page, "1" shows the server's own message, and any other code, an
// empty one included, shows a coded error. The last two end in the placeholder with its retry.
void CarPoolDetailViewController::detailAnswered(const Exchange::Answer& answer) {
  const std::string code = answer.errorCode();
  if (code == "1") {
    Exchange::showToast(view(), answer.errorMsg(), 1);
    showPlaceholder();
    return;
  }
  if (code != "0") {
    Exchange::showCoded(view(), "1203");
    showPlaceholder();
    return;
  }
  const kit::Value& content = answer.json["content"];
  if (content.isDictionary())
    KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(Exchange::kEmptyTipTag, view());
  else
    Exchange::showEmptyTip(view());
  // Content that is no dictionary is treated as an empty one after the tip is shown, so the code
  // below needs no second path and builds its record and text from absent fields.
  const kit::Value fields = content.isDictionary() ? content : kit::Value::dictionary();
  std::optional<std::string> photos, publishName;
  std::string text;
  if (driver_) {
    // A new record for each answer, not the old one refilled, so an object handed to the edit form
    // earlier does not change under it.
    luxianDetail_ = std::make_shared<LuXianDetail>();
    luxianDetail_->fillFrom(fields, {"publishName", "erpCode", "seatsNum", "cost", "onPosition", "offPosition", "time",
                                     "id", "content", "photos"});
    if (own_) luxianDetail_->fillFrom(fields, {"dateType"});
    // Only the exact text "0" is free; no amount is ever shown.
    luxianDetail_->cost = std::string(luxianDetail_->cost && *luxianDetail_->cost == "0" ? "免费" : "面议");
    const auto& r = *luxianDetail_;
    photos = r.photos;
    publishName = r.publishName;
    // Each caption stands in a paragraph of its own, and link detection works by paragraph: a
    // telephone number in the remark can be opened by tapping the remark. Line breaks inside a
    // value simply add paragraphs.
    text = kit::format("起点:  %@\n终点:  %@\n发车:  %@\n价格:  %@\n余座:  %@\n备注:  %@",
                       {textOf(r.onPosition), textOf(r.offPosition), textOf(r.time), textOf(r.cost),
                        textOf(r.seatsNum), textOf(r.content)});
  } else {
    qingqiuDetail_ = std::make_shared<QingQiuDetail>();
    qingqiuDetail_->fillFrom(fields, {"publishName", "erpCode", "onPosition", "offPosition", "time", "photos", "id",
                                      "content"});
    if (own_) qingqiuDetail_->fillFrom(fields, {"dateType"});
    const auto& r = *qingqiuDetail_;
    photos = r.photos;
    publishName = r.publishName;
    text = kit::format("起点:  %@\n终点:  %@\n发车:  %@\n备注:  %@",
                       {textOf(r.onPosition), textOf(r.offPosition), textOf(r.time), textOf(r.content)});
  }
  if (auto p = photo()) p->setImageWithURL_placeholderImage(photos, kit::Image::imageNamed(kPhotoPlaceholder));
  if (auto name = nameLabel()) name->setText(publishName);
  shuaxinTextView(text);
}

// Goes through show() so that the displayed text has the very style linkAtPoint measures with.
void CarPoolDetailViewController::shuaxinTextView(const std::string& text) {
  if (auto view = DeatilInfoTextView()) CarPoolDetailText::show(*view, text);
}

// Withdraws the entry. "1210" is shown when the exchange fails and "1211" for an unexpected
// answer; passing false keeps the details on the page in both cases.
void CarPoolDetailViewController::buyueRequest() {
  auto self = selfDetail();
  send("deleteCarInfo", kit::format("id=%@", {textOf(id_)}), "1210", false,
       [self](const Exchange::Answer& answer) { self->actionAnswered(answer, "1211"); });
}

void CarPoolDetailViewController::yiyueRequest() {
  // Read for each request, so the name sent is the one stored at that moment.
  const kit::Value user = kit::UserDefaults::standardUserDefaults().objectForKey("userName");
  auto self = selfDetail();
  send("orderCarInfo", kit::format("carInfoid=%@&passenger=%@&driver=%@", {textOf(id_), user, user}), "1212", false, [self](const Exchange::Answer& answer) { self->actionAnswered(answer, "1213"); });
}

// Ends both actions. A tap on the booked button, for example, sets kBooked, fetches a token, sends
// yiyueRequest and arrives here; "0" closes the page, "1" shows the server's message, and any
// other code shows badCode. On an error the page stays, and the user may tap again.
void CarPoolDetailViewController::actionAnswered(const Exchange::Answer& answer, const char* badCode) {
  // Answered: the action is not repeated by a later appearance or a retry.
  index_ = kFetch;
  const std::string code = answer.errorCode();
  if (code == "0") {
    // A screen the user opened meanwhile (the edit form) stays; this one
    // fetches anew when it comes back into view.
    auto* nav = navigationController();
    if (nav && nav->topViewController().get() == this) nav->popViewControllerAnimated(true);
    return;
  }
  if (code == "1")
    Exchange::showToast(view(), answer.errorMsg(), 1);
  else
    Exchange::showCoded(view(), badCode);
}

// A failed action is not repeated by a later appearance or a retry.
void CarPoolDetailViewController::actionFailed() { index_ = kFetch; }

void CarPoolDetailViewController::woyuetaAction() {
  auto card = WoYueTaViewController::initWithNibName_bundle(WoYueTaViewController::kNibName, std::nullopt);
  // The partner's code comes from the record of the matching kind. Before an entry has been
  // fetched there is none, and the card opens with no code.
  card->setErpCode(driver_ ? (luxianDetail_ ? luxianDetail_->erpCode : std::nullopt)
                           : (qingqiuDetail_ ? qingqiuDetail_->erpCode : std::nullopt));
  if (auto* nav = navigationController()) nav->pushViewController_animated(card, true);
}

void CarPoolDetailViewController::lookPhoto() {
  auto big = PicDetailViewController::initWithNibName_bundle(PicDetailViewController::kNibName, std::nullopt);
  auto p = photo();
  // Hands over the picture shown at this moment, which is the placeholder while the real photo has
  // not arrived, or null when there is no photo view.
  big->setDetailImage(p ? p->image() : nullptr);
  big->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  presentViewController_animated_completion(big, true);
}

void CarPoolDetailViewController::noyueBtnAction() {
  // Set before detailRequest, which only fetches a token and leaves the choice of request to
  // index_. The other order could let the token be spent on a plain read. yiyueBtnAction follows
  // the same route.
  index_ = kWithdraw;
  detailRequest();
}

void CarPoolDetailViewController::yiyueBtnAction() {
  index_ = kBooked;
  detailRequest();
}

void CarPoolDetailViewController::EditVC() {
  // The form edits a fetched entry; before one has arrived there is no id to save.
  if (driver_ ? !luxianDetail_ : !qingqiuDetail_) return;
  auto form = EditViewController::initWithNibName_bundle(EditViewController::kNibName, std::nullopt);
  // The second argument tells the form which kind it edits: "1" goes with the driver's record and
  // "2" with the passenger's. The test above has made sure that the record passed here exists.
  if (driver_)
    form->setLuxianDetailMode(luxianDetail_, "1");
  else
    form->setQingqiuDetailMode(qingqiuDetail_, "2");
  if (auto* nav = navigationController()) nav->pushViewController_animated(form, false);
}
