// The image upload screen: picking photos into its three slots, their
// sealed JPEG uploads and the joined addresses, a refused photo sent again,
// a deleted one whose upload is dropped, the waits while uploads run, and
// picks that bring no photo.
#include <gtest/gtest.h>

#include <fstream>

#include "device/AssetsPickerController.h"
#include "device/PhotoLibrary.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Sandbox.h"
#include "leave/LCustommageView.h"
#include "profile/UpLoadImagesViewController.h"
#include "profile/uploadingImages.h"
#include "server/ReplyGate.h"
#include "shell/LHaveDelImageView.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/AlertView.h"
#include "ui/Image.h"

namespace {

using msgtest::harness;
using msgtest::hasToast;
using Ui = kit::testing::UiDriver;

class UpLoadImagesTest : public msgtest::SignedInApp {
 protected:
  void SetUp() override {
    SignedInApp::SetUp();
    // A fatal failure in the base class's SetUp returns from that function only, so it is checked
    // here before app is used.
    if (HasFatalFailure()) return;
    const auto folder = kit::Sandbox::tmp() / "album";
    std::filesystem::create_directories(folder);
    const kit::Color colours[] = {kit::Color::redColor(), kit::Color::greenColor(), kit::Color::blueColor(),
                                  kit::Color::gray()};
    // Four plain pictures of 40 by 30 in different colours. The names put the film last, so album
    // items 0 to 3 are the photos and 4 is the film, the numbering that pick() relies on.
    for (int i = 0; i < 4; ++i) write(folder / ("photo" + std::to_string(i) + ".png"),
                                      kit::Image::imageWithColor(colours[i], {40, 30})->pngData());
    // A film: the album offers it, the upload leaves it out.
    write(folder / "zfilm.mp4", kit::bytesOf("not a picture"));
    kit::PhotoLibrary::setFolder(folder);
    app->tabVC()->setSelectedIndex(3);
    // Made through the registry by its class name; a missing registration gives null and stops the
    // setup at the next line.
    screen = kit::ClassRegistry::shared().createAs<UpLoadImagesViewController>("UpLoadImagesViewController");
    ASSERT_TRUE(screen) << "the screen is registered by name";
    navAt(3)->pushViewController_animated(screen, false);
    harness().advance(1);
  }
  static void write(const std::filesystem::path& file, const kit::Bytes& bytes) {
    // Binary mode keeps the PNG bytes unchanged. The stream is a temporary, so the file is flushed
    // and closed by the end of the statement, before the album folder is read.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::shared_ptr<kit::AssetsPickerController> shownPicker() {
    return std::dynamic_pointer_cast<kit::AssetsPickerController>(screen->presentedViewController());
  }
  // The user taps the add tile and chooses album items (4 is the film).
  void pick(std::vector<std::size_t> indexes) {
    // Goes through the add action, so it needs a strip with room and no upload running; otherwise
    // no picker appears and the assertion below ends the helper. It returns with the uploads
    // possibly still running, which is why most callers go on to allAnswered().
    screen->addImagesAction();
    harness().advance(1);
    auto picker = shownPicker();
    ASSERT_TRUE(picker);
    for (auto i : indexes) picker->toggleAt(i);
    picker->finish();
    harness().advance(1);
    ASSERT_FALSE(screen->presentedViewController());
  }
  bool allAnswered() {
    // A slot counts as answered once its index is set, be it "1" for success or "0" for failure,
    // so callers must check the outcome themselves. An empty strip passes at once.
    return msgtest::waitFor([&] {
      for (const auto& slot : screen->modeArray())
        if (!slot->successRequestIndex()) return false;
      return screen->runningUploads() == 0;
    });
  }
  std::size_t sentCount(const std::string& name) { return server().requests().named(name).size(); }
  std::size_t addTiles() {
    // The add tile is told from the photo tiles by its class.
    std::size_t n = 0;
    for (const auto& v : screen->imageView()->playGroundView()->subviews())
      if (std::dynamic_pointer_cast<LCustommageView>(v)) ++n;
    return n;
  }

