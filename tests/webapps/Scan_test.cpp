// The QR scanners with real QR pictures through zbar: the bridge scanner
// hands its code back to the container, the torch, refused permission, and
// the lookup scanner's answers from the loopback server.
#include "../support/QRPicture.h"
#include "H5Support.h"
#include "device/AudioPlayer.h"
#include "device/AudioSession.h"
#include "device/CaptureDevice.h"
#include "device/CaptureSession.h"
#include "foundation/Timer.h"
#include "ui/AlertView.h"
#include "ui/NavigationBar.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextView.h"
#include "webapps/OpenScanViewController.h"
#include "webapps/ScanDetailViewController.h"
#include "webapps/ScanViewController.h"

namespace {

using h5test::ContainerTest;
using kit::testing::UiDriver;
using Status = kit::CaptureDevice::AuthorizationStatus;

// Drives both scanners with QR pictures handed to the capture session in place of a camera. The
// bridge scanner is opened by a command address from a trusted page and gives its text back to the
// container below it; the lookup scanner is pushed directly and either asks the server about a
// code or opens a detail screen. In both, show() makes the picture, checks that it decodes and
// lets the report be handled, after which the tests look at the navigation stack, alerts, toasts
// and request log. Tests that loop over cases return to the root between cases, so that one case's
// screens don't reach the next.
constexpr const char* kPermissionText = "相机权限未开启,请在 设置->隐私->相机 开启权限后重试";

class Scan : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    // The status is set through a static call and the refused-camera test ends with Restricted, so
    // it is set here before each test and not taken as given.
    kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, Status::Authorized);
  }

  // Opens the scanner the way a page does, by navigating to a command address, which needs a
  // container that trusts its page. The result is null if some other screen is on top, so callers
  // assert on it.
  std::shared_ptr<OpenScanViewController> openBridgeScanner(const std::shared_ptr<PlatformForH5ViewController>& c) {
    EXPECT_TRUE(c->jsAvailable());
    webOf(*c)->navigateFromPage("objc://openScannerOfH5Platform::/");
    harness().advance(1);
    return std::dynamic_pointer_cast<OpenScanViewController>(nav->topViewController());
  }

  std::shared_ptr<ScanViewController> openLookupScanner() {
    auto scanner = kit::ClassRegistry::shared().createAs<ScanViewController>("ScanViewController");
    EXPECT_TRUE(scanner);
    if (!scanner) return nullptr;
    nav->pushViewController_animated(scanner, false);
    harness().advance(1);
    return scanner;
  }

  // The camera sees a QR picture of the text; the report is handled.
  kit::CaptureSession::Frame show(const std::string& text) {
    // The counter gives pictures within a test different names: code1, code2 and so on.
    auto frame = kit::CaptureSession::handFrameFile(testsupport::qrPicture(text, "code" + std::to_string(++pictures_)));
    // Checks the decoding on its own, so a picture that can't be read fails here and isn't
    // mistaken for a fault in the scanner.
    EXPECT_EQ(frame.texts, std::vector<std::string>{text});
    harness().advance(1);
    return frame;
  }

  static std::vector<std::string> alertMessages() {
    std::vector<std::string> out;
    // An alert without a message adds an empty string, so the list is as long as the number of
    // alerts.
    for (const auto& a : UiDriver::alerts()) out.push_back(a->message().value_or(""));
    return out;
  }

  // Builds a code the lookup scanner takes as the service's own: the service host, "#", then the
  // code, as in host#nope.
  std::string serviceCode(const std::string& code) const { return ScanViewController::serviceHost() + "#" + code; }

 private:
  int pictures_ = 0;
};

