// The head-image uploads of the numbered-request object: the multipart body
// byte for byte as the servlet receives it, its headers, the reply in
// upUserIconeArray, the stored-file upload and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkRequest.h"
#include "core/PublicMethods.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "server/numbered/NumberedRequests.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Color.h"
#include "ui/Image.h"

using kit::Value;
using loopback::ListenerKind;
using loopback::Reply;

namespace {

constexpr const char* kUser = "zhangwei";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

class RecordingDelegate : public NetworkDelegate {
 public:
  void baseHide(const std::string& pace) override { failures.push_back(pace); }
  std::vector<std::string> failures;
};

// The body as the upload lays it out, line by line.
std::string expectedBody(const std::string& userName, const std::optional<std::string>& headImage,
                         const std::string& image) {
  std::string body;
  body += "--AaB03x\r\n";
  body += "Content-Disposition: form-data; name=\"userName\"\r\n\r\n";
  body += userName + "\r\n";
  if (headImage) {
    body += "--AaB03x\r\n";
    body += "Content-Disposition: form-data; name=\"headImage\"\r\n\r\n";
    body += *headImage + "\r\n";
  }
  body += "--AaB03x\r\n";
  body += "Content-Disposition: form-data; name=\"file\"; filename=\"icon.png\"\r\n";
  body += "Content-Type: image/png\r\n\r\n";
  body += image;
  body += "\r\n--AaB03x--";
  return body;
}

// Binary bytes with CR, LF and NUL in them, as a PNG has.
std::string pictureBytes() {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes.push_back('\0');
  bytes += "IHDR\r\n--AaB03 not a boundary\xff\xfe";
  return bytes;
}

class HeadImageUpload : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startServer(testsupport::plainHttpWithoutDemoData(),
                                      [](loopback::Server& s) { loopback::NumberedRequests::install(s); });
    ASSERT_TRUE(server);
    defaults().setObject_forKey(Value(server->baseUrl(ListenerKind::Outer)), "serverWai");
    defaults().setObject_forKey(Value(server->baseUrl(ListenerKind::Inner)), "serverNei");
    defaults().setObject_forKey(Value(kUser), "userName");
    defaults().setObject_forKey(Value("UDID-0001"), "openUDIDStr");
    defaults().setObject_forKey(Value("1111"), "exit");
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
    request = std::make_shared<NetworkRequest>();
    request->setDelegate(delegate);
    request->upUserIconeArray.addObserver([this](const std::optional<Parameter::Array>& v) { heard.push_back(v); });
  }
  void TearDown() override {
    request->connectionPost().cancel();
    if (server) server->stop();
  }

  bool settle() {
    return kit::testing::AppHarness::shared().pumpUntil(
        [&] { return request->connectionPost().runningCount() == 0; });
  }
  loopback::RecordedRequest upload() {
    auto record = server->requests().last(loopback::NumberedRequests::kUploadMessage);
    EXPECT_TRUE(record);
    return record.value_or(loopback::RecordedRequest{});
  }
  static std::vector<std::string> partNames(const loopback::RecordedRequest& record) {
    std::vector<std::string> names;
    for (const Value& part : record.details["parts"].asArray()) names.push_back(part["name"].asString());
    return names;
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<NetworkRequest> request;
  std::vector<std::optional<Parameter::Array>> heard;
};

}  // namespace

