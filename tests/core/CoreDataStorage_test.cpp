/*
 * Runs storages against real SQLite files in the sandbox and checks names, folders, model
 * migration, hooks, failure handling and batched saving. Work reaches a storage as blocks on its
 * own queue, and a second database connection then reads the file, so the row counts show what was
 * committed and not what a context still holds. The save check comes after a block, so tests that
 * look at the file afterwards first make a call that waits on the queue, often saveThreshold().
 * Model and folder tests write their resources and old store files before the first storage is
 * made, because the main bundle is settled once per process and a store file is examined when it
 * is opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoreDataStorage.h"
#include "data/Database.h"
#include "data/ManagedObject.h"
#include "data/ManagedObjectContext.h"
#include "data/ManagedObjectModel.h"
#include "data/PersistentStoreCoordinator.h"
#include "foundation/Bundle.h"
#include "foundation/Dispatch.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "testing/FaultySqliteVfs.h"
#include "foundation/Sandbox.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "core/KTLOFunctionData.h"
#include "testing/AppHarness.h"

namespace fs = std::filesystem;
using kit::Value;

// A storage of its own kind that records its hooks (they run on its queue;
// read them after a call that waits on the queue). It uses the shipped
// function-list model under its plain resource name.
class HookRecordingStorage : public CoreDataStorage {
 public:
  explicit HookRecordingStorage(ConstructionKey key) : CoreDataStorage(key) {}
  static std::shared_ptr<HookRecordingStorage> create(const std::string& name) {
    return make<HookRecordingStorage>(name, false);
  }

  std::string managedObjectModelName() const override { return "KTLOAppLogic1"; }
  void willCreatePersistentStoreWithPath(const std::optional<Path>& path) override {
    // An empty path stands for an in-memory store. Just the file name is recorded, so the expected
    // strings do not depend on where the sandbox lies.
    events.push_back("willCreate " + (path ? path->filename().string() : std::string("(memory)")));
  }
  void didNotAddPersistentStoreWithPath_error(const std::optional<Path>&, const kit::StoreError& error) override {
    // Records the code's name and leaves the path and the message out, so a test can compare the
    // whole entry without knowing the wording of the error.
    events.push_back(std::string("didNotAdd ") + kit::StoreError::codeName(error.code));
  }
  void didCreateManagedObjectContext() override { events.push_back("didCreateContext"); }
  void didNotSaveWithError(const kit::StoreError& error) override {
    events.push_back(std::string("didNotSave ") + kit::StoreError::codeName(error.code));
  }

  // Holds the hooks in the order they ran. There is no lock here: the queue writes it and the test
  // thread reads it after executeBlock() has returned, which is what orders the two.
  std::vector<std::string> events;
};

namespace {

const char* kEntity = "KTLO_FunctionData";

// Builds the same text as the error hooks above, event name, one space, code name, so an expected
// entry can be compared with == against the recorded one.
std::string named(const char* event, kit::StoreError::Code code) {
  return std::string(event) + " " + kit::StoreError::codeName(code);
}

// The folder carries the display name that the tests count on. Tests that bring their own
// Info.plist and still use this path set that same display name, otherwise the storage would work
// in another folder than the one checked.
fs::path storeFolder() { return kit::Sandbox::caches() / "小LO"; }

// Rows of the function table as another program would see them in the file.
long long storedRows(const fs::path& file) {
  // A connection of its own sees committed rows and none of the changes still waiting in a
  // context. An open, prepare or step that fails gives -1, which keeps "no such file or table"
  // apart from 0, a table without rows.
  kit::Database db;
  if (!db.open(file, kit::Database::OpenMode::ReadOnly).ok()) return -1;
  kit::Statement count = db.prepare("SELECT COUNT(*) FROM \"KTLO_FunctionData\"");
  if (!count.isValid() || !count.step()) return -1;
  return count.columnInt64(0);
}

// Call it on the storage's queue, inside a block, since it works on the context directly. It does
// not save. The ids count up from 0, so n = 2 with prefix "later" gives later0 and later1. A
// failed ASSERT leaves this helper and not the calling test, so the caller's own checks still run.
void insertRows(kit::ManagedObjectContext* context, int n, const std::string& prefix = "id") {
  ASSERT_NE(context, nullptr);
  for (int i = 0; i < n; ++i) {
    auto row = context->insertNewObjectForEntityForName(kEntity);
    ASSERT_TRUE(row);
    row->setValue_forKey(Value(prefix + std::to_string(i)), "appID");
  }
}

// Captures log lines of one category (they may come from the storage queue).
class LogCapture {
 public:
  // The sink holds a pointer to this object, so the capture must stay where it was built until its
  // destructor takes the sink away. Create it before the action whose warnings are wanted; earlier
  // lines are not kept.
  explicit LogCapture(std::string category) : category_(std::move(category)) {
    kit::Log::setSink([this](kit::Log::Level level, std::string_view category, std::string_view message) {
      // This check stands before the category filter, so a missing resource fails the test
      // whichever category is being captured.
      if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
      if (category != category_ || level < kit::Log::Level::Warning) return;
      std::lock_guard lock(mutex_);
      lines_.emplace_back(message);
    });
  }
  // Takes the sink out while the mutex and the list still exist; a line logged afterwards must not
  // reach the destroyed members.
  ~LogCapture() { kit::Log::setSink(nullptr); }
  // Returns a copy made under the lock, because the queue may add lines while the test is looking
  // at the result.
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::string category_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A resources folder of the test's own, used as the main bundle. Must run
// before anything in the process has asked for the main bundle.
class TestResources {
 public:
  // Lays out the folder and its Info.plist but does not make it the main bundle yet. Models can be
  // added after this, and use() comes last, before any storage is created.
  explicit TestResources(const Value& info) : root_(kit::Sandbox::tmp() / "Resources") {
    fs::create_directories(root_ / "KTLOAppLogic.momd");
    EXPECT_TRUE(kit::PropertyList::writeFile(info, root_ / "Info.plist"));
  }
  void addModel(const std::string& fileName, const std::string& json) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete when the method returns.
    std::ofstream(root_ / "KTLOAppLogic.momd" / fileName) << json;
  }
  void addShippedModel() {
    // copy_file throws when the target exists, so this can be called once per folder.
    fs::copy_file(shippedModelPath(), root_ / "KTLOAppLogic.momd" / "KTLOAppLogic1.mom");
  }
  // Points the main bundle here; false when the bundle was already made.
  bool use() {
    ::setenv("KTLO_RESOURCES", root_.c_str(), 1);
    // The variable has to be set before this call, because the first request for the main bundle
    // decides its path. If something asked earlier, the old path comes back, the comparison fails
    // and the test stops with a clear reason.
    return kit::Bundle::mainBundle().resourcePath() == root_;
  }
  static fs::path shippedModelPath() {
    // Reads from the source tree, not from the main bundle, so it still finds the shipped file
    // after use() has pointed the bundle at the test's folder.
    return fs::path(KTLO_SOURCE_DIR) / "Resources" / "KTLOAppLogic.momd" / "KTLOAppLogic1.mom";
  }

 private:
  fs::path root_;
};

std::string fileText(const fs::path& path) {
  // Binary mode keeps every byte as it is, which the comparison with the damaged file needs. A
  // file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes rows with a model of an earlier version straight through the entity
// store, as an older build of the app left them.
void writeStoreWithModel(const std::shared_ptr<const kit::ManagedObjectModel>& model, const fs::path& file,
                         const std::vector<std::string>& appIDs) {
  ASSERT_TRUE(model);
  // SQLite does not create missing folders, so the store's folder has to be there before the store
  // is added.
  fs::create_directories(file.parent_path());
  auto coordinator = std::make_shared<kit::PersistentStoreCoordinator>(model);
  // addSQLiteStore() and save() hand back an error if there is one, so a false result means
  // success.
  ASSERT_FALSE(coordinator->addSQLiteStore(file));
  // The context is a local and goes out of scope with the coordinator when the function returns,
  // before the caller opens a storage on the same file.
  kit::ManagedObjectContext context(coordinator);
  for (const auto& id : appIDs) {
    auto row = context.insertNewObjectForEntityForName(kEntity);
    ASSERT_TRUE(row);
    row->setValue_forKey(Value(id), "appID");
    row->setValue_forKey(Value("名称" + id), "appName");
  }
  ASSERT_FALSE(context.save());
}

std::vector<std::string> appIDsOf(const std::vector<KTLOFunctionData>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item.appID.asString());
  return ids;
}

}  // namespace

// ---- names, files and folders ------------------------------------------------------

TEST(CoreDataStorage, TheFunctionListStoreIsNamedAfterItsModelAndLivesInTheCachesFolderOfTheDisplayName) {
  auto storage = KTLOAppLogicCoreDataStorage::shareStorage();
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->managedObjectModelName(), "KTLOAppLogic");
  EXPECT_EQ(storage->databaseFileName(), "KTLOAppLogic.sqlite");
  EXPECT_EQ(storage->persistentStoreDirectory(), storeFolder());
  EXPECT_EQ(storage->saveThreshold(), 500u);

  KTLOFunctionData item;
  item.appID = "7";
  // The insert is queued, and the select below waits on the same queue, so the read finds the row
  // without any further waiting.
  storage->insertFunctionsData(item);
  std::vector<KTLOFunctionData> read;
  storage->selectAllFunctionDataInDataArray(read);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(storedRows(storeFolder() / "KTLOAppLogic.sqlite"), 1);
  ASSERT_TRUE(storage->persistentStoreCoordinator());
  EXPECT_EQ(storage->persistentStoreCoordinator()->storePath(), storeFolder() / "KTLOAppLogic.sqlite");
}

TEST(CoreDataStorage, APlainBaseStorageUsesItsWholeClassNameAndRunsBlocksWithoutAModel) {
  // No model goes by this name, so there is neither a model nor a coordinator. The storage itself
  // is still usable: blocks run, with a null context, and no file is made.
  auto storage = CoreDataStorage::init();
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->managedObjectModelName(), "CoreDataStorage");
  EXPECT_EQ(storage->databaseFileName(), "CoreDataStorage.sqlite");
  EXPECT_FALSE(storage->managedObjectModel());
  EXPECT_FALSE(storage->persistentStoreCoordinator());

  bool ran = false;
  // Starts as a non-null dummy that is not dereferenced. Finding nullptr afterwards proves that
  // the block really stored the context it was given.
  kit::ManagedObjectContext* seen = reinterpret_cast<kit::ManagedObjectContext*>(1);
  storage->executeBlock([&] {
    ran = true;
    seen = storage->managedObjectContext();
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(seen, nullptr);
  EXPECT_FALSE(fs::exists(storage->persistentStoreDirectory() / "CoreDataStorage.sqlite"));
}

TEST(CoreDataStorage, AFileNameServesOneLiveStorageAtATime) {
  // A name belongs to one storage while that storage lives, and asking for it again gives null.
  // Two storages on one file would each work with a context of their own.
  auto first = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("shared.sqlite");
  ASSERT_TRUE(first);
  EXPECT_FALSE(KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("shared.sqlite"));
  // The result is a temporary that dies at the end of the statement, so "other.sqlite" is not held
  // during the rest of the test.
  EXPECT_TRUE(KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("other.sqlite"));

  // No block was queued, so this is the last reference and the name is free at once. With work
  // pending the name would stay taken until the queue had let go of the storage.
  first.reset();
  EXPECT_TRUE(KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("shared.sqlite"));

  // In-memory stores have no file name and take none.
  auto a = KTLOAppLogicCoreDataStorage::initWithInMemoryStore();
  auto b = KTLOAppLogicCoreDataStorage::initWithInMemoryStore();
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->databaseFileName());
  // Registering succeeds although two storages of this class are alive, which shows that neither
  // took the default name. A name registered by hand belongs to no storage object, so it has to be
  // given back by hand.
  EXPECT_TRUE(CoreDataStorage::registerDatabaseFileName("KTLOAppLogic.sqlite"));
  CoreDataStorage::unregisterDatabaseFileName("KTLOAppLogic.sqlite");
}

TEST(CoreDataStorage, AnInMemoryStoreKeepsRowsWithoutWritingAFile) {
  auto storage = KTLOAppLogicCoreDataStorage::initWithInMemoryStore();
  ASSERT_TRUE(storage);
  KTLOFunctionData item;
  item.appID = "1";
  storage->insertFunctionsData(item);
  std::vector<KTLOFunctionData> read;
  storage->selectAllFunctionDataInDataArray(read);
  EXPECT_EQ(appIDsOf(read), std::vector<std::string>{"1"});
  // The path is the one a storage of this class with its default name would use on disk.
  EXPECT_FALSE(fs::exists(storeFolder() / "KTLOAppLogic.sqlite"));
}

// One Info.plist content and the folder name that must come out of it. The name also labels the
// test case.
struct FolderCase {
  const char* name;
  Value info;
  const char* folder;
};

// Without this googletest would print the raw bytes of the struct. It is found through the
// argument's namespace, so it must stay in the same one as FolderCase.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class StoreFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(StoreFolder, IsTheDisplayNameElseTheBundleNameElseLO) {
  // The resources come first: creating a storage could already ask for the main bundle and fix its
  // path.
  TestResources resources(GetParam().info);
  ASSERT_TRUE(resources.use()) << "the main bundle was made before the test";
  auto storage = CoreDataStorage::init();
  ASSERT_TRUE(storage);
  const fs::path folder = storage->persistentStoreDirectory();
  EXPECT_EQ(folder, kit::Sandbox::caches() / GetParam().folder);
  // The folder is there even though no store has been opened in this test.
  EXPECT_TRUE(fs::is_directory(folder));
}

// The cases walk down the fallback: display name, then bundle name, then "LO". In the last one
// "../x" is not a single path component and would lead out of the caches folder, so it is passed
// over and "KTLO" is used. The lambda names the cases, and googletest wants those names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    InfoLists, StoreFolder,
    ::testing::Values(FolderCase{"DisplayName", Value::dictionary({{"CFBundleDisplayName", "小LO"}, {"CFBundleName", "KTLO"}}), "小LO"},
                      FolderCase{"BundleName", Value::dictionary({{"CFBundleName", "KTLO"}}), "KTLO"},
                      FolderCase{"Neither", Value::dictionary({}), "LO"},
                      FolderCase{"DisplayNameNotOneComponent",
                                 Value::dictionary({{"CFBundleDisplayName", "../x"}, {"CFBundleName", "KTLO"}}), "KTLO"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// ---- model versions ------------------------------------------------------------------

TEST(CoreDataStorage, AStoreWrittenUnderThePreviousModelVersionOpensWithItsRows) {
  // Version 0 of the model lacked the corner mark and the native-head flag.
  std::vector<kit::EntityDescription::Attribute> attributes;
  // Thirteen attributes, against fifteen in the current model. The two left out are what the
  // migration has to add, and the old rows have no value for them.
  for (const char* name : {"appID", "photoKey", "iconHdurl", "appName", "appSubName", "memo", "appType", "appAddress",
                           "appDUrl", "isInnerOnly", "appOrder", "isInstall", "isAppDetail"})
    attributes.push_back({name, kit::EntityDescription::AttributeType::String});
  // Must run before the storage is created, and under the very file name the storage will choose,
  // or a fresh store would be opened and nothing migrated.
  writeStoreWithModel(kit::ManagedObjectModel::make({kit::EntityDescription(kEntity, attributes)}),
                      storeFolder() / "KTLOAppLogic.sqlite", {"11", "12"});

  auto storage = KTLOAppLogicCoreDataStorage::shareStorage();
  ASSERT_TRUE(storage);
  std::vector<KTLOFunctionData> read;
  storage->selectAllFunctionDataInDataArray(read);
  // An ASSERT, because the next lines index into the list. The comparison covers the order of the
  // rows as well as their number.
  ASSERT_EQ(appIDsOf(read), (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(read[0].appName, Value("名称11"));
  // An old row has nil in an attribute it was written without, not an empty string.
  EXPECT_TRUE(read[0].cormarkUrl.isNil());

  // The migrated store takes the new attributes.
  KTLOFunctionData item;
  item.appID = "13";
  item.cormarkUrl = "http://127.0.0.1/c.png";
  storage->insertFunctionsData(item);
  KTLOFunctionData found;
  storage->selectFunctionDataWithAppID_data("13", found);
  EXPECT_EQ(found.cormarkUrl, Value("http://127.0.0.1/c.png"));
}

TEST(CoreDataStorage, TheInformationListsDBVersionPicksTheModelFileAndOlderStoresMigrate) {
  // The version is appended to the model's name, so "2" selects KTLOAppLogic2.mom even though the
  // shipped KTLOAppLogic1.mom lies in the same folder.
  TestResources resources(Value::dictionary({{"CFBundleDisplayName", "小LO"}, {"DBVersion", "2"}}));
  resources.addShippedModel();
  // Version 2: the shipped entity with one attribute more.
  Value model = Value::fromJSON(fileText(TestResources::shippedModelPath()));
  // The arrays taken out here are changed and then put back from the inside out: attributes into
  // the entity, entities into the model. Leaving out either step would write a model without
  // "badge".
  kit::Array entities = model["entities"].asArray();
  ASSERT_EQ(entities.size(), 1u);
  kit::Array attributes = entities[0]["attributes"].asArray();
  attributes.push_back(Value::dictionary({{"name", "badge"}, {"type", "string"}}));
  entities[0].set("attributes", Value(attributes));
  model.set("entities", Value(entities));
  resources.addModel("KTLOAppLogic2.mom", model.toJSON());
  ASSERT_TRUE(resources.use()) << "the main bundle was made before the test";

  // The store is written with version 1 before the storage exists, so opening it with version 2
  // has a real migration to do.
  writeStoreWithModel(kit::ManagedObjectModel::fromFile(TestResources::shippedModelPath()),
                      storeFolder() / "KTLOAppLogic.sqlite", {"21"});

  auto storage = KTLOAppLogicCoreDataStorage::shareStorage();
  ASSERT_TRUE(storage);
  auto loaded = storage->managedObjectModel();
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(loaded->entity(kEntity));
  EXPECT_TRUE(loaded->entity(kEntity)->attribute("badge"));
  std::vector<KTLOFunctionData> read;
  storage->selectAllFunctionDataInDataArray(read);
  EXPECT_EQ(appIDsOf(read), std::vector<std::string>{"21"});

  kit::Database db;
  ASSERT_TRUE(db.open(storeFolder() / "KTLOAppLogic.sqlite", kit::Database::OpenMode::ReadOnly).ok());
  kit::Statement columns = db.prepare("SELECT name FROM pragma_table_info('KTLO_FunctionData') WHERE name = 'badge'");
  ASSERT_TRUE(columns.isValid());
  EXPECT_TRUE(columns.step());
}

TEST(CoreDataStorage, ADBVersionWithNoModelFileLeavesTheStoreEmptyAndTheFileAlone) {
  // Version 1 is present but is not taken instead of the missing version 9. Without a model no
  // store is opened, so an insert is lost, a read adds nothing and no file appears.
  TestResources resources(Value::dictionary({{"CFBundleDisplayName", "小LO"}, {"DBVersion", "9"}}));
  resources.addShippedModel();
  ASSERT_TRUE(resources.use());
  // In place before the storage is made, so the warning about the model cannot slip past. The
  // check at the end expects the first captured line to name the model that was looked for.
  LogCapture log("data.storage");
  auto storage = KTLOAppLogicCoreDataStorage::shareStorage();
  ASSERT_TRUE(storage);
  EXPECT_FALSE(storage->managedObjectModel());
  KTLOFunctionData item;
  item.appID = "1";
  storage->insertFunctionsData(item);
  std::vector<KTLOFunctionData> read;
  storage->selectAllFunctionDataInDataArray(read);
  EXPECT_TRUE(read.empty());
  EXPECT_FALSE(fs::exists(storeFolder() / "KTLOAppLogic.sqlite"));
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().front().find("KTLOAppLogic9"), std::string::npos);
}

// ---- hooks and faults ------------------------------------------------------------------

TEST(CoreDataStorage, HooksRunInTheirOrderWhenTheStoreIsMade) {
  auto storage = HookRecordingStorage::create("hooks.sqlite");
  ASSERT_TRUE(storage);
  // Asking for the context requires the store to be there, and executeBlock() waits for the block,
  // so both hooks have run when the events are read on the next line.
  storage->executeBlock([&] { ASSERT_NE(storage->managedObjectContext(), nullptr); });
  EXPECT_EQ(storage->events, (std::vector<std::string>{"willCreate hooks.sqlite", "didCreateContext"}));
  EXPECT_TRUE(fs::exists(storeFolder() / "hooks.sqlite"));
}

// Left in place, a damaged file failed every later start and the function
// list never had a store again: it is set aside, kept as it was, and the
// store starts anew under its name.
TEST(CoreDataStorage, ACorruptStoreFileIsSetAsideAndANewStoreBegins) {
  // An output stream does not create folders, so the folder is made first. The damaged file must
  // be in place before the storage gets to open it.
  fs::create_directories(storeFolder());
  const std::string garbage = "this is not a database, but it is someone's file\n";
  std::ofstream(storeFolder() / "corrupt.sqlite", std::ios::binary) << garbage;
  LogCapture log("data.storage");

  auto storage = HookRecordingStorage::create("corrupt.sqlite");
  ASSERT_TRUE(storage);
  storage->executeBlock([&] {
    insertRows(storage->managedObjectContext(), 1);
    // Saving by hand inside the block gives a result to check, where the save that follows a block
    // reports its outcome just through the hook and the log.
    EXPECT_TRUE(storage->save());
  });
  // The list holds no "didNotAdd": a damaged file that could be set aside does not count as a
  // failure to add the store.
  EXPECT_EQ(storage->events, (std::vector<std::string>{"willCreate corrupt.sqlite", "didCreateContext"}));
  // The old content moves to a name with "-1" at its end and must match byte for byte.
  EXPECT_EQ(fileText(storeFolder() / "corrupt.sqlite.corrupt-1"), garbage);
  kit::Database reader;
  ASSERT_TRUE(reader.open(storeFolder() / "corrupt.sqlite").ok());
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().front().find("corrupt.sqlite.corrupt-1"), std::string::npos) << log.lines().front();
}

// Under a disk that fills up and a crash that drops what was not synced:
// saved rows survive, a refused save leaves nothing half-written.
TEST(CoreDataStorage, SavedRowsSurviveACrashAndARefusedSaveLeavesNoTrace) {
  // Declared before the storage, so it is in place when the file is opened and is destroyed after
  // the storage is gone.
  kit::testing::FaultySqliteVfs vfs;
  fs::create_directories(storeFolder());
  {
    auto storage = HookRecordingStorage::create("faults.sqlite");
    ASSERT_TRUE(storage);
    storage->executeBlock([&] {
      insertRows(storage->managedObjectContext(), 3);
      EXPECT_TRUE(storage->save());
    });
    // Set between two blocks: the first three rows are already saved, and the next save is the one
    // that meets the full disk.
    vfs.setDiskFull(true);
    storage->executeBlock([&] {
      insertRows(storage->managedObjectContext(), 2, "later");
      EXPECT_FALSE(storage->save());
    });
  }
  // Comes after the inner scope has released the storage. What was written but not synced is
  // dropped, so the count of 3 shows that the first save had reached the disk and that neither
  // "later" row did.
  vfs.crash();
  EXPECT_EQ(storedRows(storeFolder() / "faults.sqlite"), 3);
}

TEST(CoreDataStorage, AFailedSaveRollsBackAndIsReportedWhileSavedRowsStay) {
  auto storage = HookRecordingStorage::create("faulty.sqlite");
  ASSERT_TRUE(storage);
  const fs::path file = storeFolder() / "faulty.sqlite";
  storage->executeBlock([&] {
    insertRows(storage->managedObjectContext(), 2, "kept");
    EXPECT_TRUE(storage->save());
  });
  ASSERT_EQ(storedRows(file), 2);

  // Another program makes every new row fail.
  {
    // The inner scope closes this second connection before the storage writes again.
    kit::Database db;
    ASSERT_TRUE(db.open(file).ok());
    // The trigger aborts inserts and nothing else, so the store still opens and reads as usual
    // while the save fails.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON \"KTLO_FunctionData\" "
                        "BEGIN SELECT RAISE(ABORT, 'disk refused the row'); END")
                    .ok());
  }
  LogCapture log("data.storage");
  // Both flags start at the opposite of what is expected, so a block that did not run, or ran
  // without setting them, fails the test.
  bool saved = true;
  bool changesLeft = true;
  storage->executeBlock([&] {
    insertRows(storage->managedObjectContext(), 3, "lost");
    saved = storage->save();
    // Read in the same block, straight after the failed save: the rejected rows have already been
    // rolled back, so they cannot make the next save fail too.
    changesLeft = storage->managedObjectContext()->hasChanges();
  });
  EXPECT_FALSE(saved);
  EXPECT_FALSE(changesLeft);
  EXPECT_EQ(storage->events.back(), named("didNotSave", kit::StoreError::Code::SaveFailed));
  EXPECT_EQ(storedRows(file), 2);
  const auto lines = log.lines();
  // One failed save gives one line, and its number matches the three "lost" rows.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("save failed, dropping 3 inserted"), std::string::npos) << lines[0];
}

// ---- batched saving and the queue ----------------------------------------------------------

TEST(CoreDataStorage, SavesWhenThe500thChangeIsMadeWhileOtherBlocksArePending) {
  auto storage = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("batch.sqlite");
  ASSERT_TRUE(storage);
  const fs::path file = storeFolder() / "batch.sqlite";
  std::promise<void> gate;
  // A shared_future can be copied into the block, which a plain future cannot.
  std::shared_future<void> open = gate.get_future().share();
  // The blocks below write these through references, so the test must not return before they have
  // run; the wait after the gate opens sees to that.
  std::size_t unsavedAfter499 = 0, unsavedAfter500 = 0;
  long long storedAfter499 = -1, storedAfter500 = -1;

  // Everything waits behind the first block until all of it is queued.
  storage->scheduleBlock([open] { open.wait(); });
  // 499 is one short of the threshold of 500, and more blocks are pending, so no save follows.
  storage->scheduleBlock([&] { insertRows(storage->managedObjectContext(), 499, "a"); });
  storage->scheduleBlock([&] {
    unsavedAfter499 = storage->numberOfUnsavedChanges();
    // Looking from a later block on the same queue is what makes the moment exact: the save check
    // of the block before is over. The 0 expected here, rather than -1, means that the table is
    // already in the file.
    storedAfter499 = storedRows(file);
  });
  // This change brings the count to 500 and triggers the save although two blocks are still
  // pending. The next block then finds 0 unsaved changes and 500 stored rows.
  storage->scheduleBlock([&] { insertRows(storage->managedObjectContext(), 1, "b"); });
  storage->scheduleBlock([&] {
    unsavedAfter500 = storage->numberOfUnsavedChanges();
    storedAfter500 = storedRows(file);
  });
  // A single change, far below the threshold. It is saved because no block is left behind it.
  storage->scheduleBlock([&] { insertRows(storage->managedObjectContext(), 1, "c"); });
  // Opened after everything is queued. If the blocks ran as they came in, the queue could be empty
  // after the 499 inserts and save them early.
  gate.set_value();
  // Waits on the queue without being pending work, so it follows the save
  // check of the last block.
  storage->saveThreshold();

  EXPECT_EQ(unsavedAfter499, 499u);
  EXPECT_EQ(storedAfter499, 0);
  EXPECT_EQ(unsavedAfter500, 0u);
  EXPECT_EQ(storedAfter500, 500);
  // The last pending block's change was saved right after it.
  EXPECT_EQ(storedRows(file), 501);
}

TEST(CoreDataStorage, ALowerThresholdSavesSooner) {
  auto storage = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("low.sqlite");
  ASSERT_TRUE(storage);
  storage->setSaveThreshold(2);
  EXPECT_EQ(storage->saveThreshold(), 2u);
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  long long storedAfterTwo = -1;
  storage->scheduleBlock([open] { open.wait(); });
  storage->scheduleBlock([&] { insertRows(storage->managedObjectContext(), 2); });
  // While this block waits, the inserting block is not the last one, so the 2 rows it finds were
  // saved because the threshold of 2 was reached.
  storage->scheduleBlock([&] { storedAfterTwo = storedRows(storeFolder() / "low.sqlite"); });
  gate.set_value();
  // The value is not needed; the call returns after the blocks are done, so storedAfterTwo can be
  // read.
  storage->saveThreshold();
  EXPECT_EQ(storedAfterTwo, 2);
}

TEST(CoreDataStorage, ExecuteBlockReturnsAfterItsBlockAndTheSaveFollows) {
  auto storage = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("exec.sqlite");
  ASSERT_TRUE(storage);
  bool ran = false;
  storage->executeBlock([&] {
    insertRows(storage->managedObjectContext(), 3);
    ran = true;
  });
  EXPECT_TRUE(ran);
  // executeBlock() returns when its block has run, which may be before the save. This call queues
  // up behind that save, so the file can be checked.
  storage->saveThreshold();
  EXPECT_EQ(storedRows(storeFolder() / "exec.sqlite"), 3);
}

TEST(CoreDataStorage, ExecuteBlockFromTheStoragesOwnQueueRunsAtOnceInsteadOfWaitingForItself) {
  auto storage = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("nested.sqlite");
  ASSERT_TRUE(storage);
  // Filled on the queue alone; the test thread looks at it after the select has waited for the
  // outer block.
  std::vector<std::string> order;
  storage->scheduleBlock([&] {
    order.push_back("outer");
    // Waiting here for a queue that is busy with this very block would hang forever, so the inner
    // block runs in place, between the two "outer" entries.
    storage->executeBlock([&] {
      order.push_back("inner");
      insertRows(storage->managedObjectContext(), 1);
    });
    order.push_back("outer again");
  });
  std::vector<KTLOFunctionData> read;
  storage->selectAllFunctionDataInDataArray(read);  // waits behind the outer block
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer again"}));
  EXPECT_EQ(read.size(), 1u);
  storage->saveThreshold();
  EXPECT_EQ(storedRows(storeFolder() / "nested.sqlite"), 1);
}

TEST(CoreDataStorage, QueuedBlocksKeepTheStorageAliveUntilTheyHaveRun) {
  auto storage = KTLOAppLogicCoreDataStorage::initWithDatabaseFilename("alive.sqlite");
  ASSERT_TRUE(storage);
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  // Watches the storage without keeping it alive, so the test can tell who still holds it.
  std::weak_ptr<KTLOAppLogicCoreDataStorage> weak = storage;
  storage->scheduleBlock([open] { open.wait(); });
  KTLOFunctionData item;
  item.appID = "late";
  storage->insertFunctionsData(item);
  // Drops the test's own reference while the insert is still held up behind the gate. From here on
  // it is the queued work that keeps the storage alive.
  storage.reset();
  EXPECT_FALSE(weak.expired());
  gate.set_value();
  // The last block lets go of the storage on its own queue; its name frees
  // once that has happened, and the late insert is in the file.
  ASSERT_TRUE(kit::testing::AppHarness::shared().pumpUntil([] {
    // Registering works once the storage has given the name up. The successful try takes the name
    // itself, so it is returned at once for later use.
    if (!CoreDataStorage::registerDatabaseFileName("alive.sqlite")) return false;
    CoreDataStorage::unregisterDatabaseFileName("alive.sqlite");
    return true;
  }));
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(storedRows(storeFolder() / "alive.sqlite"), 1);
}
