// The camera's capture chain: permission decides whether an input can be
// made, frames handed as picture files reach only running sessions, and the
// torch changes only inside a configuration lock.
#include <gtest/gtest.h>

#include "../../support/QRPicture.h"
#include "device/CaptureDevice.h"
#include "device/CaptureDeviceInput.h"
#include "device/CaptureMetadataOutput.h"
#include "device/CaptureSession.h"
#include "device/CaptureVideoPreviewLayer.h"
#include "foundation/BuildSettings.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"

namespace {

using Status = kit::CaptureDevice::AuthorizationStatus;

struct Reports : kit::CaptureMetadataOutputObjectsDelegate {
  // The outer list has one entry for each callback and the inner list holds the codes of that
  // callback, so the tests can tell one report with two codes from two reports with one.
  std::vector<std::vector<kit::MetadataObject>> seen;
  void captureOutput_didOutputMetadataObjects(kit::CaptureMetadataOutput&,
                                              const std::vector<kit::MetadataObject>& objects) override {
    seen.push_back(objects);
  }
};

TEST(CaptureSession, PermissionDecidesWhetherTheCameraCanBeAnInput) {
  struct Case {
    Status status;
    bool input;
    Status after;
  };
  // Only the undetermined row changes its status: making the input settles the question and leaves
  // the camera authorised. Refused and restricted stay as they were and give no input.
  const Case cases[] = {{Status::Denied, false, Status::Denied},
                        {Status::Restricted, false, Status::Restricted},
                        {Status::NotDetermined, true, Status::Authorized},
                        {Status::Authorized, true, Status::Authorized}};
  auto camera = kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video);
  ASSERT_TRUE(camera);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, c.status);
    std::string error;
    EXPECT_EQ(kit::CaptureDeviceInput::deviceInputWithDevice_error(camera, &error) != nullptr, c.input) << error;
    // The error text and the input exclude each other: a text is written exactly when no input
    // comes back, so callers may test either one.
    EXPECT_EQ(c.input, error.empty());
    EXPECT_EQ(kit::CaptureDevice::authorizationStatusForMediaType(kit::MediaType::Video), c.after);
  }
  // With the camera gone there is no default device to ask for. The null device below must then
  // give a null input, and that call also shows that the error argument may be left out.
  kit::CaptureDevice::setCameraPresent(false);
  EXPECT_FALSE(kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video));
  EXPECT_FALSE(kit::CaptureDeviceInput::deviceInputWithDevice_error(nullptr));
}

TEST(CaptureSession, AFrameReachesRunningSessionsThatAskForQRCodes) {
  // Permission has to be set before the input is made further down, because a refused camera would
  // yield a null input for the session.
  kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, Status::Authorized);
  auto reports = std::make_shared<Reports>();
  auto output = kit::CaptureMetadataOutput::make();
  output->setMetadataObjectsDelegate(reports);
  // Types are known only once the output is in a session.
  EXPECT_FALSE(output->setMetadataObjectTypes({kit::kMetadataObjectTypeQRCode}));
  auto session = kit::CaptureSession::make();
  session->addInput(kit::CaptureDeviceInput::deviceInputWithDevice_error(
      kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video)));
  session->addOutput(output);
  // The same call that was refused above succeeds now, and the only step that concerns the output
  // in between is adding it to the session. Keep this order when setting up a session.
  ASSERT_TRUE(output->setMetadataObjectTypes({kit::kMetadataObjectTypeQRCode}));
  // An unsupported type is refused without disturbing the QR type accepted just before, as the QR
  // report later in the test shows.
  EXPECT_FALSE(output->setMetadataObjectTypes({"org.gs1.EAN-13"}));
  // The preview is tied to the session before it runs and has to be given nothing else: the frame
  // handed over later becomes its image.
  auto preview = kit::CaptureVideoPreviewLayer::layerWithSession(session);

  const auto picture = testsupport::qrPicture("KTLO#meeting/A-301", "frame");
  // Not running yet: the camera shows nothing to anyone.
  EXPECT_EQ(kit::CaptureSession::handFrameFile(picture).sessions, 0);
  session->startRunning();
  // The hand-over returns its own result at once: whether the file was a picture, how many running
  // sessions took it, the texts read and any failure. The delegate's report is a separate, later
  // step.
  const auto frame = kit::CaptureSession::handFrameFile(picture);
  EXPECT_TRUE(frame.picture);
  EXPECT_EQ(frame.sessions, 1);
  EXPECT_EQ(frame.texts, std::vector<std::string>{"KTLO#meeting/A-301"});
  EXPECT_EQ(frame.failure, "");
  EXPECT_TRUE(preview->image());
  // Reported on the main loop, not inside the hand-over.
  EXPECT_TRUE(reports->seen.empty());
  // Running the posted work delivers the single report. Without this line the delegate would still
  // have seen nothing.
  kit::RunLoop::main().runPosted();
  ASSERT_EQ(reports->seen.size(), 1u);
  ASSERT_EQ(reports->seen[0].size(), 1u);
  EXPECT_EQ(reports->seen[0][0].type, kit::kMetadataObjectTypeQRCode);
  EXPECT_EQ(reports->seen[0][0].stringValue, "KTLO#meeting/A-301");

  session->stopRunning();
  // After the stop the same picture reaches no session, and running the posted work at the end
  // must leave the count of reports at 1.
  EXPECT_EQ(kit::CaptureSession::handFrameFile(picture).sessions, 0);
  // A path that gives no picture is told through the result's picture flag and not by an
  // exception.
  EXPECT_FALSE(kit::CaptureSession::handFrameFile(kit::Sandbox::tmp() / "frame.txt").picture);
  kit::RunLoop::main().runPosted();
  EXPECT_EQ(reports->seen.size(), 1u);
}

