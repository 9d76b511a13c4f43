// The profile: the record the server keeps for the employee, the phone
// number change with its checks and errors, and the head picture through
// the picker and the upload, against the loopback server's demo directory.
#include <gtest/gtest.h>

#include <fstream>

#include "device/CaptureDevice.h"
#include "device/ImagePickerController.h"
#include "device/PhotoLibrary.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Sandbox.h"
#include "core/PublicMethods.h"
#include "profile/ChangePhoneNumPage.h"
#include "profile/MinePageViewController.h"
#include "profile/UserDetailViewController.h"
#include "server/ReplyGate.h"
#include "shell/TitleAndImageCell.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/TextField.h"

namespace {

using msgtest::harness;
using msgtest::hasToast;
using Ui = kit::testing::UiDriver;

constexpr const char* kDemoMobile = "13800000001";

std::vector<std::string> alertMessages() {
  std::vector<std::string> out;
  for (const auto& a : Ui::alerts()) out.push_back(a->message().value_or(""));
  return out;
}

void answerAllAlerts() {
  while (!Ui::alerts().empty())
    if (!Ui::answerAlert("确定")) break;
  harness().advance(1);
}

class UserDetailTest : public msgtest::SignedInApp {
 protected:
  void SetUp() override {
    SignedInApp::SetUp();
    if (HasFatalFailure()) return;
    auto& d = kit::UserDefaults::standardUserDefaults();
    d.setObject_forKey(kit::Value("张三"), "realName");
    d.removeObjectForKey("userIcon");
  }

  // The me page's header row opens the profile, which reads its record.
  std::shared_ptr<UserDetailViewController> openProfile(bool waitForRecord = true) {
    app->tabVC()->setSelectedIndex(3);
    harness().advance(1);
    auto mine = std::dynamic_pointer_cast<MinePageViewController>(navAt(3)->viewControllers().front());
    EXPECT_TRUE(mine);
    if (!mine) return nullptr;
    const std::size_t before = server().requests().named("getUserByErp").size();
    EXPECT_TRUE(Ui::selectRow(*mine->userCenterTab(), 0, 0));
    harness().advance(1);
    auto screen = std::dynamic_pointer_cast<UserDetailViewController>(navAt(3)->topViewController());
    EXPECT_TRUE(screen) << "the header row did not open the profile";
    if (screen && waitForRecord) waitForRecordAfter(before);
    return screen;
  }
  void waitForRecordAfter(std::size_t before) {
    ASSERT_TRUE(msgtest::waitFor([&] { return server().requests().named("getUserByErp").size() > before; }));
    ASSERT_TRUE(msgtest::settled());
    harness().pump();
    harness().advance(0.5);
  }
  static std::string valueAt(UserDetailViewController& screen, long section, long row) {
    auto cell = screen.userDetailTab()->cellForRowAtIndexPath({section, row});
    if (!cell) cell = screen.tableView_cellForRowAtIndexPath(*screen.userDetailTab(), {section, row});
    return cell->detailTextLabel()->text();
  }
  std::shared_ptr<ChangePhoneNumPage> openPhonePage(UserDetailViewController& screen) {
    EXPECT_TRUE(Ui::selectRow(*screen.userDetailTab(), 1, 2));
    harness().advance(1);
    return std::dynamic_pointer_cast<ChangePhoneNumPage>(navAt(3)->topViewController());
  }
  // Types the number over the field's text and taps the save button.
  void save(ChangePhoneNumPage& page, const std::string& number) {
    page.phoneNumTF()->setText(number);
    auto item = page.navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(item);
    item->performAction();
    harness().advance(0.5);
  }
  std::size_t sentCount(const std::string& name) { return server().requests().named(name).size(); }
};

TEST_F(UserDetailTest, ShowsTheRecordTheServerKeepsAndTheStoredNameAndAccount) {
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title(), std::optional<std::string>("个人信息"));
  const auto sent = server().requests().last("getUserByErp");
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->refused) << sent->reason;
  EXPECT_EQ(sent->params["erpId"].asString(), "zhangsan");
  EXPECT_FALSE(screen->errorFlag());
  struct Case {
    long section, row;
    const char* value;
  } cases[] = {
      {0, 1, "张三"}, {0, 2, "集团总部-信息技术部-移动开发组"}, {1, 0, "架构师"},
      {1, 1, "zhangsan"}, {1, 2, kDemoMobile}, {1, 3, "zhangsan@example.com"},
  };
  for (const auto& c : cases) EXPECT_EQ(valueAt(*screen, c.section, c.row), c.value) << c.section << "," << c.row;
}