  std::shared_ptr<UpLoadImagesViewController> screen;
};

TEST_F(UpLoadImagesTest, PickedPhotosGoUpAsSealedJpegsAndJoinTheirAddresses) {
  ASSERT_EQ(addTiles(), 1u) << "an empty strip shows the add tile only";
  pick({0, 2});
  ASSERT_EQ(screen->modeArray().size(), 2u);
  ASSERT_TRUE(allAnswered());
  const auto uploads = server().requests().named("common/upload");
  ASSERT_EQ(uploads.size(), 2u);
  for (const auto& upload : uploads) {
    EXPECT_FALSE(upload.refused) << upload.reason;
    // Both uploads are expected to carry this same name and type; neither follows the album's
    // photo0.png or photo2.png.
    EXPECT_EQ(upload.details["fileName"], kit::Value("1.png"));
    EXPECT_EQ(upload.details["contentType"], kit::Value("image/png"));
  }
  // The tiles stand 100 apart from a left edge of 25: slot 0 at 25, slot 1 at 125.
  EXPECT_EQ(screen->imageViewArray()[0]->frame().x(), 25);
  EXPECT_EQ(screen->imageViewArray()[1]->frame().x(), 125);
  const std::string joined = screen->isSuceessGetURL();
  // The addresses are joined in slot order, not in the order the replies came in. The URLs may be
  // dereferenced here because both uploads have succeeded.
  EXPECT_EQ(joined, *screen->modeArray()[0]->URL() + "," + *screen->modeArray()[1]->URL());

  // One more fills the strip: the picker offers only one, the add tile goes.
  screen->addImagesAction();
  harness().advance(1);
  ASSERT_TRUE(shownPicker());
  // Three slots less the two already filled leaves one.
  EXPECT_EQ(shownPicker()->maximumNumberOfSelection(), 1);
  shownPicker()->toggleAt(1);
  shownPicker()->finish();
  harness().advance(1);
  ASSERT_TRUE(allAnswered());
  EXPECT_EQ(screen->modeArray().size(), 3u);
  EXPECT_EQ(addTiles(), 0u);
  screen->launchController();
  ASSERT_FALSE(Ui::alerts().empty());
  EXPECT_EQ(Ui::alerts().back()->title(), std::optional<std::string>("温馨小提示"));
  EXPECT_EQ(Ui::alerts().back()->message(), std::optional<std::string>("最多只能选择三张图片"));
  const std::string three = screen->isSuceessGetURL();
  // Two commas stand for three addresses.
  EXPECT_EQ(std::count(three.begin(), three.end(), ','), 2) << three;
}

TEST_F(UpLoadImagesTest, APickWithoutAPhotoUploadsNothing) {
  pick({0});
  ASSERT_TRUE(allAnswered());
  ASSERT_EQ(sentCount("common/upload"), 1u);
  // A copy of the list of slots. The comparison at the end is by pointer, so it also shows that
  // the existing slot was not replaced by an equal one.
  const auto before = screen->modeArray();
  // The token requests are counted as well, so that a pick without a photo is shown to start no
  // traffic at all and not merely no upload.
  const std::size_t tokens = sentCount("getRandomToken");
  pick({4});  // the film only
  harness().advance(1);
  EXPECT_EQ(sentCount("common/upload"), 1u);
  EXPECT_EQ(sentCount("getRandomToken"), tokens);
  EXPECT_EQ(screen->modeArray(), before);
}

TEST_F(UpLoadImagesTest, ARefusedPhotoShowsTheMessageAndATapSendsItAgain) {
  // The scripted refusal answers the first upload; the second one, sent by the tap, gets the
  // server's normal answer.
  server().script("common/upload",
                  loopback::Reply::json(kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", "文件过大"}})));
  pick({0});
  ASSERT_TRUE(allAnswered());
  EXPECT_TRUE(hasToast("文件过大"));
  const auto slot = screen->modeArray().front();
  EXPECT_EQ(slot->successRequestIndex(), std::optional<std::string>("0"));
  auto tile = screen->imageViewArray().front();
  EXPECT_EQ(tile->upSuccessIndex(), std::optional<std::string>("0"));
  // With its only slot refused there is no address to join, and the result is empty.
  EXPECT_EQ(screen->isSuceessGetURL(), "");
  EXPECT_TRUE(hasToast("图片上传出错，请删除重试"));

  tile->addImages();  // the tap on the failed tile
  // Waits for "1" in particular: the slot already holds "0" from the refusal, and allAnswered()
  // would accept either value.
  ASSERT_TRUE(msgtest::waitFor([&] { return slot->successRequestIndex() == std::optional<std::string>("1"); }));
  EXPECT_EQ(sentCount("common/upload"), 2u);
  EXPECT_EQ(screen->isSuceessGetURL(), *slot->URL());
}

TEST_F(UpLoadImagesTest, AnUnreadableAnswerLeavesTheSlotToBeSentAgain) {
  // An answer that is not JSON has to end in the same state as a refusal, "0" on both the slot and
  // its tile, so that the tap to send again stays possible.
  server().script("common/upload", loopback::Reply::text("<html>busy</html>"));
  pick({0});
  ASSERT_TRUE(allAnswered());
  EXPECT_EQ(screen->modeArray().front()->successRequestIndex(), std::optional<std::string>("0"));
  EXPECT_EQ(screen->imageViewArray().front()->upSuccessIndex(), std::optional<std::string>("0"));
}

TEST_F(UpLoadImagesTest, WhileAnUploadRunsThereIsNoNewPickAndADeletedSlotsReplyChangesNothing) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  // The gate is set before the pick, so the upload reaches the server but its reply is held until
  // open(). That keeps the upload running for as long as the checks need.
  server().holdNext("common/upload", gate);
  pick({0});
  ASSERT_TRUE(msgtest::waitFor([&] { return sentCount("common/upload") == 1; }));
  EXPECT_EQ(screen->runningUploads(), 1u);
  screen->addImagesAction();
  harness().advance(0.5);
  EXPECT_FALSE(screen->presentedViewController()) << "no picker while an upload runs";
  EXPECT_TRUE(hasToast("图片尚未上传成功"));
  EXPECT_TRUE(hasToast("等待图片上传成功"));
  EXPECT_EQ(screen->isSuceessGetURL(), "");

  // Deleted while the reply is still held: the slot goes and the running count falls to 0 at once,
  // without waiting for the answer.
  screen->delImageDelegate(screen->imageViewArray().front());
  EXPECT_TRUE(screen->modeArray().empty());
  EXPECT_EQ(screen->runningUploads(), 0u);
  EXPECT_EQ(addTiles(), 1u);
  // Now the late reply arrives. It belongs to a slot that no longer exists and must neither bring
  // it back nor add an address.
  gate->open();
  harness().advance(1);
  EXPECT_TRUE(screen->modeArray().empty());
  EXPECT_EQ(screen->isSuceessGetURL(), "");
}

TEST_F(UpLoadImagesTest, DeletingASlotMovesTheOthersLeft) {
  pick({0, 1, 2});
  ASSERT_TRUE(allAnswered());
  // The third slot is held by pointer, so it can be recognised after the middle one is deleted: it
  // becomes slot 1 and its tile moves to x 125.
  const auto kept = screen->modeArray()[2];
  screen->delImageDelegate(screen->imageViewArray()[1]);
  ASSERT_EQ(screen->modeArray().size(), 2u);
  EXPECT_EQ(screen->modeArray()[1], kept);
  EXPECT_EQ(screen->imageViewArray()[1]->frame().x(), 125);
  EXPECT_EQ(addTiles(), 1u);
  EXPECT_EQ(screen->isSuceessGetURL(), *screen->modeArray()[0]->URL() + "," + *kept->URL());
}

}  // namespace