TEST_F(HeadImageUpload, TypeZeroSendsTheFormByteForByteAndFillsUpUserIconeArray) {
  server->script(loopback::NumberedRequests::kUploadMessage,
                 Reply::success(Value::dictionary({{"userIcon", "http://h/upload/head/zhangwei.png"}})));
  const std::string image = pictureBytes();
  request->revizojavaUpdateImage_type(kit::bytesOf(image), "0");
  ASSERT_TRUE(settle());

  const auto record = upload();
  EXPECT_FALSE(record.refused) << record.reason;
  EXPECT_EQ(record.method, "POST");
  EXPECT_EQ(record.path, "/servlet/userImageUpload");
  EXPECT_EQ(record.listener, ListenerKind::Outer);
  EXPECT_EQ(record.body, expectedBody(kUser, std::nullopt, image));
  EXPECT_EQ(record.header("Content-Type"), "multipart/form-data; boundary=AaB03x");
  EXPECT_EQ(record.header("Content-Length"), std::to_string(record.body.size())) << "closing boundary included";
  EXPECT_EQ(record.identity.ERP, kUser) << "the identity headers are written";
  EXPECT_EQ(record.details["identityHeaders"], Value(true));

  EXPECT_EQ(partNames(record), (std::vector<std::string>{"userName", "file"}));
  const Value& file = record.details["parts"][1];
  EXPECT_EQ(file["fileName"], Value("icon.png"));
  EXPECT_EQ(file["contentType"], Value("image/png"));
  EXPECT_EQ(file["data"], Value(kit::bytesOf(image)));

  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0] && heard[0]->size() == 1);
  EXPECT_EQ(heard[0]->front().upImage_userIcon, "http://h/upload/head/zhangwei.png");
  EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(HeadImageUpload, AnotherTypeAddsHeadImageAndItsReplyIsDropped) {
  server->script(loopback::NumberedRequests::kUploadMessage,
                 Reply::success(Value::dictionary({{"userIcon", "http://h/card.png"}})));
  const std::string image = pictureBytes();
  request->revizojavaUpdateImage_type(kit::bytesOf(image), "1");
  ASSERT_TRUE(settle());

  const auto record = upload();
  EXPECT_EQ(record.body, expectedBody(kUser, "1", image));
  EXPECT_EQ(partNames(record), (std::vector<std::string>{"userName", "headImage", "file"}));
  EXPECT_EQ(record.details["parts"][1]["value"], Value("1"));
  EXPECT_TRUE(heard.empty()) << "pace 1311 has no parser";
  EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(HeadImageUpload, AServerErrorArrivesAsTheErrorRecord) {
  server->script(loopback::NumberedRequests::kUploadMessage, Reply::error("图片格式不正确"));
  request->revizojavaUpdateImage_type(kit::bytesOf(pictureBytes()), "0");
  ASSERT_TRUE(settle());
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0] && heard[0]->size() == 1);
  EXPECT_EQ(heard[0]->front().errorCode, "1");
  EXPECT_EQ(heard[0]->front().errorMsg, "图片格式不正确");
  EXPECT_EQ(heard[0]->front().upImage_userIcon, std::nullopt);
}

TEST_F(HeadImageUpload, Pace131UploadsTheStoredPictureWithoutIdentityHeaders) {
  auto picture = kit::Image::imageWithColor(kit::Color{0.2, 0.4, 0.6, 1}, kit::Size(4, 3));
  PublicMethods::savePicToLocal_name(picture, "pic");
  auto stored = PublicMethods::readLocalPic();
  ASSERT_TRUE(stored);
  const std::string png = kit::textOf(stored->pngData());

  server->script(loopback::NumberedRequests::kUploadMessage,
                 Reply::success(Value::dictionary({{"userIcon", "http://h/stored.png"}})));
  request->sendMyNetWorkRequest_str_pace(131, "ignored=1", nullptr);
  ASSERT_TRUE(settle());
  const auto record = upload();
  EXPECT_FALSE(record.refused) << record.reason;
  EXPECT_EQ(record.body, expectedBody(kUser, std::nullopt, png));
  EXPECT_EQ(record.details["identityHeaders"], Value(false));
  EXPECT_FALSE(record.identity.ERP.has_value());
  ASSERT_EQ(heard.size(), 1u) << "pace 131 parses into upUserIconeArray";
  ASSERT_TRUE(heard[0] && heard[0]->size() == 1);
  EXPECT_EQ(heard[0]->front().upImage_userIcon, "http://h/stored.png");
}

TEST_F(HeadImageUpload, AMissingStoredPictureGivesAnEmptyFilePart) {
  PublicMethods::delLocalPic();
  request->sendMyNetWorkRequest_str_pace(131, std::nullopt, nullptr);
  ASSERT_TRUE(settle());
  const auto record = upload();
  EXPECT_EQ(record.body, expectedBody(kUser, std::nullopt, ""));
  EXPECT_EQ(record.details["parts"][1]["data"], Value(kit::Bytes{}));
}

TEST_F(HeadImageUpload, ATransportFailureReportsTheUploadsPace) {
  server->stopListener(ListenerKind::Outer);
  request->revizojavaUpdateImage_type(kit::bytesOf("x"), "0");
  request->revizojavaUpdateImage_type(kit::bytesOf("x"), "7");
  ASSERT_TRUE(kit::testing::AppHarness::shared().pumpUntil([&] { return delegate->failures.size() == 2; }));
  std::sort(delegate->failures.begin(), delegate->failures.end());
  EXPECT_EQ(delegate->failures, (std::vector<std::string>{"131", "1311"}));
  EXPECT_TRUE(heard.empty());
}

TEST_F(HeadImageUpload, NoNetworkCheckIsMadeBeforeAnUpload) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  request->revizojavaUpdateImage_type(kit::bytesOf("x"), "0");
  ASSERT_TRUE(settle());
  EXPECT_EQ(server->requests().size(), 1u);
}
