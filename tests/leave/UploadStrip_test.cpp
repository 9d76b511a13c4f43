// The attachment strip: picking up to three photos, their sealed uploads
// and the joined addresses, sending a failed photo again, deleting one, and
// the answer while an upload is still under way.
#include <gtest/gtest.h>

#include <fstream>

#include "device/AssetsPickerController.h"
#include "device/PhotoLibrary.h"
#include "foundation/Sandbox.h"
#include "leave/LUploadingImageView.h"
#include "server/ReplyGate.h"
#include "shell/LShowImageView.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"

namespace {

using atttest::harness;
using atttest::hasToast;
using kit::testing::UiDriver;
using Strip = LUploadingImageView;

// A screen that hosts a strip the way the leave forms do.
class Host : public kit::ViewController, public LUploadingViewDelegate {
 public:
  void pressentVC(const std::shared_ptr<kit::ViewController>& picker) override {
    shownPicker = std::dynamic_pointer_cast<kit::AssetsPickerController>(picker);
    presentViewController_animated_completion(picker, false);
  }
  void dismissVC() override { dismissViewControllerAnimated_completion(false); }
  void fangdaVC(const std::shared_ptr<kit::ViewController>& screen) override { enlarged = screen; }
  std::shared_ptr<kit::AssetsPickerController> shownPicker;
  std::shared_ptr<kit::ViewController> enlarged;
};

class UploadStripTest : public atttest::AttendanceApp {
 protected:
  void SetUp() override {
    AttendanceApp::SetUp();
    const auto folder = kit::Sandbox::tmp() / "album";
    std::filesystem::create_directories(folder);
    const kit::Color colours[] = {kit::Color::redColor(), kit::Color::greenColor(), kit::Color::blueColor(),
                                  kit::Color::gray()};
    for (int i = 0; i < 4; ++i) {
      const kit::Bytes png = kit::Image::imageWithColor(colours[i], {40, 30})->pngData();
      std::ofstream(folder / ("photo" + std::to_string(i) + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    kit::PhotoLibrary::setFolder(folder);
    host = kit::ViewController::make<Host>();
    pushOnHomeTab(host);
    strip = Strip::initWithFrame({0, 100, 320, 300});
    strip->setDelegate(std::weak_ptr<LUploadingViewDelegate>(host));
    host->view()->addSubview(strip);
  }
  // The user taps the add tile and chooses album pictures.
  void pick(std::vector<std::size_t> indexes) {
    strip->addImagesAction();
    harness().pump();
    ASSERT_TRUE(host->shownPicker);
    for (auto i : indexes) host->shownPicker->toggleAt(i);
    host->shownPicker->finish();
    host->shownPicker.reset();
    harness().advance(1);
  }
  bool allAnswered() {
    return atttest::waitFor([&] {
      for (const auto& slot : strip->modeArray())
        if (!slot->successRequestIndex()) return false;
      return true;
    });
  }
  std::shared_ptr<Host> host;
  std::shared_ptr<Strip> strip;
};

TEST_F(UploadStripTest, PickedPhotosUploadSealedAndJoinTheirAddresses) {
  pick({0, 2});
  ASSERT_EQ(strip->modeArray().size(), 2u);
  ASSERT_EQ(strip->imageViewArray().size(), 2u);
  ASSERT_TRUE(allAnswered());
  const auto uploads = server().requests().named("common/upload");
  ASSERT_EQ(uploads.size(), 2u);
  for (const auto& upload : uploads) {
    EXPECT_FALSE(upload.refused) << upload.reason;
    // JPEG bytes under the name and type the company's server takes.
    EXPECT_EQ(upload.details["fileName"], kit::Value("1.png"));
    EXPECT_EQ(upload.details["contentType"], kit::Value("image/png"));
  }
  EXPECT_NE(uploads[0].token, uploads[1].token) << "each upload spends a token of its own";
  const std::string joined = strip->isSuceessGetURL();
  const auto comma = joined.find(',');
  ASSERT_NE(comma, std::string::npos) << joined;
  EXPECT_EQ(joined.substr(0, comma), strip->modeArray()[0]->URL());
  EXPECT_EQ(joined.substr(comma + 1), strip->modeArray()[1]->URL());

  // At most three: the picker offers one more, then the add tile is gone.
  pick({1, 3});
  EXPECT_EQ(strip->modeArray().size(), 3u);
  ASSERT_TRUE(allAnswered());
  EXPECT_EQ(strip->playGroundView()->subviews().size(), 3u) << "no add tile with three photos";
  strip->launchController();
  ASSERT_FALSE(UiDriver::alerts().empty());
  EXPECT_EQ(UiDriver::alerts().back()->message(), "最多只能选择三张图片");
}

TEST_F(UploadStripTest, AFailedPhotoIsSentAgainByATapAndADeletedOneLeavesTheList) {
  server().script("common/upload", loopback::Reply::json(kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", "文件过大"}})));
  pick({0, 1});
  ASSERT_TRUE(allAnswered());
  EXPECT_TRUE(hasToast("文件过大"));
  const auto& slots = strip->modeArray();
  const int failed = slots[0]->successRequestIndex() == "0" ? 0 : 1;
  EXPECT_EQ(slots[failed]->successRequestIndex(), "0");
  EXPECT_EQ(strip->imageViewArray()[failed]->upSuccessIndex(), "0");
  EXPECT_EQ(strip->isSuceessGetURL(), "") << "a failed photo keeps the form from sending";
  EXPECT_TRUE(hasToast("图片上传出错，请删除重试"));

  // A tap on the failed tile sends it again.
  strip->imageViewArray()[failed]->addImages();
  ASSERT_TRUE(atttest::waitFor([&] { return slots[failed]->successRequestIndex() == "1"; }));
  EXPECT_EQ(sentCount("common/upload"), 3u);
  const std::string kept = *slots[1 - failed]->URL();

  strip->delImageDelegate(strip->imageViewArray()[failed]);
  ASSERT_EQ(strip->modeArray().size(), 1u);
  EXPECT_EQ(strip->isSuceessGetURL(), kept);
  strip->cleanPlayground();
  EXPECT_TRUE(strip->modeArray().empty());
  EXPECT_EQ(strip->playGroundView()->subviews().size(), 1u) << "only the add tile";
}

TEST_F(UploadStripTest, WhileAnUploadRunsThereIsNoAddressAndNoNewPick) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("common/upload", gate);
  pick({0});
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("common/upload") == 1; }));
  EXPECT_EQ(strip->runningUploads(), 1u);
  EXPECT_EQ(strip->isSuceessGetURL(), "");
  EXPECT_TRUE(hasToast("等待图片上传成功"));
  strip->addImagesAction();
  EXPECT_FALSE(host->shownPicker) << "no picker while an upload runs";
  EXPECT_TRUE(hasToast("图片尚未上传成功"));
  gate->open();
  ASSERT_TRUE(allAnswered());
  EXPECT_EQ(strip->runningUploads(), 0u);
  EXPECT_FALSE(strip->isSuceessGetURL().empty());
}

}  // namespace
