/*
 * Runs a QR scanner screen that hands the first result to the screen below it on the navigation
 * stack. viewDidLoad lays out the controls and starts the timer that moves the scan line;
 * viewWillAppear sets up the capture session, which reports to
 * captureOutput_didOutputMetadataObjects. That method stops the capture, plays a sound, passes the
 * text on under the key "scannerStr" and pops the screen. backAction leaves without a result.
 * session_ doubles as the sign that capture is set up, and handedOver_ limits the screen to one
 * result.
 */
#include "webapps/OpenScanViewController.h"

#include <mutex>

#include "core/PublicMethods.h"
#include "device/AudioPlayer.h"
#include "device/AudioSession.h"
#include "device/CaptureDevice.h"
#include "device/CaptureDeviceInput.h"
#include "device/CaptureSession.h"
#include "device/CaptureVideoPreviewLayer.h"
#include "foundation/Bundle.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Timer.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

void OpenScanViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "OpenScanViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<OpenScanViewController>();
        });
  });
}

OpenScanViewController::OpenScanViewController() = default;

// Ends what would otherwise outlive the screen: the repeating timer and a session still running,
// as after backAction, which does not stop it. Either may be null if its setup never ran.
OpenScanViewController::~OpenScanViewController() {
  if (timer_) timer_->invalidate();
  if (session_) session_->stopRunning();
}

void OpenScanViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const double w = kit::Screen::bounds().width();
  view()->setBackgroundColor(kit::Color::gray());
  setTitle(std::string(kTitle));

  auto hint = std::make_shared<kit::Label>(kit::Rect(15, 20, w - 30, 25));
  hint->setText(std::string(kHint));
  hint->setTextColor(kit::Color::whiteColor());
  hint->setFont(kit::Font::systemFontOfSize(12));
  hint->setTextAlignment(kit::TextAlignment::Center);
  hint->setNumberOfLines(2);
  hint->setBackgroundColor(kit::Color::clear());
  view()->addSubview(hint);

  auto frame = std::make_shared<kit::ImageView>(kit::Rect(20, 70, w - 40, 300));
  frame->setImage(kit::Image::imageNamed("pick_bg"));
  view()->addSubview(frame);

  num_ = 0;
  upOrdown_ = false;
  line_ = std::make_shared<kit::ImageView>(kit::Rect(50, 80, w - 100, 2));
  line_->setImage(kit::Image::imageNamed("line.png"));
  view()->addSubview(line_);
  // The timer and both buttons hold the screen weakly. A strong hold in the repeating timer would
  // keep the screen alive, and the destructor that invalidates the timer would not run.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  timer_ = kit::Timer::scheduled(kLineStep, true, [weak](kit::Timer&) {
    if (auto self = std::static_pointer_cast<OpenScanViewController>(weak.lock())) self->moveLine();
  });

  // On a screen 480 points high the button sits 35 points further up, at 365 in place of 400.
  const double torchY = kit::Screen::bounds().height() == 480 ? 365 : 400;
  torchButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  torchButton_->setFrame({(w - 40) / 2, torchY, 40, 40});
  torchButton_->setBackgroundImage_forState(kit::Image::imageNamed(kTorchOff), kit::ControlStateNormal);
  torchButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = std::static_pointer_cast<OpenScanViewController>(weak.lock()))
          self->turnTorch(dynamic_cast<kit::Button*>(&sender));
      },
      kit::ControlEventTouchUpInside);
  view()->addSubview(torchButton_);

  auto album = kit::Button::buttonWithType(kit::ButtonType::Custom);
  album->setFrame({30, 420, 120, 40});
  album->setTitle_forState(std::string(kAlbumTitle), kit::ControlStateNormal);
  album->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  album->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = std::static_pointer_cast<OpenScanViewController>(weak.lock()))
          self->backAction(dynamic_cast<kit::Button*>(&sender));
      },
      kit::ControlEventTouchUpInside);
  view()->addSubview(album);
}

// One timer tick moves the line by 2 points. num_ runs from 0 to 140 and back: at 140, 2 * 140
// reaches 280 and upOrdown_ turns true, meaning upwards; at 0 it turns false again. The line's top
// thus travels between 80 and 360, and the other parts of its frame are kept.
void OpenScanViewController::moveLine() {
  if (!upOrdown_) {
    ++num_;
    if (2 * num_ >= 280) upOrdown_ = true;
  } else {
    --num_;
    if (num_ <= 0) upOrdown_ = false;
  }
  if (line_) {
    kit::Rect f = line_->frame();
    line_->setFrame({f.x(), 80.0 + 2 * num_, f.width(), f.height()});
  }
}

void OpenScanViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  PublicMethods::checkCameraSwitch();
  // Showing again (after an alert over it) keeps the one capture it has.
  if (!session_) setUpCapture();
  // The swipe back is off while the scanner shows; viewWillDisappear turns it on again, because
  // the recognizer belongs to the navigation controller and would stay off for the other screens.
  if (auto* n = navigationController())
    if (auto& pop = n->interactivePopGestureRecognizer()) pop->setEnabled(false);
}

