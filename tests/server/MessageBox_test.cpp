// The message box routes: per-user state read back by later calls, saves
// checked key by key before anything is kept, the seeding call that only
// seeds once, and the refusals of requests that do not open.
#include <gtest/gtest.h>

#include "server/messages/MessageBoxService.h"
#include "tests/server/ServerTestSupport.h"

namespace {

using servertest::jsonOf;

class MessageBox : public servertest::LoopbackServerTest {
 protected:
  void SetUp() override {
    LoopbackServerTest::SetUp();
    loopback::MessageBoxService::install(*server);
  }
  kit::Value call(const std::string& name, const std::string& pairs) {
    return jsonOf(postSealed(name, pairs, fetchToken()));
  }
  kit::Value setting() { return call("msgBox/getSetting", "userName=" + app.userName)["content"]; }
};

TEST_F(MessageBox, ListsPageByTenAndMarkTheirTypeRead) {
  const kit::Value types = call("msgBox/getMsgType", "userName=alice")["content"];
  ASSERT_EQ(types.count(), 4u);
  EXPECT_EQ(types[0]["typeCode"], kit::Value("01"));
  EXPECT_EQ(types[0]["hasUnread"], kit::Value("1"));
  EXPECT_EQ(types[3]["appId"], kit::Value("mlearn"));
  EXPECT_TRUE(types[0]["imgUrl"].asString().starts_with("http://127.0.0.1:")) << "icons come from this server";

  EXPECT_EQ(call("msgBox/getMsgListByType", "userName=alice&typeCode=01&pageNo=1")["content"].count(), 10u);
  EXPECT_EQ(call("msgBox/getMsgListByType", "userName=alice&typeCode=01&pageNo=2")["content"].count(), 3u);
  EXPECT_EQ(call("msgBox/getMsgListByType", "userName=alice&typeCode=01&pageNo=3")["content"].count(), 0u);
  EXPECT_EQ(call("msgBox/getMsgType", "userName=alice")["content"][0]["hasUnread"], kit::Value("0"));
  for (const char* bad : {"pageNo=0", "pageNo=x", "pageNo="}) {
    const kit::Value reply = call("msgBox/getMsgListByType", std::string("userName=alice&typeCode=01&") + bad);
    EXPECT_EQ(reply["errorCode"], kit::Value("1")) << bad;
  }
  EXPECT_EQ(call("msgBox/getMsgListByType", "userName=alice&typeCode=77&pageNo=1")["errorCode"], kit::Value("1"));
}

TEST_F(MessageBox, DeletesAndEmptyingStickForThatUserOnly) {
  EXPECT_EQ(call("msgBox/deleteMsgById", "userName=alice&msgId=S1001")["errorCode"], kit::Value("0"));
  EXPECT_EQ(call("msgBox/deleteMsgById", "userName=alice&msgId=S1001")["errorCode"], kit::Value("1"))
      << "already gone";
  EXPECT_EQ(call("msgBox/getMsgListByType", "userName=alice&typeCode=01&pageNo=1")["content"][0]["id"],
            kit::Value("S1002"));
  EXPECT_EQ(call("msgBox/emptyMsgByType", "userName=alice&typeCode=02")["errorCode"], kit::Value("0"));
  const kit::Value todo = call("msgBox/getMsgType", "userName=alice")["content"][1];
  EXPECT_EQ(todo["content"], kit::Value("暂无消息"));
  EXPECT_EQ(todo["hasUnread"], kit::Value("0"));

  // Another user still has the demo messages.
  app.userName = "bob";
  app.sessionKey = "k3y0fBob";
  server->seedSession(app.userName, app.sessionKey);
  EXPECT_EQ(call("msgBox/getMsgListByType", "userName=bob&typeCode=02&pageNo=1")["content"].count(), 4u);
}

TEST_F(MessageBox, SavesAreCheckedWholeAndReadBack) {
  EXPECT_EQ(setting(), kit::Value::dictionary()) << "no record before the first save";
  EXPECT_EQ(call("msgBox/saveSetting", "dakaMsgEnable=1&startWorkTime=07:30")["errorCode"], kit::Value("0"));
  kit::Value record = setting();
  EXPECT_EQ(record["startWorkTime"], kit::Value("07:30"));
  EXPECT_EQ(record["backlogMsgType"], kit::Value("01")) << "the first record gets the defaults";
  EXPECT_EQ(record["outerMsgConfig"].count(), 2u);

  for (const char* bad : {"startWorkTime=24:00", "endWorkTime=8:00", "dakaMsgStep=03", "backlogMsgEnable=yes",
                          "outerMsgConfig=[{\"code\":\"x\"}]", "outerMsgConfig=not json"}) {
    const kit::Value reply = call("msgBox/saveSetting", std::string("dakaMsgEnable=0&") + bad);
    EXPECT_EQ(reply["errorCode"], kit::Value("1")) << bad;
  }
  EXPECT_EQ(setting(), record) << "a refused save keeps nothing, not even its good keys";

  EXPECT_EQ(call("msgBox/saveSetting", "outerMsgConfig=[{\"code\":\"ehr\",\"name\":\"人力资源\",\"isEnable\":\"0\"}]")["errorCode"],
            kit::Value("0"));
  EXPECT_EQ(setting()["outerMsgConfig"],
            kit::Value::array({kit::Value::dictionary({{"code", "ehr"}, {"name", "人力资源"}, {"isEnable", "0"}})}));
  EXPECT_EQ(setting()["startWorkTime"], kit::Value("07:30")) << "a save sends only its own keys";
}

TEST_F(MessageBox, TheSeedingCallSeedsOnce) {
  EXPECT_EQ(call("msgBox/initSetting", "dakaMsgEnable=1&dakaMsgStep=01&startWorkTime=08:50&endWorkTime=18:00")["errorCode"],
            kit::Value("0"));
  EXPECT_EQ(setting()["endWorkTime"], kit::Value("18:00"));
  EXPECT_EQ(call("msgBox/initSetting", "dakaMsgEnable=0&dakaMsgStep=02&startWorkTime=09:00&endWorkTime=17:00")["errorCode"],
            kit::Value("0"));
  EXPECT_EQ(setting()["endWorkTime"], kit::Value("18:00")) << "a record that exists is kept";
}

TEST_F(MessageBox, RequestsThatDoNotOpenAreRefusedAndScriptsStillAnswer) {
  const auto reply = postForm("msgBox/getMsgType", "encrypt=garbage&checksum=x&userName=alice&equipNo=E");
  EXPECT_EQ(jsonOf(reply)["errorCode"], kit::Value("1"));
  ASSERT_TRUE(server->requests().last("msgBox/getMsgType"));
  EXPECT_TRUE(server->requests().last("msgBox/getMsgType")->refused);

  server->script("msgBox/getMsgType", loopback::Reply::error("维护中"));
  EXPECT_EQ(call("msgBox/getMsgType", "userName=alice")["errorMsg"], kit::Value("维护中"));
  EXPECT_EQ(call("msgBox/getMsgType", "userName=alice")["errorCode"], kit::Value("0"));
}

}  // namespace
