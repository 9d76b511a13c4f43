/*
 * Keeps a data store behind one serial queue: the model, the coordinator and the context are each
 * made on first use, the later ones asking for the earlier. setUp comes first, since it claims the
 * store's file name and creates the queue that the other methods rely on. Work enters through
 * executeBlock, which waits, or scheduleBlock, which does not; both count pending requests, and
 * the end of each request decides through maybeSave whether to write. When the model or the store
 * cannot be had, the failure is logged and the storage carries on without it.
 */
#include "core/CoreDataStorage.h"

#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

#include "data/Database.h"
#include "data/ManagedObjectContext.h"
#include "data/ManagedObjectModel.h"
#include "data/PersistentStoreCoordinator.h"
#include "foundation/Bundle.h"
#include "foundation/Dispatch.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Sandbox.h"
#include "foundation/TextForms.h"

namespace {

constexpr const char* kLogCategory = "data.storage";
constexpr std::string_view kClassSuffix = "CoreDataStorage";
// The function-list store keeps its model versions in one model bundle.
constexpr const char* kVersionedStorageClass = "KTLOAppLogicCoreDataStorage";
constexpr const char* kVersionedModelFolder = "KTLOAppLogic.momd";

// The store file names in use in this process, shared by all storages; names is touched only with
// the mutex held.
struct FileNameRegistry {
  std::mutex mutex;
  std::set<std::string> names;
};

FileNameRegistry& fileNames() {
  // Never destroyed, so a storage that goes away during process exit can still give its name back.
  static FileNameRegistry* registry = new FileNameRegistry();  // lives for the process
  return *registry;
}

// One path component taken from the information list, if it is one.
bool isPlainComponent(const kit::Value& value) {
  if (!value.isString()) return false;
  const std::string& text = value.asString();
  // The text becomes a single folder name under the caches, so "..", "a/b" and an empty text are
  // refused: they would lead to another folder or add levels. A NUL would cut the path short in
  // system calls.
  return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos &&
         text.find('\0') == std::string::npos;
}

// "DBVersion" of the information list as text ("" when absent).
std::string modelVersion() {
  const kit::Value& version = kit::Bundle::mainBundle().objectForInfoDictionaryKey("DBVersion");
  if (version.isString()) return version.asString();
  if (version.isNumber()) return kit::describe(version);
  return {};
}

// A resource probed quietly, so a fallback that is not shipped is not
// reported as missing.
std::optional<std::string> quietResource(const std::string& name, const char* type, std::string_view folder) {
  kit::Bundle& bundle = kit::Bundle::mainBundle();
  if (!bundle.resourceExists(name, type, folder)) return std::nullopt;
  return bundle.pathForResource_ofType_inDirectory(name, type, folder);
}

}  // namespace

CoreDataStorage::CoreDataStorage(ConstructionKey) {}

CoreDataStorage::~CoreDataStorage() {
  kit::NotificationCenter::defaultCenter().removeObserver(this);
  // Close the file before its name can be taken again.
  managedObjectContext_.reset();
  persistentStoreCoordinator_.reset();
  // Only a storage that claimed the name gives it back. One whose setUp was refused must leave the
  // name to the storage that holds it.
  if (registeredName_) unregisterDatabaseFileName(*databaseFileName_);
  if (storageQueue_ && storageQueue_->isCurrent()) {
    // The last block holding the storage is ending on the queue's own
    // thread, which cannot wait for itself to stop: let another thread
    // release the queue.
    kit::DispatchQueue::global().async([queue = std::move(storageQueue_)] {});
  }
}

// ---- file names -----------------------------------------------------------------

bool CoreDataStorage::registerDatabaseFileName(const std::string& name) {
  FileNameRegistry& registry = fileNames();
  std::lock_guard lock(registry.mutex);
  // insert reports false when the name is already there, so the test and the claim are one step
  // under the lock and two storages cannot both get the name.
  return registry.names.insert(name).second;
}