void OpenScanViewController::setUpCapture() {
  device_ = kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video);
  input_ = kit::CaptureDeviceInput::deviceInputWithDevice_error(device_);
  // Without a camera input the method ends before session_ is set, so the next viewWillAppear
  // tries again and the rest of the screen works without a preview.
  if (!input_) return;
  output_ = kit::CaptureMetadataOutput::make();
  output_->setMetadataObjectsDelegate(selfAs<kit::CaptureMetadataOutputObjectsDelegate>());
  session_ = kit::CaptureSession::make();
  session_->setSessionPreset(kit::CaptureSession::kSessionPresetHigh);
  if (session_->canAddInput(input_)) session_->addInput(input_);
  if (session_->canAddOutput(output_)) session_->addOutput(output_);
  // Asked for after the output has joined the session: in AVFoundation, which these classes
  // mirror, an output offers its types only from then on.
  output_->setMetadataObjectTypes({kit::kMetadataObjectTypeQRCode});
  preview_ = kit::CaptureVideoPreviewLayer::layerWithSession(session_);
  preview_->setVideoGravity(kit::CaptureVideoPreviewLayer::kVideoGravityResizeAspectFill);
  preview_->setFrame(view()->bounds());
  // Index 0 puts the preview behind the hint, frame, line and buttons that viewDidLoad added
  // earlier.
  view()->insertSubview_atIndex(preview_, 0);
  session_->startRunning();
}

void OpenScanViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  if (auto* n = navigationController())
    if (auto& pop = n->interactivePopGestureRecognizer()) pop->setEnabled(true);
  // Switches off a torch left burning when the screen goes away. The mode is changed between
  // lockForConfiguration and unlockForConfiguration, since the device is shared and has to be held
  // while it is configured.
  if (device_ && device_->torchMode() == kit::TorchMode::On && session_) {
    session_->beginConfiguration();
    device_->lockForConfiguration();
    device_->setTorchMode(kit::TorchMode::Off);
    device_->unlockForConfiguration();
    session_->commitConfiguration();
  }
}

void OpenScanViewController::turnTorch(kit::Button* sender) {
  if (!sender) return;
  // Two separate toggles: the new picture follows from the one the button shows, the new torch
  // mode from the device's own mode.
  const bool wasOff = sender->currentBackgroundImage() == kit::Image::imageNamed(kTorchOff);
  sender->setBackgroundImage_forState(kit::Image::imageNamed(wasOff ? kTorchOn : kTorchOff), kit::ControlStateNormal);
  if (!session_ || !device_) return;
  session_->beginConfiguration();
  device_->lockForConfiguration();
  device_->setTorchMode(device_->torchMode() == kit::TorchMode::Off ? kit::TorchMode::On : kit::TorchMode::Off);
  device_->unlockForConfiguration();
  session_->commitConfiguration();
}

// Prepares the player under the playback category, then changes to ambient before playing. A
// missing file gives null, but the category is changed and the session activated all the same. The
// caller has to keep the returned player for as long as the sound should last, as player_ does for
// the scan sound.
std::shared_ptr<kit::AudioPlayer> OpenScanViewController::palyBroundSoundWhenClickDakaBtn_type(const std::string& name,
                                                                                              const std::string& type) {
  auto& audio = kit::AudioSession::sharedInstance();
  audio.setCategory(kit::AudioSession::kCategoryPlayback);
  std::shared_ptr<kit::AudioPlayer> player;
  if (auto path = kit::Bundle::mainBundle().pathForResource_ofType(name, type)) {
    player = kit::AudioPlayer::initWithContentsOfFile(*path);
    if (player) player->prepareToPlay();
  }
  audio.setCategory(kit::AudioSession::kCategoryAmbient);
  audio.setActive(true);
  if (player) player->play();
  return player;
}

void OpenScanViewController::captureOutput_didOutputMetadataObjects(kit::CaptureMetadataOutput&,
                                                                     const std::vector<kit::MetadataObject>& objects) {
  // The output can report again while the screen is still being popped. The flag is set before any
  // other work, so a second report neither plays the sound nor pops another screen.
  if (handedOver_) return;
  handedOver_ = true;
  std::optional<std::string> text;
  // Just the first code counts when several are in view. An empty report leaves the text unset,
  // and the screen below then receives a null value.
  if (!objects.empty()) text = objects.front().stringValue;
  if (session_) session_->stopRunning();
  player_ = palyBroundSoundWhenClickDakaBtn_type(kSoundName, kSoundType);
  auto* n = navigationController();
  if (!n) return;
  const auto& stack = n->viewControllers();
  // The receiver is looked up before the pop, while this screen is still on top: in a stack of
  // three, index 1 is the one below. With fewer than two screens there is nobody to tell.
  if (stack.size() >= 2) {
    const auto& below = stack[stack.size() - 2];
    // Cleared first, so that scanning the same text as last time still reaches the receiver as a
    // change from null.
    below->setValue_forKey(kit::Value(), "scannerStr");
    below->setValue_forKey(text ? kit::Value(*text) : kit::Value(), "scannerStr");
  }
  stopTimer();
  n->popViewControllerAnimated(true);
}

// Hands nothing over, so the "scannerStr" of the screen below stays as it was.
void OpenScanViewController::backAction(kit::Button*) {
  stopTimer();
  if (auto* n = navigationController()) n->popViewControllerAnimated(true);
}

void OpenScanViewController::stopTimer() {
  // No dismissal after the pop: with the container's navigation presented,
  // it would close the container before the handed text reaches it.
  if (timer_) timer_->invalidate();
}