TEST_F(UserDetailTest, AFailedRecordRequestTellsTheUserAndKeepsThePhoneRowShut) {
  server().script("getUserByErp", loopback::Reply::error("boom", 500));
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(hasToast("小LO开小差了，请稍后再试.\n（错误码：1100）"));
  EXPECT_TRUE(screen->errorFlag());
  harness().advance(3.5);  // the toast has gone
  EXPECT_FALSE(openPhonePage(*screen));
  EXPECT_EQ(navAt(3)->topViewController(), screen);
}

TEST_F(UserDetailTest, ARefusedRecordShowsTheServersMessageAndKeepsWhatWasShown) {
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  server().script("getUserByErp", loopback::Reply::error("查无此人"));
  const std::size_t before = sentCount("getUserByErp");
  screen->getUserInfoDetail();
  waitForRecordAfter(before);
  EXPECT_TRUE(hasToast("查无此人"));
  screen->userDetailTab()->reloadData();
  EXPECT_EQ(valueAt(*screen, 1, 0), "架构师");
}

TEST_F(UserDetailTest, ThePhonePageRefusesWrongAndUnchangedNumbersAndSendsNothing) {
  struct Case {
    const char* typed;
    std::vector<std::string> alerts;
  } cases[] = {
      {"1390000000a", {"请输入正确的手机号"}},
      {"1390000000", {"请输入正确的手机号"}},
      {"139000000001", {"请输入正确的手机号"}},
      {"１３９０００００００９", {"请输入正确的手机号"}},
      {"", {"请输入正确的手机号"}},
      {kDemoMobile, {"新手机号与原有号码相同"}},
  };
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  auto page = openPhonePage(*screen);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), std::optional<std::string>("修改手机号"));
  EXPECT_EQ(page->phoneNumTF()->text(), kDemoMobile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    save(*page, c.typed);
    EXPECT_EQ(alertMessages(), c.alerts);
    answerAllAlerts();
  }
  EXPECT_EQ(sentCount("updateUserMobile"), 0u);
}

TEST_F(UserDetailTest, ANewNumberIsKeptByTheServerAndShowsOnTheProfileAfterThePop) {
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  auto page = openPhonePage(*screen);
  ASSERT_TRUE(page);
  const std::size_t reads = sentCount("getUserByErp");
  save(*page, "13912345678");
  ASSERT_TRUE(msgtest::waitFor([&] { return sentCount("updateUserMobile") == 1; }));
  ASSERT_TRUE(msgtest::settled());
  harness().pump();
  EXPECT_TRUE(alertMessages().empty());
  const auto sent = server().requests().last("updateUserMobile");
  EXPECT_FALSE(sent->refused) << sent->reason;
  EXPECT_EQ(sent->params["mobile"].asString(), "13912345678");
  EXPECT_EQ(sent->params["userName"].asString(), "zhangsan");
  EXPECT_TRUE(hasToast("手机号修改成功"));
  harness().advance(1);
  EXPECT_EQ(navAt(3)->topViewController(), screen);
  waitForRecordAfter(reads);
  EXPECT_EQ(valueAt(*screen, 1, 2), "13912345678");
}

TEST_F(UserDetailTest, ARefusedOrFailedNumberChangeStaysOnThePageWithItsMessage) {
  struct Case {
    const char* what;
    loopback::Reply reply;
    const char* toast;
  } cases[] = {
      {"refused with a message", loopback::Reply::error("该手机号已被占用"), "该手机号已被占用"},
      {"refused silently",
       loopback::Reply::json(kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", ""}})),
       "小LO开小差了，请稍后再试.\n（错误码：1105）"},
      {"not an envelope", loopback::Reply::text("<html>busy</html>"), "小LO开小差了，请稍后再试.\n（错误码：1105）"},
      {"server error", loopback::Reply::error("boom", 500), "小LO开小差了，请稍后再试.\n（错误码：1104）"},
  };
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  auto page = openPhonePage(*screen);
  ASSERT_TRUE(page);
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    server().script("updateUserMobile", c.reply);
    const std::size_t before = sentCount("updateUserMobile");
    save(*page, "13912345678");
    ASSERT_TRUE(msgtest::waitFor([&] { return sentCount("updateUserMobile") > before; }));
    ASSERT_TRUE(msgtest::settled());
    harness().pump();
    EXPECT_TRUE(hasToast(c.toast));
    harness().advance(3.5);
    EXPECT_EQ(navAt(3)->topViewController(), page);
  }
}