void CoreDataStorage::unregisterDatabaseFileName(const std::string& name) {
  FileNameRegistry& registry = fileNames();
  std::lock_guard lock(registry.mutex);
  registry.names.erase(name);
}

// ---- creation -------------------------------------------------------------------

bool CoreDataStorage::setUp(const std::optional<std::string>& name, bool inMemory) {
  // An in-memory storage claims no name and leaves databaseFileName_ empty, which is how
  // makeCoordinator later tells the two kinds apart.
  if (!inMemory) {
    std::string file = name ? *name : defaultDatabaseFileName();
    if (!registerDatabaseFileName(file)) {
      kit::Log::warning(kLogCategory, "store file " + file + " is already in use");
      // Returns before commonInit, so there is no queue yet and a storage refused here must not be
      // given work.
      return false;
    }
    databaseFileName_ = std::move(file);
    registeredName_ = true;
  }
  commonInit();
  return true;
}

void CoreDataStorage::commonInit() {
  saveThreshold_ = kDefaultSaveThreshold;
  storageQueue_ = kit::DispatchQueue::serial(className());
}

std::shared_ptr<CoreDataStorage> CoreDataStorage::self() {
  // Needs a shared_ptr that already owns the object, so it cannot be used in the constructor or
  // the destructor.
  return std::static_pointer_cast<CoreDataStorage>(shared_from_this());
}

// ---- hooks ----------------------------------------------------------------------

std::string CoreDataStorage::managedObjectModelName() const {
  std::string name = className();
  // "KTLOAppLogicCoreDataStorage" has 27 characters and the suffix 15, which leaves the 12 of
  // "KTLOAppLogic". The strict size test keeps a class named just "CoreDataStorage" from ending up
  // with an empty name.
  if (name.size() > kClassSuffix.size() && name.ends_with(kClassSuffix)) name.resize(name.size() - kClassSuffix.size());
  return name;
}

// The model version is not part of this name, so a new version opens the existing file and relies
// on the migration options set below.
std::string CoreDataStorage::defaultDatabaseFileName() const { return managedObjectModelName() + ".sqlite"; }

bool CoreDataStorage::addPersistentStoreWithPath_error(const std::optional<Path>& path,
                                                       std::optional<kit::StoreError>* error) {
  std::optional<kit::StoreError> failure;
  if (path) {
    kit::PersistentStoreCoordinator::Options options;
    options.migratePersistentStoresAutomatically = true;
    options.inferMappingModelAutomatically = true;
    failure = persistentStoreCoordinator_->addSQLiteStore(*path, options);
  } else {
    failure = persistentStoreCoordinator_->addInMemoryStore();
  }
  // Also written on success, when it clears an error left in the caller's variable by an earlier
  // attempt.
  if (error) *error = failure;
  return !failure;
}

// ---- state ----------------------------------------------------------------------

void CoreDataStorage::onQueueAndWait(const std::function<void()>& task) const {
  // A sync on a serial queue from its own thread would deadlock, so nested calls run directly.
  // Getters may therefore call each other on the queue, as makeCoordinator does with
  // managedObjectModel.
  if (storageQueue_->isCurrent()) task();
  else storageQueue_->sync(task);
}

bool CoreDataStorage::configureWithParent_queue(const kit::Object*, const kit::DispatchQueue& queue) const {
  // Refuses the storage's own queue, compared by address; the parent plays no part.
  return &queue != storageQueue_.get();
}

std::uint32_t CoreDataStorage::saveThreshold() const {
  std::uint32_t threshold = 0;
  onQueueAndWait([&] { threshold = saveThreshold_; });
  return threshold;
}

void CoreDataStorage::setSaveThreshold(std::uint32_t threshold) {
  if (storageQueue_->isCurrent()) {
    saveThreshold_ = threshold;
    return;
  }
  // Does not wait, yet a saveThreshold() called next from the same thread returns the new value,
  // because its sync queues up behind this block.
  storageQueue_->async([strong = self(), threshold] { strong->saveThreshold_ = threshold; });
}

