/*
 * Runs a web page on a board that can be closed, counted down or collapsed to a strip and pulled
 * open again. Loading an address stores it first, because reloads, reopening and the origin check
 * read it later. Collapsing blanks the page and puts a strip, a cover and gestures over it;
 * tapping or dragging reverses this and loads the stored address again. Web view callbacks drive
 * the loading ring, the bridge commands and the user-name script. Closures stored in timers and
 * controls hold the board weakly, so they do not keep it alive.
 */
#include "benefits/AnnualMeetingViewController.h"

#include <cstdio>
#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/BuildSettings.h"
#include "foundation/Bundle.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "webapps/H5BridgeAddress.h"

namespace {

// Page, strip, cover and dragged board use this fixed width, whatever the screen's width.
constexpr double kBoardWidth = 320;
constexpr double kFullHeight = 568;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

double screenHeight() { return kit::DeviceProfile::current().screenHeight(); }

// Looks at direct children only, not at boards deeper in the hierarchy.
bool hasBoard(const kit::ViewController& host) {
  for (const auto& child : host.childViewControllers())
    if (std::dynamic_pointer_cast<AnnualMeetingViewController>(child)) return true;
  return false;
}

}  // namespace

// Safe to repeat, since the once flag lets the body run a single time. viewDidLoad calls it too,
// but creation by class name needs it to have run earlier. An initializer other than "init" yields
// null.
void AnnualMeetingViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::WebView::addCaughtScheme(H5BridgeAddress::kScheme);
    kit::ClassRegistry::shared().registerClass(
        "AnnualMeetingViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<AnnualMeetingViewController>();
        });
  });
}

// The check for an existing board covers the time between laying and closing, because the shown
// flag is written only after the closing fade.
std::shared_ptr<AnnualMeetingViewController> AnnualMeetingViewController::layOverOnce(
    const std::shared_ptr<kit::ViewController>& host) {
  if (!host || defaults().boolForKey(kShownKey) || hasBoard(*host)) return nullptr;
  const std::string page = kit::BuildSettings::find(kPageSetting).value_or("");
  if (page.empty()) return nullptr;
  auto board = make<AnnualMeetingViewController>();
  host->addChildViewController(board);
  board->view()->setFrame(host->view()->bounds());
  host->view()->addSubview(board->view());
  // With true the user name is not handed over at this point; webViewDidFinishLoad does that once
  // the page is there.
  board->loadYEARView_isNeedErp_dismissType(page, true, kForever);
  return board;
}

// A name such as O'Brien becomes O\x27Brien inside the literal, which the script reads back as
// O'Brien. Other bytes, including the rest of UTF-8, are copied unchanged.
std::string AnnualMeetingViewController::userNameScript(const std::string& name) {
  // Everything that could end the literal, the script or a line is written
  // as an escape, so the name can only ever be the string's value.
  std::string literal;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // U+2028 and U+2029 are the bytes E2 80 A8 and E2 80 A9; masking the last bit matches both.
    // The length test keeps a name cut off after E2 from being read past its end, and such a byte
    // is copied as it is. Skipping two more bytes here plus the loop's own step consumes all
    // three.
    if (c == 0xE2 && i + 2 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(name[i + 2]) & 0xFE) == 0xA8) {
      literal += static_cast<unsigned char>(name[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
      i += 2;
    } else if (c < 0x20 || c == 0x7F || c == '\'' || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&' ||
               c == '/') {
      // Room for the backslash, the x, two hex digits and the terminating zero.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      literal += escape;
    } else {
      literal += static_cast<char>(c);
    }
  }
  std::string script = kUserNameFormat;
  // The name goes in by a single replacement and is not scanned again, so a name containing %@
  // survives. The format must keep its placeholder, or find returns npos and replace throws.
  script.replace(script.find("%@"), 2, literal);
  return script;
}

AnnualMeetingViewController::AnnualMeetingViewController() {
  pan_ = std::make_shared<kit::PanGestureRecognizer>();
}

// The timer's closure would stop it at its next tick anyway; this ends it at once.
AnnualMeetingViewController::~AnnualMeetingViewController() {
  if (timer_) timer_->invalidate();
}

// Does not load the view itself, so the view must already exist; viewDidLoad and removePanSwitch
// both meet that. A 480-point screen uses its full height instead of the view's.
double AnnualMeetingViewController::pageHeight() const {
  return screenHeight() == 480 ? screenHeight() : viewIfLoaded()->bounds().height();
}