// Without the QR decoder's module the camera still runs and shows its
// frames; reading them fails with the reason, and no code is reported.
TEST(CaptureSession, AFrameWithoutTheQRReaderSaysWhyAndReportsNoCode) {
  const auto folder = std::filesystem::path(kit::Sandbox::tmp().string()) / "no-modules";
  // The folder exists but holds no module, so the reader's load must fail with the message that
  // names this folder.
  std::filesystem::create_directories(folder);
  kit::BuildSettings::override("EngineModuleFolder", folder.string());
  kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, Status::Authorized);
  auto reports = std::make_shared<Reports>();
  auto output = kit::CaptureMetadataOutput::make();
  output->setMetadataObjectsDelegate(reports);
  auto session = kit::CaptureSession::make();
  session->addInput(kit::CaptureDeviceInput::deviceInputWithDevice_error(
      kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video)));
  session->addOutput(output);
  // Asking for QR codes succeeds even though the reader cannot be loaded. The missing module shows
  // only when a frame is read.
  ASSERT_TRUE(output->setMetadataObjectTypes({kit::kMetadataObjectTypeQRCode}));
  auto preview = kit::CaptureVideoPreviewLayer::layerWithSession(session);
  session->startRunning();

  const auto frame = kit::CaptureSession::handFrameFile(testsupport::qrPicture("KTLO#meeting/A-301", "frame"));
  EXPECT_TRUE(frame.picture);
  // Reaching a session and reading the code are judged apart: the frame counts as delivered to one
  // session and appears in the preview, while the texts stay empty and the failure carries the
  // reason.
  EXPECT_EQ(frame.sessions, 1);
  EXPECT_TRUE(frame.texts.empty());
  EXPECT_EQ(frame.failure,
            "the QR reader could not be loaded: the engine module libkit_zbar.so is not in " + folder.string());
  EXPECT_TRUE(preview->image());
  // The posted work is run before looking at the delegate. Otherwise an empty list would prove
  // nothing, since reports arrive late anyway.
  kit::RunLoop::main().runPosted();
  EXPECT_TRUE(reports->seen.empty());
}

TEST(CaptureSession, TheTorchChangesOnlyInsideAConfigurationLock) {
  auto camera = kit::CaptureDevice::defaultDeviceWithMediaType(kit::MediaType::Video);
  // Without the lock the change is refused by the return value and the mode stays Off, so callers
  // must check the result.
  EXPECT_FALSE(camera->setTorchMode(kit::TorchMode::On));
  EXPECT_EQ(camera->torchMode(), kit::TorchMode::Off);
  ASSERT_TRUE(camera->lockForConfiguration());
  EXPECT_TRUE(camera->setTorchMode(kit::TorchMode::On));
  camera->unlockForConfiguration();
  // Unlocking ends the right to change the torch but keeps the mode that was set.
  EXPECT_EQ(camera->torchMode(), kit::TorchMode::On);
  kit::CaptureDevice::setTorchPresent(false);
  camera->lockForConfiguration();
  // The lock is held here, so the refusal comes from the missing torch alone. The mode keeps its
  // last value, On, and does not fall back to Off.
  EXPECT_FALSE(camera->setTorchMode(kit::TorchMode::Off));
  EXPECT_EQ(camera->torchMode(), kit::TorchMode::On);
}

}  // namespace