CoreDataStorage::Path CoreDataStorage::persistentStoreDirectory() const {
  std::error_code ec;
  Path base = kit::Sandbox::caches();
  // An empty caches path falls back to the temporary folder. The folder's name is the first usable
  // one of the two bundle keys, else "LO".
  if (base.empty()) base = std::filesystem::temp_directory_path(ec);
  std::string component = "LO";
  kit::Bundle& bundle = kit::Bundle::mainBundle();
  for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
    const kit::Value& value = bundle.objectForInfoDictionaryKey(key);
    if (isPlainComponent(value)) {
      component = value.asString();
      break;
    }
  }
  Path directory = base / component;
  std::string error;
  // A failure is only logged and the path returned all the same; opening the store then reports
  // the error.
  if (!kit::FileSystem::shared().makeFolders(directory, &error)) kit::Log::error(kLogCategory, error);
  return directory;
}

std::shared_ptr<const kit::ManagedObjectModel> CoreDataStorage::managedObjectModel() {
  std::shared_ptr<const kit::ManagedObjectModel> model;
  onQueueAndWait([&] {
    if (!modelLoaded_) loadModel();
    model = managedObjectModel_;
  });
  return model;
}

void CoreDataStorage::loadModel() {
  // Set before the attempt, so a missing or unreadable model is looked for once and later calls
  // get null without another search.
  modelLoaded_ = true;
  std::string name = managedObjectModelName();
  const bool versioned = className() == kVersionedStorageClass;
  const std::string_view folder = versioned ? kVersionedModelFolder : "";
  // With a DBVersion of "3" the name becomes "KTLOAppLogic3", looked up inside the versioned
  // folder, first as "mom" and then as "momd".
  if (versioned) name += modelVersion();
  std::optional<std::string> path = quietResource(name, "mom", folder);
  if (!path) path = quietResource(name, "momd", folder);
  if (!path) {
    kit::Log::warning(kLogCategory, "no data model " + name + " among the resources");
    return;
  }
  std::string error;
  managedObjectModel_ = kit::ManagedObjectModel::fromFile(*path, &error);
  if (!managedObjectModel_) kit::Log::error(kLogCategory, "data model " + name + " unreadable: " + error);
}

std::shared_ptr<kit::PersistentStoreCoordinator> CoreDataStorage::persistentStoreCoordinator() {
  std::shared_ptr<kit::PersistentStoreCoordinator> coordinator;
  onQueueAndWait([&] {
    if (!coordinatorMade_) makeCoordinator();
    coordinator = persistentStoreCoordinator_;
  });
  return coordinator;
}

void CoreDataStorage::makeCoordinator() {
  coordinatorMade_ = true;
  auto model = managedObjectModel();
  // Without a model there is no coordinator and so no context; save then answers true and
  // maybeSave does nothing.
  if (!model) return;
  persistentStoreCoordinator_ = std::make_shared<kit::PersistentStoreCoordinator>(std::move(model));
  std::optional<Path> path;
  if (databaseFileName_) path = persistentStoreDirectory() / *databaseFileName_;
  willCreatePersistentStoreWithPath(path);
  std::optional<kit::StoreError> error;
  if (addPersistentStoreWithPath_error(path, &error)) return;
  // Only a corrupt file is moved away. Other failures, such as one of migration, leave it where it
  // is, because its data may still be readable.
  if (path && error && kit::DatabaseStatus(error->sqliteCode, error->message).isCorrupt()) {
    // A damaged file would fail the same way on every start: kept aside,
    // and the store starts anew under its name.
    std::string why;
    if (auto aside = kit::Database::setAsideDamagedFile(*path, &why)) {
      kit::Log::error(kLogCategory, "damaged store " + path->filename().string() + " (" + error->description() +
                                        ") set aside as " + aside->filename().string() + "; starting a new one");
      // This second attempt overwrites error, so the reason logged below is that of the latest
      // try.
      if (addPersistentStoreWithPath_error(path, &error)) return;
    } else {
      kit::Log::error(kLogCategory, "damaged store " + path->filename().string() + " could not be set aside: " + why);
    }
  }
  const kit::StoreError reason =
      error.value_or(kit::StoreError::make(kit::StoreError::Code::CannotOpenStore, "store not added"));
  // The storage runs without a store.
  kit::Log::error(kLogCategory,
                  "cannot add the store " + (path ? path->string() : std::string("in memory")) + ": " + reason.description());
  didNotAddPersistentStoreWithPath_error(path, reason);
}

