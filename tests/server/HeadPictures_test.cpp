// The head-picture upload of the loopback server: a PNG sent as one is kept
// and served back at the address answered; any other file is refused and
// nothing is kept.
#include <gtest/gtest.h>

#include <string>

#include "ServerTestSupport.h"
#include "server/numbered/NumberedRequests.h"
#include "server/profile/ProfileService.h"

namespace {

using kit::Value;
using loopback::NumberedRequests;
using servertest::jsonOf;

class HeadPictures : public servertest::LoopbackServerTest {
 protected:
  void SetUp() override {
    LoopbackServerTest::SetUp();
    NumberedRequests::install(*server);
    loopback::ProfileService::install(*server);
  }
  httplib::Result upload(const std::string& bytes, const std::string& contentType) {
    const std::string body = "--AaB03x\r\nContent-Disposition: form-data; name=\"userName\"\r\n\r\nalice\r\n"
                             "--AaB03x\r\nContent-Disposition: form-data; name=\"file\"; filename=\"icon.png\"\r\n"
                             "Content-Type: " + contentType + "\r\n\r\n" + bytes + "\r\n--AaB03x--";
    auto c = client();
    return c.Post(NumberedRequests::kUploadPath, app.headers(), body, "multipart/form-data; boundary=AaB03x");
  }
};

const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);

TEST_F(HeadPictures, APngIsKeptAndServedBackAtTheAnsweredAddress) {
  auto reply = upload(kPng, "image/png");
  ASSERT_TRUE(reply);
  const Value answer = jsonOf(reply);
  ASSERT_EQ(answer["errorCode"], Value("0")) << reply->body;
  const std::string address = answer["content"]["userIcon"].asString();
  const std::string base = server->baseUrl(loopback::ListenerKind::Outer);
  ASSERT_EQ(address.rfind(base, 0), 0u) << address;
  auto c = client();
  auto served = c.Get(address.substr(base.size()));
  ASSERT_TRUE(served);
  EXPECT_EQ(served->status, 200);
  EXPECT_EQ(served->body, kPng);
  EXPECT_EQ(served->get_header_value("Content-Type"), "image/png");
}

TEST_F(HeadPictures, AnotherFormatIsRefusedAndNothingIsKept) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* contentType;
  } cases[] = {
      {"a JPEG typed as PNG", kJpeg, "image/png"},
      {"a PNG typed as JPEG", kPng, "image/jpeg"},
      {"no picture", "hello", "image/png"},
  };
  for (const auto& c : cases) {
    auto reply = upload(c.bytes, c.contentType);
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(jsonOf(reply)["errorCode"], Value("1")) << c.what;
    EXPECT_TRUE(server->requests().last(NumberedRequests::kUploadMessage)->refused) << c.what;
  }
  auto c = client();
  auto served = c.Get("/upload/head/new/1.png");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->status, 404);
}

}  // namespace
