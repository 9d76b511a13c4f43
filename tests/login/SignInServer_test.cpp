// The loopback server's sign-in messages for the accounts it knows, spoken
// to directly: the device confirmation, the code it "sent", the key each
// body must be sealed under, and the notice page.
#include <gtest/gtest.h>

#include <string>

#include "server/login/SignInService.h"
#include "server/numbered/NumberedRequests.h"
#include "tests/server/ServerTestSupport.h"

using kit::Value;
using servertest::jsonOf;
using servertest::percentEncode;

namespace {

class SignInServer : public servertest::LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    loopback::ServerOptions options;  // the demo data, with the demo employee
    options.https = false;
    return options;
  }
  void SetUp() override {
    LoopbackServerTest::SetUp();
    loopback::NumberedRequests::install(*server);
    book = loopback::SignInService::install(*server);
  }
  // A fresh key for the employee, as the sign-in screen asks first.
  std::string key() {
    return jsonOf(postForm("getRandomNum", "userName=zhangsan&equipNo=" + app.equipNo))["content"]["randomNum"]
        .asString();
  }
  // The sign-in form sealed under the key, then the request object's tail.
  std::string form(const std::string& plain, const std::string& sealKey) const {
    return "encrypt=" + percentEncode(servertest::desBase64(plain, sealKey)) +
           "&userName=zhangsan&equipNo=" + app.equipNo + "&userName=(null)&equipNo=" + app.equipNo;
  }
  std::string credentials(const std::string& password = "Demo%402026") const {
    return "userName=zhangsan&password=" + password + "&equipNo=" + app.equipNo;
  }
  Value send(const char* message, const std::string& plain, const std::string& sealKey) {
    return jsonOf(postForm(message, form(plain, sealKey)));
  }

  std::shared_ptr<loopback::SignInBook> book;
};

TEST_F(SignInServer, ANewDeviceIsConfirmedByTheCodeItWasSent) {
  std::string k = key();
  Value first = send("unionLogin1", credentials(), k);
  EXPECT_EQ(first["errorCode"].asString(), "1");
  EXPECT_EQ(first["content"]["operationCode"].asString(), "0001");

  // The SMS login before any code was asked for, and with another code.
  EXPECT_EQ(send("unionLogin", credentials() + "&veriCode=246810", k)["errorMsg"].asString(), "请先获取验证码");
  Value sent = send("getValidateMessge", credentials(), k);
  EXPECT_EQ(sent["errorCode"].asString(), "0");
  EXPECT_EQ(sent["content"]["msg"].asString(), "验证码已发送至尾号8000的手机，请注意查收");
  k = key();
  Value wrong = send("unionLogin", credentials() + "&veriCode=135790", k);
  EXPECT_EQ(wrong["errorCode"].asString(), "1");
  EXPECT_EQ(wrong["errorMsg"].asString(), "验证码错误，请重新输入");
  EXPECT_FALSE(book->isConfirmed("zhangsan", app.equipNo));

  Value signedIn = send("unionLogin", credentials() + "&veriCode=246810", k);
  EXPECT_EQ(signedIn["errorCode"].asString(), "0");
  EXPECT_EQ(signedIn["content"]["realName"].asString(), "张三");
  EXPECT_EQ(signedIn["content"]["isAttendance"].asString(), "1");
  EXPECT_FALSE(signedIn["content"].contains("userIcon"));
  EXPECT_TRUE(book->isConfirmed("zhangsan", app.equipNo));
  // The code is spent; the device now signs in with its password.
  EXPECT_EQ(send("unionLogin", credentials() + "&veriCode=246810", k)["errorCode"].asString(), "1");
  Value again = send("unionLogin1", credentials(), key());
  EXPECT_EQ(again["errorCode"].asString(), "0");
  EXPECT_EQ(again["content"]["ktAccount"].asString(), "zhangsan_kt");
}

TEST_F(SignInServer, BodiesNotSealedUnderTheIssuedKeyAreRefused) {
  const std::string stale = key();
  const std::string current = key();
  for (const char* message : {"unionLogin1", "getValidateMessge", "unionLogin"}) {
    SCOPED_TRACE(message);
    Value reply = send(message, credentials() + "&veriCode=246810", stale);
    EXPECT_EQ(reply["errorCode"].asString(), "1");
    auto record = server->requests().last(message);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->refused);
  }
  EXPECT_FALSE(server->requests().last("unionLogin1")->reason.empty());
  // The current key opens it; the wrong password is told with an empty content.
  Value wrong = send("unionLogin1", credentials("Demo%402027"), current);
  EXPECT_EQ(wrong["errorCode"].asString(), "1");
  EXPECT_EQ(wrong["errorMsg"].asString(), "用户名或密码错误");
  EXPECT_TRUE(wrong["content"].isDictionary());
  EXPECT_FALSE(wrong["content"].contains("operationCode"));
  EXPECT_FALSE(server->requests().last("unionLogin1")->refused);
}

TEST_F(SignInServer, ScriptedRepliesComeFirstAndTheNoticePageIsServed) {
  server->script("unionLogin1", loopback::Reply::success(Value::dictionary({{"realName", "脚本"}})));
  EXPECT_EQ(send("unionLogin1", credentials(), key())["content"]["realName"].asString(), "脚本");

  auto c = client();
  auto page = c.Get("/notice.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
  EXPECT_NE(page->body.find("objc://backToLoginVC::/"), std::string::npos);
  EXPECT_EQ(server->requests().named("notice.html").size(), 1u);
}

}  // namespace
