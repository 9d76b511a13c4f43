/*
 * Runs the camera in a framed square, takes one QR code and decides where it leads. captureOutput
 * stops the session and either opens the detail page or goes through lookUp, whose reply ends in
 * an alert, the detail page or scanAgain. found_ ties these steps together: it is set with the
 * first result, blocks further ones and the restart in viewDidAppear, and is cleared only by
 * scanAgain. The moving line hangs in the key window instead of this screen's view, so the screen
 * has to add and remove it itself.
 */
#include "webapps/ScanViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "device/AudioPlayer.h"
#include "device/CaptureDevice.h"
#include "device/CaptureDeviceInput.h"
#include "device/CaptureSession.h"
#include "device/CaptureVideoPreviewLayer.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/UIColorZuAdditions.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"
#include "webapps/OpenScanViewController.h"
#include "webapps/ScanDetailViewController.h"

namespace {

std::optional<std::string> textOf(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value); }

// Left edge that centres the 240-point scan frame: a screen 320 wide gives 40. viewDidLoad and
// viewDidAppear both use it, so the line stays aligned with the frame.
double frameLeft() { return (kit::Screen::bounds().width() - 240) / 2; }

}  // namespace

// Registers the detail page as well, so one call makes both screens available by name. An
// initializer other than "init" yields null.
void ScanViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "ScanViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<ScanViewController>();
        });
    ScanDetailViewController::registerClass();
  });
}

ScanViewController::ScanViewController() = default;

// The window holds its own reference to the line, so the line would outlive the screen if it were
// not taken out here; this matters when the view was loaded but viewWillDisappear never ran.
ScanViewController::~ScanViewController() {
  if (session_) session_->stopRunning();
  if (imageView_) imageView_->removeFromSuperview();
}

std::string ScanViewController::serviceHost() {
  std::string base = kit::BuildSettings::get("ServerOuterBase");
  if (auto scheme = base.find("://"); scheme != std::string::npos) base = base.substr(scheme + 3);
  return base.substr(0, base.find_first_of("/?#"));
}

void ScanViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const double w = kit::Screen::bounds().width();
  const double x = frameLeft();
  view()->setBackgroundColor(kit::Color::whiteColor());
  setUpCapture(x);
  // Without a camera input there is no session, and then no line either; the hint and the corners
  // are still drawn.
  if (session_) {
    imageView_ = std::make_shared<kit::ImageView>(kit::Rect(x, 120, 240, 9));
    imageView_->setImage(kit::Image::imageNamed("_line.png"));
    if (auto window = kit::Application::shared().keyWindow()) window->addSubview(imageView_);
  }
  auto hint = std::make_shared<kit::Label>(kit::Rect((w - 260) / 2, 363, 260, 30));
  hint->setText(std::string(kHint));
  hint->setTextColor(UIColorZuAdditions::colorWithHexString("#999999"));
  hint->setFont(kit::Font::systemFontOfSize(14));
  view()->addSubview(hint);
  // The 16-point marks sit inside the corners of the preview, which spans 240 by 260 from y 50:
  // the right ones start at x + 240 - 16 = x + 224, the lower ones at 50 + 260 - 16 = 294. Change
  // them together with the preview's frame.
  const struct {
    double left, top;
    const char* picture;
  } corners[] = {{x, 50, "topLeft.png"}, {x + 224, 50, "topRight.png"}, {x, 294, "belowLeft.png"},
                 {x + 224, 294, "belowRight.png"}};
  for (const auto& c : corners) {
    auto mark = std::make_shared<kit::ImageView>(kit::Rect(c.left, c.top, 16, 16));
    mark->setImage(kit::Image::imageNamed(c.picture));
    view()->addSubview(mark);
  }
}

void ScanViewController::setUpCapture(double x) {
  device_ = kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video);
  input_ = kit::CaptureDeviceInput::deviceInputWithDevice_error(device_);
  // Leaves session_, output_ and preview_ null when the input can't be made; the other methods
  // test session_ before they use it.
  if (!input_) return;
  output_ = kit::CaptureMetadataOutput::make();
  output_->setMetadataObjectsDelegate(selfAs<kit::CaptureMetadataOutputObjectsDelegate>());
  session_ = kit::CaptureSession::make();
  session_->setSessionPreset(kit::CaptureSession::kSessionPresetHigh);
  if (session_->canAddInput(input_)) session_->addInput(input_);
  if (session_->canAddOutput(output_)) session_->addOutput(output_);
  // Set after the output has joined the session, the order AVFoundation asks for: an output
  // outside a session has no code types to offer.
  output_->setMetadataObjectTypes({kit::kMetadataObjectTypeQRCode});
  preview_ = kit::CaptureVideoPreviewLayer::layerWithSession(session_);
  preview_->setVideoGravity(kit::CaptureVideoPreviewLayer::kVideoGravityResizeAspectFill);
  preview_->setFrame({x, 50, 240, 260});
  view()->addSubview(preview_);
}

void ScanViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  PublicMethods::checkCameraSwitch();
}

void ScanViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  if (!session_) return;
  if (!found_) session_->startRunning();
  if (!imageView_) return;
  // viewWillDisappear took the line out of the window, so a return to this screen has to put it
  // back before animating.
  if (!imageView_->superview())
    if (auto window = kit::Application::shared().keyWindow()) window->addSubview(imageView_);
  // The line's centre keeps x = frameLeft() + 120, half its 240 width, so it moves straight down
  // to y 360, counted in the window and not in this view.
  const kit::Point end{frameLeft() + 120, 260 + 50 + 50};
  auto line = imageView_;
  kit::Animation::animateWithDuration_delay_options_animations_completion(
      kLineSeconds, 0, kit::AnimationOptionRepeat | kit::AnimationOptionCurveLinear, [line, end] { line->setCenter(end); },
      nullptr);
}

void ScanViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  if (session_) session_->stopRunning();
  if (imageView_) imageView_->removeFromSuperview();
}

void ScanViewController::captureOutput_didOutputMetadataObjects(kit::CaptureMetadataOutput&,
                                                                 const std::vector<kit::MetadataObject>& objects) {
  if (found_) return;
  // Set before the session stops, so a further batch of results that still arrives is dropped
  // instead of opening a second page.
  found_ = true;
  if (session_) session_->stopRunning();
  if (imageView_) imageView_->setHidden(true);
  std::optional<std::string> text;
  if (!objects.empty()) text = objects.front().stringValue;
  const std::string whole = text.value_or("");
  if (whole.substr(0, whole.find('#')) == serviceHost()) {
    urlStr_ = whole;
    lookUp();
    return;
  }
  openDetail(text);
}

void ScanViewController::openDetail(const std::optional<std::string>& text) {
  auto detail = make<ScanDetailViewController>();
  // Set before the push, because the detail page reads it when its view loads.
  detail->setUrlStr(text);
  if (auto* n = navigationController()) n->pushViewController_animated(detail, true);
}

void ScanViewController::lookUp() {
  if (CheckNetwork::chexkNetwork() == 0) {
    // Shown on the key window because the pop that follows takes this screen's view away.
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        1, std::string(kNoNetwork), kit::Application::shared().keyWindow(), 2);
    if (auto* n = navigationController()) n->popToRootViewControllerAnimated(true);
    return;
  }
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  kit::Value params = kit::Value::dictionary({});
  params.set("messageName", kit::Value(kMessageName));
  params.set("baseUrl", kit::Value(defaults.stringForKey("serverWai").value_or(kit::BuildSettings::get("ServerOuterBase"))));
  params.set("requestMethod", kit::Value("post"));
  params.set("requestDict", kit::Value::dictionary({{"content", kit::Value(urlStr_.value_or(""))}}));
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  // Both blocks hold the screen, so it and its view still exist when the reply comes, even if the
  // user has left.
  auto self = std::static_pointer_cast<ScanViewController>(shared_from_this());
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [self](const std::shared_ptr<KTLOBaseRequest>& done) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
        self->lookUpReplied(done->responseDataDict());
      },
      [self](const std::shared_ptr<KTLOBaseRequest>&) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
        // The user learns the code was not looked up before the camera runs again.
        const std::string text = CheckNetwork::chexkNetwork() == 0
                                     ? std::string("当前无网络，请检查您的网络状态")
                                     : kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {kit::Value(kLookupFailedCode)});
        warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, text, self->view(), 3);
        self->scanAgain();
      });
}

// Checks from the outside in: an empty or unreadable reply, then the error code, then the content.
// Unusable data shows a toast and scans again; a server error or type "0" shows an alert, whose
// button leaves the scanner. Any other type, a missing one included, opens the detail page with
// "msg" as its text.
void ScanViewController::lookUpReplied(const kit::Value& reply) {
  if (!reply.isDictionary() || reply.count() == 0) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kNoReply), view(), 3);
    scanAgain();
    return;
  }
  if (kit::intOf(reply["errorCode"]) != 0) {
    alert(textOf(reply["errorMsg"]));
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isDictionary()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kNoContent), view(), 3);
    scanAgain();
    return;
  }
  if (textOf(content["type"]).value_or("") == "0") {
    alert(textOf(content["msg"]));
    return;
  }
  openDetail(textOf(content["msg"]));
}

void ScanViewController::scanAgain() {
  found_ = false;
  if (imageView_) imageView_->setHidden(false);
  // A reply may come after the user has left; the camera then stays off, and viewDidAppear starts
  // it on return because found_ is already cleared.
  if (session_ && isAppearingOrAppeared()) session_->startRunning();
}

void ScanViewController::alert(const std::optional<std::string>& message) {
  // Kept in alert_ so that the click handler can tell this alert from another. found_ stays set
  // meanwhile, so nothing is scanned behind it.
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::nullopt, message, selfAs<kit::AlertViewDelegate>(), std::string(kOk), {});
  alert_->show();
}

void ScanViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long) {
  if (&alert != alert_.get()) return;
  if (auto* n = navigationController()) n->popToRootViewControllerAnimated(true);
}

void ScanViewController::palyBroundSoundWhenClickDakaBtn_type(const std::string& name, const std::string& type) {
  // Held in a member so the player outlives this call; the next sound replaces it.
  player_ = OpenScanViewController::palyBroundSoundWhenClickDakaBtn_type(name, type);
}

// Does nothing unless the device has both a torch and a flash. The two modes change together
// between lock and unlock, as AVFoundation requires for device settings.
void ScanViewController::turnTorchOn(bool on) {
  if (!device_ || !device_->hasTorch() || !device_->hasFlash()) return;
  device_->lockForConfiguration();
  device_->setTorchMode(on ? kit::TorchMode::On : kit::TorchMode::Off);
  device_->setFlashMode(on ? kit::FlashMode::On : kit::FlashMode::Off);
  device_->unlockForConfiguration();
}

void ScanViewController::backAction() { dismissViewControllerAnimated_completion(true); }