void AnnualMeetingViewController::viewDidLoad() {
  registerClass();
  view()->setBackgroundColor(kit::Color::clear());
  adWeb_ = std::make_shared<kit::WebView>(kit::Rect(0, 0, kBoardWidth, pageHeight()));
  adWeb_->setScalesPageToFit(true);
  adWeb_->setBackgroundColor(kit::Color::whiteColor());
  adWeb_->setDataDetectorTypes(0);
  adWeb_->setDelegate(selfAs<kit::WebViewDelegate>());
  view()->addSubview(adWeb_);
  dismissBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  dismissBtn_->setFrame({260, 6, 60, 60});
  dismissBtn_->setShowsTouchWhenHighlighted(true);
  dismissBtn_->setUserInteractionEnabled(true);
  // Added after the web view so that it lies above the page and can be tapped.
  view()->addSubview(dismissBtn_);
  // The board owns the recogniser, so a strong capture in its action would form a cycle and the
  // board would not be freed.
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  pan_->addTarget_action(this, [weak](kit::GestureRecognizer& g) {
    if (auto self = weak.lock()) self->panHandle(static_cast<kit::PanGestureRecognizer&>(g));
  });
  duration_ = 3;
}

// ---- entries

void AnnualMeetingViewController::loadYEARView_isNeedErp_dismissType(const std::string& url, bool isNeedErp,
                                                                     int dismissType) {
  // Asking for the view runs viewDidLoad on first use; without it the button and web view used
  // below would still be null.
  view();
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  auto onTap = [this, weak](void (AnnualMeetingViewController::*action)()) {
    dismissBtn_->setImage_forState(kit::Image::imageNamed(kCloseImage), kit::ControlStateNormal);
    dismissBtn_->addTarget_action_forControlEvents(
        this,
        [weak, action](kit::Control&) {
          if (auto self = weak.lock()) ((*self).*action)();
        },
        kit::ControlEventTouchUpInside);
  };
  switch (dismissType) {
    case kCollapse: onTap(&AnnualMeetingViewController::dismissBoard); break;
    case kCountdown: {
      // A duration that is missing or reads as 0 becomes 5. With "8" the button first shows 8,
      // then 7 after a second, and the eighth tick shows 0 and closes the board. The button takes
      // no touches meanwhile, so the timer alone ends this mode.
      std::string text = KTLONetworkUtilityHelper::textOf(defaults().objectForKey(kConfigKey)["duration"]).value_or("");
      if (kit::intValue(text) == 0) text = "5";
      dismissBtn_->setTitle_forState(text, kit::ControlStateNormal);
      duration_ = kit::intValue(text);
      dismissBtn_->setUserInteractionEnabled(false);
      startCountdown();
      break;
    }
    case kForever: onTap(&AnnualMeetingViewController::dismissBoardForever); break;
    default: break;
  }
  if (!isNeedErp) returnErp();
  // Must be stored before the load, because showsOwnPage compares the page's origin with it as the
  // callbacks arrive.
  requestUrlString_ = url;
  loadWebView(url);
}

// Puts up strip, cover and gestures at once, without moving the board or loading a page.
void AnnualMeetingViewController::showAdInTopConfig() {
  view();
  collapsedState();
}

void AnnualMeetingViewController::loadWebView(const std::string& url) {
  kit::HttpRequest request(kit::HttpMethod::Get, url);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kPageTimeout;
  adWeb_->loadRequest(request);
}

void AnnualMeetingViewController::returnErp() {
  adWeb_->stringByEvaluatingJavaScriptFromString(userNameScript(defaults().stringForKey("userName").value_or("")));
}

void AnnualMeetingViewController::loagingIndexHtml() { loadWebView(requestUrlString_); }

// ---- countdown

void AnnualMeetingViewController::startCountdown() {
  // Two live timers would both lower duration_ and make the count run too fast.
  if (timer_) timer_->invalidate();
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  timer_ = kit::Timer::scheduled(1, true, [weak](kit::Timer& timer) {
    if (auto self = weak.lock())
      self->tick();
    else
      timer.invalidate();
  });
}

void AnnualMeetingViewController::tick() {
  --duration_;
  dismissBtn_->setTitle_forState(kit::format("%d", {kit::Value(duration_)}), kit::ControlStateNormal);
  if (duration_ > 0) return;
  // Stopped before the fade begins, so that no further tick can start a second close.
  timer_->invalidate();
  adWeb_->stopLoading();
  dismissSelf();
}

// ---- closing and collapsing

void AnnualMeetingViewController::dismissSelf() {
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  auto board = view();
  kit::Animation::animateWithDuration_animations_completion(
      0.7, [board] { board->setAlpha(0); },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->view()->removeFromSuperview();
        defaults().setBool_forKey(true, kShownKey);
        defaults().synchronize();
        self->removeFromParentViewController();
      });
}