TEST_F(Scan, TheBridgeScannerHandsTheCodeAsWrittenToTheContainer) {
  struct Case {
    const char* what;
    std::string text;
    bool loads;  // the container loads it; otherwise it shows it in its alert
  };
  // The first text has spaces at both ends and a "#" inside; trimming or cutting it anywhere on
  // the way back would fail the comparison with the alert.
  const std::vector<Case> cases = {
      {"text with # and spaces", " 会议室 A-301 #签到 ", false},
      {"a page of the server", url("/h5/report.html?from=qr"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly one sound is expected in each case, so the sound of the case before must be dropped
    // first.
    kit::AudioPlayer::clearPlayed();
    auto container = open("201");
    auto scanner = openBridgeScanner(container);
    ASSERT_TRUE(scanner);
    ASSERT_TRUE(scanner->session() && scanner->session()->isRunning());
    show(c.text);
    EXPECT_EQ(nav->topViewController(), container);
    // The scanner has already left the stack; the pointer held here keeps it alive so that its
    // stopped session and timer can be checked.
    EXPECT_FALSE(scanner->session()->isRunning());
    EXPECT_FALSE(scanner->timer()->isValid());
    EXPECT_EQ(kit::AudioPlayer::played(), std::vector<std::string>{"scan_found.wav"});
    EXPECT_EQ(kit::AudioSession::sharedInstance().category(), kit::AudioSession::kCategoryAmbient);
    EXPECT_TRUE(kit::AudioSession::sharedInstance().isActive());
    if (c.loads) {
      // The container already shows a page under "/h5/", so the default path would match the old
      // page at once. The full path and query wait for the scanned one.
      EXPECT_TRUE(pageShown(*container, "/h5/report.html?from=qr"));
      EXPECT_TRUE(alertMessages().empty());
    } else {
      EXPECT_EQ(alertMessages(), std::vector<std::string>{c.text});
      UiDriver::answerAlert("取消");
    }
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(Scan, OnlyTheFirstOfTwoCodesIsHandedBack) {
  auto container = open("201");
  auto scanner = openBridgeScanner(container);
  ASSERT_TRUE(scanner);
  // Both frames reach the camera before the first report is handled.
  kit::CaptureSession::handFrameFile(testsupport::qrPicture("first", "a"));
  kit::CaptureSession::handFrameFile(testsupport::qrPicture("second", "b"));
  harness().advance(1);
  EXPECT_EQ(nav->topViewController(), container);
  EXPECT_EQ(alertMessages(), std::vector<std::string>{"first"});
  // The second code must be dropped before the sound as well as before the hand-back.
  EXPECT_EQ(kit::AudioPlayer::played().size(), 1u);
}

TEST_F(Scan, TheTorchTogglesAndIsOffWhenTheScannerLeaves) {
  auto container = open("201");
  auto scanner = openBridgeScanner(container);
  ASSERT_TRUE(scanner);
  auto torch = scanner->torchButton();
  auto camera = scanner->device();
  ASSERT_TRUE(camera);
  const auto off = kit::Image::imageNamed("newbarcode_light_off.png");
  const auto on = kit::Image::imageNamed("newbarcode_light_on.png");
  // Three taps, an odd number, leave the torch on. Only then does the later check for Off prove
  // that leaving the scanner switched it off.
  for (const auto& [mode, picture] : {std::pair{kit::TorchMode::On, on}, std::pair{kit::TorchMode::Off, off},
                                      std::pair{kit::TorchMode::On, on}}) {
    ASSERT_TRUE(UiDriver::tap(torch));
    EXPECT_EQ(camera->torchMode(), mode);
    EXPECT_EQ(torch->currentBackgroundImage(), picture);
    // A toggle must release the device lock and close the session's configuration again, whichever
    // way it went.
    EXPECT_FALSE(camera->isLockedForConfiguration());
    EXPECT_FALSE(scanner->session()->isConfiguring());
  }
  // The album button leaves like back: the torch goes off, nothing is handed back.
  ASSERT_TRUE(UiDriver::tap(UiDriver::findText("从相册")));
  harness().advance(1);
  EXPECT_EQ(nav->topViewController(), container);
  EXPECT_EQ(camera->torchMode(), kit::TorchMode::Off);
  EXPECT_FALSE(scanner->timer()->isValid());
  // Nothing handed back means no value at all, not an empty string.
  EXPECT_EQ(container->scannerStr(), std::nullopt);
  EXPECT_TRUE(alertMessages().empty());
}

TEST_F(Scan, RefusedCameraShowsTheMessageAndNeverCaptures) {
  for (const Status refused : {Status::Denied, Status::Restricted}) {
    SCOPED_TRACE(static_cast<int>(refused));
    kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, refused);
    auto container = open("201");
    auto bridge = openBridgeScanner(container);
    ASSERT_TRUE(bridge);
    EXPECT_EQ(alertMessages(), std::vector<std::string>{kPermissionText});
    UiDriver::answerAlert("确定");
    // The scanner screen is still pushed when permission is refused, but it must build neither a
    // session nor a preview.
    EXPECT_FALSE(bridge->session());
    EXPECT_FALSE(bridge->preview());
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);

    auto lookup = openLookupScanner();
    ASSERT_TRUE(lookup);
    EXPECT_EQ(alertMessages(), std::vector<std::string>{kPermissionText});
    UiDriver::answerAlert("确定");
    EXPECT_FALSE(lookup->session());
    EXPECT_FALSE(lookup->preview());
    EXPECT_FALSE(lookup->imageView());
    EXPECT_TRUE(UiDriver::findText("将二维码放在取景框内，即可自动扫描"));
    EXPECT_TRUE(kit::CaptureSession::runningSessions().empty());
    // The count of sessions that received the frame is zero, which shows from the camera's side
    // that nothing is listening.
    EXPECT_EQ(kit::CaptureSession::handFrameFile(testsupport::qrPicture("x", "refused")).sessions, 0);
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(Scan, TheLookupAnswersTheServicesOwnCodesAndRefusesOthers) {
  enum class Outcome { Alert, Page };
  struct Case {
    const char* what;
    std::string code;
    Outcome outcome;
    std::string shown;  // the alert's message, or the page's address
  };
  const std::vector<Case> cases = {
      {"a code answered with a message", serviceCode("meeting/A-301/checkin"), Outcome::Alert,
       "会议室 A-301 签到成功，会议 14:00 开始"},
      {"a code answered with a page", serviceCode("app/report"), Outcome::Page, url("/h5/report.html?from=scan")},
      {"a code the server does not know", serviceCode("nope"), Outcome::Alert, "未识别的二维码"},
      // The host ends at the first "#": the rest, "#" and all, is the code.
      {"a code holding a second \"#\"", serviceCode("note#2"), Outcome::Alert, "未识别的二维码"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the log so that the "scan" request found below belongs to this case.
    server->requests().clear();
    auto scanner = openLookupScanner();
    ASSERT_TRUE(scanner);
    show(c.code);
    // Either outcome ends the wait, so a wrong one fails in the checks below at once and doesn't
    // run into the timeout.
    ASSERT_TRUE(harness().pumpUntil([&] { return !alertMessages().empty() || nav->topViewController() != scanner; }, 10));
    const auto sent = server->requests().last("scan");
    ASSERT_TRUE(sent);
    // The whole scanned text is sent, host and "#" included, not just the part after the "#".
    EXPECT_EQ(sent->params["content"].asString(), c.code);
    EXPECT_EQ(scanner->urlStr(), c.code);
    if (c.outcome == Outcome::Alert) {
      EXPECT_EQ(alertMessages(), std::vector<std::string>{c.shown});
      ASSERT_TRUE(UiDriver::answerAlert("确定"));
    } else {
      auto detail = std::dynamic_pointer_cast<ScanDetailViewController>(nav->topViewController());
      ASSERT_TRUE(detail);
      EXPECT_EQ(detail->urlStr(), c.shown);
      ASSERT_TRUE(harness().pumpUntil([&] { return detail->mywebview()->currentURL() == c.shown; }, 10));
      // Its back goes to the root, past the scanner.
      detail->navigationItem()->leftBarButtonItem()->performAction();
    }
    harness().advance(1);
    // Holds for both outcomes: confirming the alert leaves the scanner just as the detail page's
    // back does, so only the root remains.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_FALSE(scanner->imageView()->superview());
  }
}

TEST_F(Scan, AFailedLookupSaysSoAndLeavesTheScannerScanning) {
  struct Case {
    const char* what;
    const char* message;  // the step whose reply goes wrong
    loopback::Reply reply;
    std::string toast;
  };
  // Failures of the request itself, in the token step or the lookup, share this text with code
  // 1113. Replies that arrive but can't be used have their own: 1111 if unreadable, 1112 if the
  // content is absent.
  const std::string failed = "小LO开小差了，请稍后再试.\n（错误码：1113）";
  const std::vector<Case> cases = {
      {"the lookup answers 500", "scan", loopback::Reply::text("down", "text/plain", 500), failed},
      {"the lookup gets no reply", "scan", loopback::Reply::dropped(), failed},
      {"the token step fails", "getRandomToken", loopback::Reply::text("down", "text/plain", 503), failed},
      {"an unreadable reply", "scan", loopback::Reply::text("<html>", "text/html"), "服务器数据异常（1111）"},
      {"a reply without content", "scan", loopback::Reply::json(kit::Value::dictionary({{"errorCode", kit::Value("0")}})),
       "服务器数据异常（1112）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto scanner = openLookupScanner();
    ASSERT_TRUE(scanner);
    // Scripted once the scanner is open, because the token and the lookup are requested only after
    // a code is seen. The script has to serve a single reply: the second show() expects the
    // server's normal answer.
    server->script(c.message, c.reply);
    show(serviceCode("asset/NB-20931"));
    ASSERT_TRUE(harness().pumpUntil([&] { return hasToast(c.toast); }, 10));
    // Scanning may resume some time after the toast appears, so it is waited for separately; a
    // frame shown before that would reach no running session.
    ASSERT_TRUE(harness().pumpUntil([&] { return scanner->session()->isRunning(); }, 10));
    EXPECT_FALSE(scanner->imageView()->isHidden());
    EXPECT_EQ(nav->topViewController(), scanner);
    // The next code is looked up as the first was.
    show(serviceCode("asset/NB-20931"));
    ASSERT_TRUE(harness().pumpUntil([&] { return !alertMessages().empty(); }, 10));
    EXPECT_EQ(alertMessages(), std::vector<std::string>{"资产 NB-20931：ThinkPad X1，领用人 张三"});
    UiDriver::answerAlert("确定");
    // Lets any toast disappear. The first three cases expect the same text, so a leftover one
    // would satisfy the next case's wait too early.
    harness().advance(3.5);
  }
}

TEST_F(Scan, OtherCodesOpenAPlainPageOrShowTheirText) {
  struct Case {
    const char* what;
    std::string text;
    bool loads;
  };
  // Only the host followed by "#" counts as a service code; the host followed by "/" is not looked
  // up and, unlike the other address, is shown as text. Script and bridge addresses must also end
  // up as text and not be run.
  const std::vector<Case> cases = {
      {"another address", url("/h5/welfare.html"), true},
      {"the service host followed by /", ScanViewController::serviceHost() + "/h5/welfare.html", false},
      {"plain text", "会议室 A-301", false},
      {"a script address", "javascript:alert(document.cookie)", false},
      {"the bridge's scheme", "objc://backToHomePage::/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server->requests().clear();
    auto scanner = openLookupScanner();
    ASSERT_TRUE(scanner);
    show(c.text);
    auto detail = std::dynamic_pointer_cast<ScanDetailViewController>(nav->topViewController());
    ASSERT_TRUE(detail);
    // None of these texts may be sent to the lookup service, whether they load or not.
    EXPECT_TRUE(server->requests().named("scan").empty());
    auto web = detail->mywebview();
    if (c.loads) {
      ASSERT_TRUE(harness().pumpUntil([&] { return web->currentURL() == c.text && !web->isLoading(); }, 10));
      EXPECT_TRUE(detail->textView()->isHidden());
      // No bridge: a command address is refused and does nothing.
      EXPECT_FALSE(web->navigateFromPage("objc://backToHomePage::/"));
      // Gives a wrongly accepted command time to act; without it the unchanged top screen would
      // prove little.
      harness().advance(1);
      EXPECT_EQ(nav->topViewController(), detail);
    } else {
      ASSERT_TRUE(harness().pumpUntil([&] { return !detail->textView()->isHidden(); }, 15));
      EXPECT_EQ(detail->textView()->text(), c.text);
    }
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

}  // namespace
