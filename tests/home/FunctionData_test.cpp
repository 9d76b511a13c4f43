/*
 * Checks how server dictionaries become the records behind the home page and the function cache,
 * with no application or server running. One sample entry feeds both record types, and tests
 * change or remove single keys to see what each field then holds. Values pass through with their
 * kind unchanged, so absent, null, empty text and number remain distinct results. The cached
 * record is tested through its own table of keys and members, the home page records by naming
 * their members.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "home/KLOHomePageDataModel.h"
#include "home/KLOHomePageFunctionData.h"
#include "core/KTLOFunctionData.h"

using kit::Value;

namespace {

// A function-centre entry as the server sends it.
Value meetingRoomEntry() {
  // Holds all fifteen keys of the cached record, so a test can remove one and know that the rest
  // are present. appDUrl is present but empty, which is not the same as absent.
  return Value::dictionary({{"appID", "103"},
                            {"photoKey", "http://127.0.0.1/icon/huiyishi.png"},
                            {"iconHdurl", "http://127.0.0.1/icon/huiyishi@3x.png"},
                            {"appName", "会议室预订"},
                            {"appSubName", "查找空闲会议室"},
                            {"memo", "按职场和日期查看会议室的空闲时段"},
                            {"appType", "1"},
                            {"appAddress", "KLOMeetingRoomListViewController"},
                            {"appDUrl", ""},
                            {"isInnerOnly", "1"},
                            {"appOrder", "3"},
                            {"isInstall", "0"},
                            {"isAppDetail", "1"},
                            {"cormarkUrl", "http://127.0.0.1/icon/new.png"},
                            {"isNativeHead", "0"}});
}

// Keys that fall back to empty text when absent; the rest to no value.
const std::set<std::string_view> kEmptyWhenAbsent = {"iconHdurl", "appOrder",   "isInstall",   "memo",
                                                     "appSubName", "cormarkUrl", "isNativeHead"};

}  // namespace

// The record's own field table drives the loop, pairing a key with a pointer to its member, so a
// new field is covered once the sample has its key.
TEST(KTLOFunctionData, EveryKeyOfAnAppDictionaryLandsInItsField) {
  const Value entry = meetingRoomEntry();
  const KTLOFunctionData item = KTLOFunctionData::paraMoreFunctionsDataFromDict(entry);
  // Without this count, a field dropped from the table would also drop out of the loop unnoticed.
  ASSERT_EQ(KTLOFunctionData::fields().size(), 15u);
  for (const auto& field : KTLOFunctionData::fields()) {
    EXPECT_EQ(item.*field.member, entry[field.key]) << field.key;
  }
  // These two members are named directly, so the table is not the only evidence that a key reaches
  // the right field.
  EXPECT_EQ(item.appName, Value("会议室预订"));
  EXPECT_EQ(item.appAddress, Value("KLOMeetingRoomListViewController"));
}

// Each round removes one key from a fresh copy of the sample, so the result shows the rule for
// that key alone.
TEST(KTLOFunctionData, AnAbsentKeyGivesEmptyTextOrNoValueByItsRule) {
  for (const auto& field : KTLOFunctionData::fields()) {
    Value entry = meetingRoomEntry();
    entry.remove(field.key);
    const KTLOFunctionData item = KTLOFunctionData::paraMoreFunctionsDataFromDict(entry);
    // Seven keys fall back to empty text and the other eight to no value. A new field with an
    // empty fallback has to be listed in the set as well, or this expectation fails.
    const Value expected = kEmptyWhenAbsent.count(field.key) ? Value("") : Value();
    EXPECT_EQ(item.*field.member, expected) << field.key;
  }
}

TEST(KTLOFunctionData, PresentValuesAreKeptWhateverTheirKind) {
  Value entry = meetingRoomEntry();
  // A null that was sent counts as present: memo stays null here, although an absent memo would
  // become empty text.
  entry.set("memo", Value::null);
  entry.set("appName", Value::null);
  // Numbers are not turned into text, so code reading these fields can meet either kind.
  entry.set("appType", 2);
  entry.set("appOrder", 7);
  const KTLOFunctionData item = KTLOFunctionData::paraMoreFunctionsDataFromDict(entry);
  EXPECT_TRUE(item.memo.isNull());
  EXPECT_TRUE(item.appName.isNull());
  EXPECT_EQ(item.appType, Value(2));
  EXPECT_EQ(item.appOrder, Value(7));

  // Not a dictionary at all: the fallbacks only.
  const KTLOFunctionData none = KTLOFunctionData::paraMoreFunctionsDataFromDict(Value("oops"));
  // Every lookup in plain text finds nothing, so the result is the same as for an empty
  // dictionary: appID without a value, memo as empty text.
  EXPECT_TRUE(none.appID.isNil());
  EXPECT_EQ(none.memo, Value(""));
}

// The list entries are deliberately uneven: the first has a memo the home entry does not take, and
// the others leave out most keys. An incomplete entry still takes its place in the list and is not
// dropped.
TEST(KLOHomePageDataModel, TheReplyContentFillsTheHeaderAndTheListInReplyOrder) {
  const Value content = Value::dictionary(
      {{"userIcon", "http://127.0.0.1/head/zhangsan.png"},
       {"realName", "张三"},
       {"tipMessage", "早上好，张三"},
       {"daKaTime", "08:52"},
       {"workTime", "8小时12分"},
       {"isDaka", "0"},
       {"workTimeMin", "492"},
       {"todoNum", "3"},
       {"cormarkUrl", "http://127.0.0.1/icon/hot.png"},
       {"appList", Value::array({Value::dictionary({{"appID", "102"},
                                                    {"appName", "待办审批"},
                                                    {"appType", "1"},
                                                    {"appAddress", "BacklogViewController"},
                                                    {"isAppDetail", "0"},
                                                    {"memo", "not carried by the home entry"}}),
                                 Value::dictionary({{"appID", "201"}, {"appType", "2"}, {"isNativeHead", "1"}}),
                                 Value::dictionary({{"appID", "1000"}, {"appName", "更多"}})})}});
  const KLOHomePageDataModel model = KLOHomePageDataModel::paraHomePageDataFromDataDictionary(content);
  EXPECT_EQ(model.userIcon, Value("http://127.0.0.1/head/zhangsan.png"));
  EXPECT_EQ(model.realName, Value("张三"));
  EXPECT_EQ(model.tipMessage, Value("早上好，张三"));
  EXPECT_EQ(model.daKaTime, Value("08:52"));
  EXPECT_EQ(model.workTime, Value("8小时12分"));
  EXPECT_EQ(model.isDaka, Value("0"));
  EXPECT_EQ(model.workTimeMin, Value("492"));
  EXPECT_EQ(model.todoNum, Value("3"));
  EXPECT_EQ(model.cormarkUrl, Value("http://127.0.0.1/icon/hot.png"));

  ASSERT_EQ(model.functionList.size(), 3u);
  const KLOHomePageFunctionData& first = model.functionList[0];
  EXPECT_EQ(first.appID, Value("102"));
  EXPECT_EQ(first.appName, Value("待办审批"));
  EXPECT_EQ(first.appAddress, Value("BacklogViewController"));
  EXPECT_EQ(first.isAppDetail, Value("0"));
  // Keys missing from a home entry give no value here, not empty text.
  EXPECT_TRUE(first.appDUrl.isNil());
  EXPECT_TRUE(first.photoKey.isNil());
  EXPECT_EQ(model.functionList[1].isNativeHead, Value("1"));
  EXPECT_EQ(model.functionList[2].appName, Value("更多"));
}

// Covers no value, an empty list, text, a dictionary and null. The text "[]" is not parsed as
// JSON, and a single dictionary is not taken as a list of one. A bad list does not spoil the rest:
// realName is still filled.
TEST(KLOHomePageDataModel, AnAppListThatIsNotANonEmptyListGivesNoFunctions) {
  for (const Value& list : {Value(), Value::array({}), Value("[]"), Value::dictionary({{"appID", "1"}}), Value(Value::null)}) {
    const KLOHomePageDataModel model =
        KLOHomePageDataModel::paraHomePageDataFromDataDictionary(Value::dictionary({{"realName", "张三"}, {"appList", list}}));
    EXPECT_TRUE(model.functionList.empty()) << list.toJSON();
    EXPECT_EQ(model.realName, Value("张三"));
    EXPECT_TRUE(model.todoNum.isNil());
  }
}

// The sample has fifteen keys, of which the home entry takes the ten compared here. The others,
// such as memo and appOrder, have no place in it.
TEST(KLOHomePageFunctionData, TakesItsTenKeysAndNothingElse) {
  const KLOHomePageFunctionData entry = KLOHomePageFunctionData::paraFunctionDataFromDataDictionary(meetingRoomEntry());
  const Value source = meetingRoomEntry();
  EXPECT_EQ(entry.appDUrl, source["appDUrl"]);
  EXPECT_EQ(entry.appID, source["appID"]);
  EXPECT_EQ(entry.appName, source["appName"]);
  EXPECT_EQ(entry.appType, source["appType"]);
  EXPECT_EQ(entry.appAddress, source["appAddress"]);
  EXPECT_EQ(entry.isInnerOnly, source["isInnerOnly"]);
  EXPECT_EQ(entry.photoKey, source["photoKey"]);
  EXPECT_EQ(entry.isAppDetail, source["isAppDetail"]);
  EXPECT_EQ(entry.cormarkUrl, source["cormarkUrl"]);
  EXPECT_EQ(entry.isNativeHead, source["isNativeHead"]);
  // An empty dictionary gives an entry equal to a default one, so absent keys add no fallback of
  // their own.
  EXPECT_EQ(KLOHomePageFunctionData::paraFunctionDataFromDataDictionary(Value::dictionary({})), KLOHomePageFunctionData());
}