void AnnualMeetingViewController::dismissBoardForever() {
  adWeb_->stopLoading();
  // Replaces the page, so that its scripts do not run on behind the fade.
  adWeb_->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, "about:blank"));
  dismissSelf();
}

// Moves the board up until its lowest 64 points remain: on a 568-point screen y becomes 64 - 568 =
// -504. Touches are off during the move, so it cannot be interrupted by a tap, and the completion
// turns them on again after the strip and gestures are in place.
void AnnualMeetingViewController::dismissBoard() {
  auto board = view();
  board->setUserInteractionEnabled(false);
  board->endEditing(true);
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  kit::Animation::animateWithDuration_animations_completion(
      1, [board] { board->setFrame({0, kStripHeight - screenHeight(), board->frame().width(), board->frame().height()}); },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->adWeb_->stopLoading();
        self->adWeb_->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, "about:blank"));
        self->collapsedState();
        self->view()->setUserInteractionEnabled(true);
      });
}

// The order matters: the cover must go above the strip, and attachGestures needs the cover to
// exist.
void AnnualMeetingViewController::collapsedState() {
  showStrip();
  addCover();
  attachGestures();
}

void AnnualMeetingViewController::showStrip() {
  if (!swicthImg_) {
    swicthImg_ = std::make_shared<kit::ImageView>(
        kit::Rect(0, adWeb_->frame().maxY() - kStripHeight, kBoardWidth, kStripHeight));
    swicthImg_->setImageWithURL_placeholderImage(
        KTLONetworkUtilityHelper::textOf(defaults().objectForKey(kConfigKey)["iconUrl"]),
        kit::Image::imageNamed(kStripImage));
  }
  // Undoes the fade that removePanSwitch left on a strip being used again.
  swicthImg_->setHidden(false);
  swicthImg_->setAlpha(1);
  auto page = adWeb_;
  auto strip = swicthImg_;
  // The page gives up its lowest 64 points to the strip. In a 568-point board the strip sits at y
  // = 504, which a board moved to -504 shows exactly at the top of the screen.
  const double height = view()->bounds().height() - kStripHeight;
  kit::Animation::animateWithDuration_animations(0.3, [page, strip, height] {
    page->setFrame({0, 0, kBoardWidth, height});
    strip->setFrame({0, height, kBoardWidth, kStripHeight});
  });
  swicthImg_->setUserInteractionEnabled(true);
  swicthImg_->setImage(kit::Image::imageNamed(kStripImage));
  view()->addSubview(swicthImg_);
}

// The clear cover takes the touches that would otherwise reach the page. It is made afresh after
// removeCover, and its frame is set again on each call.
void AnnualMeetingViewController::addCover() {
  if (!coverView_) coverView_ = std::make_shared<kit::View>();
  coverView_->setFrame({0, 0, kBoardWidth, view()->bounds().height()});
  coverView_->setBackgroundColor(kit::Color::clear());
  view()->addSubview(coverView_);
}

void AnnualMeetingViewController::attachGestures() {
  // Attached in turn, the recogniser ends up on the cover, the top view.
  adWeb_->addGestureRecognizer(pan_);
  view()->addGestureRecognizer(pan_);
  coverView_->addGestureRecognizer(pan_);
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  auto tap = std::make_shared<kit::TapGestureRecognizer>();
  tap->addTarget_action(this, [weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapSwitch();
  });
  coverView_->addGestureRecognizer(tap);
}

// Counterpart of attachGestures for the shared pan recogniser. Call it before removeCover, which
// drops the cover pointer; the tap recogniser belongs to the cover and goes with it.
void AnnualMeetingViewController::detachPan() {
  adWeb_->removeGestureRecognizer(pan_.get());
  view()->removeGestureRecognizer(pan_.get());
  if (coverView_) coverView_->removeGestureRecognizer(pan_.get());
}

void AnnualMeetingViewController::removeCover() {
  if (!coverView_) return;
  coverView_->removeFromSuperview();
  coverView_.reset();
}

// Opens the board first and loads the page afterwards, as collapsing left a blank one. The cover
// stays until the move is over, so the page gets no touches on the way.
void AnnualMeetingViewController::tapSwitch() {
  auto board = view();
  std::weak_ptr<AnnualMeetingViewController> weak = selfAs<AnnualMeetingViewController>();
  kit::Animation::animateWithDuration_animations_completion(
      0.6, [board] { board->setFrame({0, 0, board->frame().width(), board->frame().height()}); },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->loadWebView(self->requestUrlString_);
        self->detachPan();
        self->removeCover();
      });
  removePanSwitch();
}