kit::ManagedObjectContext* CoreDataStorage::managedObjectContext() {
  // Unlike the model and coordinator getters this does not switch to the storage queue, and the
  // member has no lock, so call it from a block running on that queue.
  if (managedObjectContext_) return managedObjectContext_.get();
  auto coordinator = persistentStoreCoordinator();
  if (!coordinator) return nullptr;
  managedObjectContext_ = std::make_unique<kit::ManagedObjectContext>(std::move(coordinator));
  // Called after the member is set, so the hook can ask for managedObjectContext() without
  // creating a second one.
  didCreateManagedObjectContext();
  return managedObjectContext_.get();
}

// ---- saving ---------------------------------------------------------------------

std::size_t CoreDataStorage::numberOfUnsavedChanges() {
  kit::ManagedObjectContext* context = managedObjectContext();
  if (!context) return 0;
  return context->updatedObjectsCount() + context->insertedObjectsCount() + context->deletedObjectsCount();
}

bool CoreDataStorage::save() {
  kit::ManagedObjectContext* context = managedObjectContext();
  if (!context) return true;  // nothing to save
  std::optional<kit::StoreError> error = context->save();
  if (!error) return true;
  // The counts are read before the rollback, which discards the changes they describe.
  kit::Log::error(kLogCategory, kit::format("%@: save failed, dropping %zu inserted, %zu updated and %zu deleted "
                                            "objects: %@",
                                            {kit::Value(className()), kit::Value(context->insertedObjectsCount()),
                                             kit::Value(context->updatedObjectsCount()),
                                             kit::Value(context->deletedObjectsCount()),
                                             kit::Value(error->description())}));
  // Without this the rejected changes would stay in the context and be tried again by the next
  // save.
  context->rollback();
  didNotSaveWithError(*error);
  return false;
}

void CoreDataStorage::maybeSave(std::int32_t currentPendingRequests) {
  kit::ManagedObjectContext* context = managedObjectContext();
  if (!context || !context->hasChanges()) return;
  // While other requests wait, small changes are held back to be saved together. With a threshold
  // of 500, 20 changes and 2 requests pending nothing is written; at 500 changes, or with no
  // request pending, it saves.
  if (currentPendingRequests != 0 && numberOfUnsavedChanges() < saveThreshold_) return;
  save();
}

// ---- work -----------------------------------------------------------------------

void CoreDataStorage::finishRequest() { maybeSave(pendingRequests_.fetch_sub(1) - 1); }

void CoreDataStorage::executeBlock(const Block& block) {
  // Counted before the block is queued, so a request finishing in the meantime sees that more work
  // is coming and can leave the save to it.
  pendingRequests_.fetch_add(1);
  auto strong = self();
  // On the storage queue itself the block runs at once: waiting for the
  // queue from its own thread would never end.
  onQueueAndWait([&] {
    block();
    // Queued separately so the caller does not wait for a save. For a call nested in another
    // block, it also puts the save decision after the outer block has ended.
    storageQueue_->async([strong] { strong->finishRequest(); });
  });
}

void CoreDataStorage::scheduleBlock(Block block) {
  pendingRequests_.fetch_add(1);
  // The captured pointer keeps the storage alive until the block has run. It may be the last one,
  // in which case the destructor runs on the queue's own thread.
  storageQueue_->async([strong = self(), block = std::move(block)] {
    block();
    strong->finishRequest();
  });
}