// ---- the head picture

class HeadPictureTest : public UserDetailTest {
 protected:
  void SetUp() override {
    UserDetailTest::SetUp();
    if (HasFatalFailure()) return;
    const auto folder = kit::Sandbox::tmp() / "album";
    std::filesystem::create_directories(folder);
    const kit::Bytes png = kit::Image::imageWithColor(kit::Color::blueColor(), {400, 300})->pngData();
    std::ofstream(folder / "photo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    kit::PhotoLibrary::setFolder(folder);
  }
  // The picture row's sheet, "相册", the album's first picture. The record
  // read again behind the picker is held until the upload's answer has been
  // looked at (its reply hides the screen's toasts).
  void pickFromAlbum(UserDetailViewController& screen) {
    auto reread = std::make_shared<loopback::ReplyGate>();
    server().holdNext("getUserByErp", reread);
    ASSERT_TRUE(Ui::selectRow(*screen.userDetailTab(), 0, 0));
    harness().advance(0.5);
    const auto sheets = Ui::actionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.front()->title(), std::optional<std::string>("更换头像"));
    EXPECT_EQ(sheets.front()->buttonTitleAtIndex(0), "相册");
    EXPECT_EQ(sheets.front()->buttonTitleAtIndex(1), "拍照");
    EXPECT_EQ(sheets.front()->buttonTitleAtIndex(2), "取消");
    sheets.front()->clickButtonAtIndex(0);
    harness().advance(1);
    auto picker = std::dynamic_pointer_cast<kit::ImagePickerController>(screen.presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->allowsEditing());
    const std::size_t before = sentCount("userImageUpload");
    picker->pickAt(0);
    harness().advance(1);
    ASSERT_TRUE(msgtest::waitFor([&] { return sentCount("userImageUpload") > before; }));
    ASSERT_TRUE(msgtest::waitFor([&] { return screen.netRequest()->connectionPost().runningCount() == 0; }));
    harness().pump();
    harness().advance(0.5);
    gate_ = reread;
  }
  // The held record goes out and is read.
  void releaseRecord() {
    if (gate_) gate_->open();
    gate_.reset();
    ASSERT_TRUE(msgtest::settled());
    harness().pump();
  }
  void TearDown() override {
    if (gate_) gate_->open();
    UserDetailTest::TearDown();
  }
  std::shared_ptr<loopback::ReplyGate> gate_;
  static const kit::Value* filePart(const loopback::RecordedRequest& sent) {
    for (const auto& part : sent.details["parts"].asArray())
      if (part["name"].asString() == "file") return &part;
    return nullptr;
  }
};

TEST_F(HeadPictureTest, TheEditedPictureGoesUpAsPngAndReplacesTheShownOne) {
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  pickFromAlbum(*screen);
  const auto sent = server().requests().last("userImageUpload");
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->refused) << sent->reason;
  const kit::Value* file = filePart(*sent);
  ASSERT_TRUE(file);
  EXPECT_EQ((*file)["contentType"].asString(), "image/png");
  // The full edited picture (the album's centred square), not the saved copy.
  auto uploaded = kit::Image::imageWithData((*file)["data"].asData());
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->size().width, 300);
  EXPECT_EQ(uploaded->size().height, 300);

  EXPECT_TRUE(hasToast("头像上传成功"));
  const auto icon = kit::UserDefaults::standardUserDefaults().stringForKey("userIcon");
  ASSERT_TRUE(icon);
  EXPECT_NE(icon->find("/upload/head/new/"), std::string::npos);
  auto saved = PublicMethods::readLocalPicOfTheName("pic.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size().width, 320);
  EXPECT_EQ(saved->size().height, 320);
  releaseRecord();
  // What the profile and the me page show next is the new picture.
  auto cell = std::dynamic_pointer_cast<TitleAndImageCell>(
      screen->tableView_cellForRowAtIndexPath(*screen->userDetailTab(), {0, 0}));
  ASSERT_TRUE(cell);
  // The saved copy (320 wide) shows until the server's own (300 wide) is in.
  EXPECT_TRUE(msgtest::waitFor([&] {
    harness().advance(0.1);
    auto shown = cell->conImg()->image();
    return shown && shown->size().width == 300;
  })) << "the picture the server keeps shows";
}