void AnnualMeetingViewController::removePanSwitch() {
  if (!swicthImg_) return;
  auto page = adWeb_;
  auto strip = swicthImg_;
  const double height = pageHeight();
  // Runs in a later turn of the main loop; the captured pointers keep page and strip alive until
  // then. Once invisible, the strip is parked with its lower edge on the page's, for example at
  // 568 - 144 = 424.
  kit::RunLoop::main().post([page, strip, height] {
    kit::Animation::animateWithDuration_animations_completion(
        0.5,
        [page, strip, height] {
          page->setFrame({0, 0, kBoardWidth, height});
          strip->setAlpha(0);
        },
        [page, strip](bool) { strip->setFrame({0, page->frame().maxY() - 144, kBoardWidth, 144}); });
  });
}

// Drags the board with the finger and decides on release where it settles. Positions are read in
// window coordinates, since the board's own coordinates move along with it.
void AnnualMeetingViewController::panHandle(kit::PanGestureRecognizer& pan) {
  auto board = view();
  const double screen = screenHeight();
  switch (pan.state()) {
    case kit::GestureRecognizerState::Began:
      panStartTouchY_ = pan.locationInView(nullptr).y;
      panStartViewY_ = board->frame().y();
      break;
    case kit::GestureRecognizerState::Changed:
      // With the board at -504 and the touch begun at 30, a finger at 230 puts the board at 230 -
      // 30 - 504 = -304.
      board->setFrame({0, pan.locationInView(nullptr).y - panStartTouchY_ + panStartViewY_, kBoardWidth, kFullHeight});
      pan.setTranslation_inView({0, 0}, board.get());
      break;
    case kit::GestureRecognizerState::Ended: {
      // On a 568-point screen the limits are 284 and -284. Released at -304 the board returns to
      // its strip at -504, at -274 it opens to 0, and from 284 downwards it slides out at the
      // bottom.
      const double y = board->frame().y();
      if (y >= 0)
        slideOpenTo(y >= screen / 2 ? screen : 0);
      else if (y >= -screen / 2)
        slideOpenTo(0);
      else
        kit::Animation::animateWithDuration_animations(
            0.3, [board, screen] { board->setFrame({0, kStripHeight - screen, kBoardWidth, kFullHeight}); });
      break;
    }
    default: break;
  }
}

// Ends the collapsed state after a drag. Unlike tapSwitch it loads the page and drops the gestures
// without waiting for the animation.
void AnnualMeetingViewController::slideOpenTo(double y) {
  auto board = view();
  kit::Animation::animateWithDuration_animations(0.3, [board, y] { board->setFrame({0, y, kBoardWidth, kFullHeight}); });
  loadWebView(requestUrlString_);
  detachPan();
  removePanSwitch();
  removeCover();
}

// ---- page

bool AnnualMeetingViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView,
                                                                                    const kit::HttpRequest& request,
                                                                                    kit::WebViewNavigationType) {
  // No pieces means an ordinary address, which loads normally. A bridge address is refused even
  // when its command is not run.
  const auto pieces = H5BridgeAddress::piecesOf(request.url);
  if (!pieces) return true;
  if (pieces->size() == 2 && showsOwnPage(webView)) runCommand((*pieces)[0]);
  return false;
}

bool AnnualMeetingViewController::showsOwnPage(const kit::WebView& webView) const {
  // Only the board's own pages command it or learn the user's name: a page
  // it was led to elsewhere does not.
  const std::string own = H5BridgeAddress::originOf(requestUrlString_);
  // The test for empty matters: otherwise a board without an address would match a page whose
  // origin is empty too.
  return !own.empty() && H5BridgeAddress::originOf(webView.currentURL()) == own;
}

// Names are compared with their trailing colon, and an unknown command is ignored, so a page can
// reach just the methods listed here.
void AnnualMeetingViewController::runCommand(const std::string& command) {
  if (command == "showScanVC:")
    showScanVC();
  else if (command == "loagingIndexHtml:")
    loagingIndexHtml();
}

void AnnualMeetingViewController::webViewDidStartLoad(kit::WebView&) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
}

void AnnualMeetingViewController::webViewDidFinishLoad(kit::WebView& webView) {
  // Each load starts with a fresh script environment, so the function has to be defined again
  // every time.
  if (showsOwnPage(webView)) returnErp();
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void AnnualMeetingViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError& error) {
  // Comes before the check for cancelling so that a stopped load takes its ring away too.
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  // A load the board stopped itself (closing, collapsing, reloading) did not fail.
  if (error.code == kit::WebError::kCancelled) return;
  auto path = kit::Bundle::mainBundle().pathForResource_ofType("error", "html");
  if (!path) return;
  // Loaded directly, leaving requestUrlString_ alone, so a later reload still asks for the board's
  // real page.
  kit::HttpRequest request(kit::HttpMethod::Get, "file://" + *path);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kFallbackTimeout;
  adWeb_->loadRequest(request);
}
