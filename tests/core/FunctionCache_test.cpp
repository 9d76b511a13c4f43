/*
 * Checks the cached function list as its callers see it: rows are inserted, replaced, deleted and
 * looked up through a storage, then read back in insertion order. Changes go onto the storage's
 * queue and a read waits on that queue, so a read sees what was issued before it, saved or not.
 * Where the file itself matters, a test first waits with saveThreshold() and then reads the ids
 * over a separate connection.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "data/Database.h"
#include "foundation/Log.h"
#include "foundation/Sandbox.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "core/KTLOFunctionData.h"
#include "testing/AppHarness.h"

namespace fs = std::filesystem;
using kit::Value;
using Ids = std::vector<std::string>;

// Readable failures: a function item by its id and name.
static void PrintTo(const KTLOFunctionData& item, std::ostream* os) {
  *os << "{" << item.appID.toJSON() << " " << item.appName.toJSON() << "}";
}

namespace {

fs::path cacheFile(const std::string& name = "KTLOAppLogic.sqlite") {
  return kit::Sandbox::caches() / "小LO" / name;
}

// An empty name turns into "功能" followed by the id, and the icon address is built from the id too.
// Two calls with the same arguments therefore give equal items, which lets tests compare whole
// items with ==.
KTLOFunctionData item(const std::string& appID, const std::string& name = "") {
  return KTLOFunctionData::paraMoreFunctionsDataFromDict(
      Value::dictionary({{"appID", appID},
                         {"appName", name.empty() ? "功能" + appID : name},
                         {"appType", "2"},
                         {"appAddress", ""},
                         {"appDUrl", ""},
                         {"isAppDetail", "1"},
                         {"isInnerOnly", "0"},
                         {"photoKey", "http://127.0.0.1/icon/" + appID + ".png"}}));
}

// Returns after the work queued earlier has run, so it also serves as the point where queued
// inserts and deletes have taken effect.
std::vector<KTLOFunctionData> readAll(KTLOAppLogicCoreDataStorage& store) {
  std::vector<KTLOFunctionData> items;
  store.selectAllFunctionDataInDataArray(items);
  return items;
}

Ids idsOf(const std::vector<KTLOFunctionData>& items) {
  Ids ids;
  for (const auto& i : items) ids.push_back(i.appID.asString());
  return ids;
}

// appIDs as the file holds them, in row order.
Ids idsInFile(const fs::path& file) {
  kit::Database db;
  Ids ids;
  // A file that does not open gives a marker that matches no expected list, where an empty result
  // would look like an empty table.
  if (!db.open(file, kit::Database::OpenMode::ReadOnly).ok()) return {"(cannot open)"};
  // Z_PK grows with each new row, so sorting by it gives the order of insertion.
  kit::Statement rows = db.prepare("SELECT appID FROM \"KTLO_FunctionData\" ORDER BY Z_PK");
  while (rows.isValid() && rows.step()) ids.push_back(rows.columnText(0));
  return ids;
}

std::shared_ptr<KTLOAppLogicCoreDataStorage> store() {
  auto shared = KTLOAppLogicCoreDataStorage::shareStorage();
  EXPECT_TRUE(shared);
  return shared;
}

}  // namespace

TEST(FunctionCache, ReplacingTheListKeepsTheNewItemsInInsertionOrderWithEveryField) {
  auto cache = store();
  // These two rows are there to be removed; neither may turn up in the read or in the file.
  cache->insertFunctionsData(item("old1"));
  cache->insertFunctionsData(item("old2"));
  cache->deleteAllFunctionsData();
  // All fifteen keys are filled in, so the comparison below also covers the ones item() leaves
  // out, such as memo, appOrder and cormarkUrl.
  const KTLOFunctionData a = KTLOFunctionData::paraMoreFunctionsDataFromDict(
      Value::dictionary({{"appID", "103"},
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
                         {"isInstall", "1"},
                         {"isAppDetail", "0"},
                         {"cormarkUrl", "http://127.0.0.1/icon/new.png"},
                         {"isNativeHead", "0"}}));
  const KTLOFunctionData b = item("B"), c = item("C");
  cache->insertFunctionsData(a);
  cache->insertFunctionsData(b);
  cache->insertFunctionsData(c);

  const auto read = readAll(*cache);
  // An ASSERT, since the next lines index up to 2.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], a);
  EXPECT_EQ(read[1], b);
  EXPECT_EQ(read[2], c);
  cache->saveThreshold();  // after the save that follows the read
  EXPECT_EQ(idsInFile(cacheFile()), (Ids{"103", "B", "C"}));
}

TEST(FunctionCache, AReadIssuedAfterQueuedInsertsSeesThemAll) {
  auto cache = store();
  Ids expected;
  // 60 changes stay far below the default threshold of 500, so the read must find rows whether or
  // not they have reached the file yet.
  for (int i = 0; i < 60; ++i) {
    cache->insertFunctionsData(item(std::to_string(i)));
    expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(idsOf(readAll(*cache)), expected);
}

TEST(FunctionCache, ListInsertAddsEachItemInOrderAfterTheExistingRows) {
  auto cache = store();
  cache->insertFunctionsData(item("A"));
  cache->insertFunctionsDataArray({item("B"), item("C")});
  // An empty list is accepted and adds no row.
  cache->insertFunctionsDataArray({});
  EXPECT_EQ(idsOf(readAll(*cache)), (Ids{"A", "B", "C"}));
}

TEST(FunctionCache, DeletingAnAppIDRemovesEveryRowWithItAndAMissingIDNothing) {
  auto cache = store();
  for (const char* id : {"5", "6", "5"}) cache->insertFunctionsData(item(id));
  // Neither nil nor null acts as a wildcard or matches a row, and an unknown id is no error. All
  // three rows must still be there afterwards.
  cache->deleteFunctionDataWithAppID(Value());
  cache->deleteFunctionDataWithAppID(Value::null);
  cache->deleteFunctionDataWithAppID("7");
  EXPECT_EQ(idsOf(readAll(*cache)), (Ids{"5", "6", "5"}));
  // One call removes the first and the last row, which share the id, and leaves "6" between them.
  cache->deleteFunctionDataWithAppID("5");
  EXPECT_EQ(idsOf(readAll(*cache)), (Ids{"6"}));
  // Waits for the save that follows the delete; before that the file may still hold the old rows.
  cache->saveThreshold();
  EXPECT_EQ(idsInFile(cacheFile()), (Ids{"6"}));
}

TEST(FunctionCache, ReadingAppendsToTheCallersListWithoutEmptyingIt) {
  auto cache = store();
  // Starts with an item of the caller's own. Reading from an empty store must leave it in place,
  // and later rows go behind it.
  std::vector<KTLOFunctionData> list{item("mine")};
  cache->selectAllFunctionDataInDataArray(list);
  EXPECT_EQ(idsOf(list), (Ids{"mine"}));
  cache->insertFunctionsData(item("X"));
  cache->insertFunctionsData(item("Y"));
  cache->selectAllFunctionDataInDataArray(list);
  EXPECT_EQ(idsOf(list), (Ids{"mine", "X", "Y"}));
}

TEST(FunctionCache, UpdatingInsertsANewItemAndMovesAStoredOneToTheEnd) {
  auto cache = store();
  for (const char* id : {"A", "B", "C"}) cache->insertFunctionsData(item(id));
  // No row has the id "Z", so the update amounts to an insert at the end.
  cache->updateFunctionDataWithAppID_updateData("Z", item("Z"));
  EXPECT_EQ(idsOf(readAll(*cache)), (Ids{"A", "B", "C", "Z"}));
  // The stored row goes and the new item is appended, so "B" leaves its place between A and C: A,
  // B, C, Z becomes A, C, Z, B. Callers cannot count on an update keeping the order.
  cache->updateFunctionDataWithAppID_updateData("B", item("B", "新名字"));
  const auto read = readAll(*cache);
  EXPECT_EQ(idsOf(read), (Ids{"A", "C", "Z", "B"}));
  EXPECT_EQ(read.back().appName, Value("新名字"));
}

TEST(FunctionCache, SelectingByAppIDCopiesTheLastSuchRowOrLeavesTheItemAlone) {
  auto cache = store();
  cache->insertFunctionsData(item("A", "第一"));
  cache->insertFunctionsData(item("B"));
  cache->insertFunctionsData(item("A", "第二"));

  // Begins with other values in its fields, so the comparison shows that the whole item was copied
  // over.
  KTLOFunctionData found = item("placeholder");
  cache->selectFunctionDataWithAppID_data("A", found);
  // Two rows carry the id "A"; the one inserted later wins.
  EXPECT_EQ(found, item("A", "第二"));

  const KTLOFunctionData untouched = item("keep");
  // An id without a row, nil and null each leave the caller's item as it was. There is no return
  // value, so a caller notices a miss just by seeing the item unchanged.
  for (const Value& id : {Value("nothing"), Value(), Value(Value::null)}) {
    KTLOFunctionData data = untouched;
    cache->selectFunctionDataWithAppID_data(id, data);
    EXPECT_EQ(data, untouched) << id.toJSON();
  }
}

TEST(FunctionCache, ValuesOfOtherKindsAreStoredByTheirTextOrWithoutAValue) {
  auto cache = store();
  std::vector<std::string> warnings;
  std::mutex mutex;
  // The sink may be called on the storage's queue, hence the mutex. It refers to locals of this
  // test, so it has to be removed before they go out of scope.
  kit::Log::setSink([&](kit::Log::Level level, std::string_view category, std::string_view message) {
    if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
    std::lock_guard lock(mutex);
    if (category == "home.cache" && level >= kit::Log::Level::Warning) warnings.emplace_back(message);
  });
  // One entry for each outcome: a number is stored as its text, null and an array are stored
  // without a value, and a key that is absent, such as appSubName, becomes an empty string.
  Value entry = Value::dictionary({{"appID", 42},
                                   {"appName", Value::null},
                                   {"appType", "1"},
                                   {"memo", Value::array({"not", "text"})}});
  cache->insertFunctionsData(KTLOFunctionData::paraMoreFunctionsDataFromDict(entry));
  // Waiting for the read also means the insert has run, so its warning has arrived before the sink
  // is taken away.
  const auto read = readAll(*cache);
  kit::Log::setSink(nullptr);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].appID, Value("42"));
  EXPECT_TRUE(read[0].appName.isNil());
  EXPECT_TRUE(read[0].memo.isNil());
  EXPECT_EQ(read[0].appType, Value("1"));
  EXPECT_EQ(read[0].appSubName, Value(""));
  std::lock_guard lock(mutex);
  // The array alone causes a warning. The number and the null pass without one.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("memo"), std::string::npos);
}

TEST(FunctionCache, TheCacheOutlivesItsStoreObject) {
  auto first = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("survive.sqlite");
  ASSERT_TRUE(first);
  first->insertFunctionsData(item("P"));
  first->insertFunctionsData(item("Q"));
  // Makes sure both inserts have run before the reference is dropped.
  ASSERT_EQ(readAll(*first).size(), 2u);
  first.reset();
  // The storage may let go on its own queue; wait until its file name is free.
  std::shared_ptr<KTLOAppLogicCoreDataStorage> second;
  ASSERT_TRUE(kit::testing::AppHarness::shared().pumpUntil([&] {
    // Creating a storage gives null while the old one still holds the name, so the attempt is
    // repeated until it succeeds. The new object shares nothing with the old one but the file, so
    // the rows below come from disk.
    second = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("survive.sqlite");
    return second != nullptr;
  }));
  EXPECT_EQ(idsOf(readAll(*second)), (Ids{"P", "Q"}));
}