TEST_F(HeadPictureTest, AFailedUploadKeepsTheOldPictureEverywhere) {
  struct Case {
    const char* what;
    loopback::Reply reply;
    const char* toast;
  } cases[] = {
      {"refused", loopback::Reply::error("图片太大"), "图片太大"},
      {"no address", loopback::Reply::success(kit::Value::dictionary({{"userIcon", ""}})), nullptr},
      {"not an envelope", loopback::Reply::text("busy"), "小LO开小差了，请稍后再试.\n（错误码：1103）"},
      {"dropped", loopback::Reply::dropped(), "小LO开小差了，请稍后再试.\n（错误码：1102）"},
  };  // the last: the dropped connection stays dropped for the transport's resend
  const std::string old = server().baseUrl(loopback::ListenerKind::Outer) + "/upload/head/zhangsan.png";
  auto& d = kit::UserDefaults::standardUserDefaults();
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.setObject_forKey(kit::Value(old), "userIcon");
    const bool drop = c.reply.dropConnection;
    server().script("userImageUpload", c.reply, drop ? loopback::ScriptMode::Sticky : loopback::ScriptMode::Once);
    pickFromAlbum(*screen);
    if (c.toast) { EXPECT_TRUE(hasToast(c.toast)); }
    EXPECT_FALSE(hasToast("头像上传成功"));
    EXPECT_EQ(d.stringForKey("userIcon"), std::optional<std::string>(old));
    EXPECT_FALSE(PublicMethods::readLocalPicOfTheName("pic.png"));
    releaseRecord();
    harness().advance(3.5);
  }
}

TEST_F(HeadPictureTest, TheCameraOpensThePickerAndSaysSoWhenAccessIsDenied) {
  struct Case {
    kit::CaptureDevice::AuthorizationStatus status;
    std::vector<std::string> alerts;
  } cases[] = {
      {kit::CaptureDevice::AuthorizationStatus::Authorized, {}},
      {kit::CaptureDevice::AuthorizationStatus::Denied, {"相机权限未开启,请在 设置->隐私->相机 开启权限后重试"}},
      {kit::CaptureDevice::AuthorizationStatus::Restricted, {"相机权限未开启,请在 设置->隐私->相机 开启权限后重试"}},
  };
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  for (const auto& c : cases) {
    kit::CaptureDevice::setAuthorizationStatusForMediaType(kit::MediaType::Video, c.status);
    screen->chooseImage(1);
    harness().advance(1);
    auto picker = std::dynamic_pointer_cast<kit::ImagePickerController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType(), kit::ImagePickerController::SourceType::Camera);
    EXPECT_EQ(alertMessages(), c.alerts);
    answerAllAlerts();
    picker->cancel();
    harness().advance(1);
  }
  EXPECT_EQ(sentCount("userImageUpload"), 0u);
}

TEST_F(HeadPictureTest, CancellingThePickerUploadsNothing) {
  auto screen = openProfile();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(Ui::selectRow(*screen->userDetailTab(), 0, 0));
  harness().advance(0.5);
  ASSERT_EQ(Ui::actionSheets().size(), 1u);
  Ui::actionSheets().front()->clickButtonAtIndex(0);
  harness().advance(1);
  auto picker = std::dynamic_pointer_cast<kit::ImagePickerController>(screen->presentedViewController());
  ASSERT_TRUE(picker);
  picker->cancel();
  harness().advance(1);
  EXPECT_FALSE(screen->presentedViewController());
  EXPECT_EQ(sentCount("userImageUpload"), 0u);
}

}  // namespace
