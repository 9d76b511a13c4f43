#pragma once
// The base of the app's entity stores: one store file (or an in-memory
// store), one serial work queue named after the concrete class, and the
// model, coordinator and context on it, made lazily on first use.
//
// Work is handed to the queue as blocks (executeBlock waits, scheduleBlock
// does not). The context is saved after the last of a run of queued blocks,
// or earlier once saveThreshold (500) changes are unsaved. A save that fails
// rolls the context back; the loss is logged and reported through
// didNotSaveWithError, never dropped silently.
//
// Creation goes through the static init operations (a subclass offers its
// own, passing itself as the template argument); they answer null when the
// file name is already used by a live storage. Blocks keep the storage alive
// until they have run.
//
// Threads: the model, coordinator, context and every block run on the
// storage queue. The accessors below that say so hop onto the queue when
// called from elsewhere; managedObjectContext() and the save operations are
// for code already on it (inside a block). executeBlock may be called from
// any thread, the storage queue included (the block then runs at once).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/StoreError.h"
#include "foundation/Object.h"

namespace kit {
class DispatchQueue;
class ManagedObjectContext;
class ManagedObjectModel;
class PersistentStoreCoordinator;
}  // namespace kit

class CoreDataStorage : public kit::Object {
 protected:
  // Only the init operations make storages; subclasses take the key in
  // their constructor and hand it on.
  class ConstructionKey {
    friend class CoreDataStorage;
    ConstructionKey() = default;
  };

 public:
  using Block = std::function<void()>;
  using Path = std::filesystem::path;
  static constexpr std::uint32_t kDefaultSaveThreshold = 500;

  explicit CoreDataStorage(ConstructionKey);
  ~CoreDataStorage() override;
  CoreDataStorage(const CoreDataStorage&) = delete;
  CoreDataStorage& operator=(const CoreDataStorage&) = delete;

  // ---- the process-wide set of store file names in use
  // True (and the name is taken) when no live storage uses it.
  static bool registerDatabaseFileName(const std::string& name);
  static void unregisterDatabaseFileName(const std::string& name);

  // ---- creation
  static std::shared_ptr<CoreDataStorage> init() { return initWithDatabaseFilename(std::nullopt); }
  // Nil name: defaultDatabaseFileName(). Null when the name is in use.
  static std::shared_ptr<CoreDataStorage> initWithDatabaseFilename(const std::optional<std::string>& name) {
    return make<CoreDataStorage>(name, false);
  }
  static std::shared_ptr<CoreDataStorage> initWithInMemoryStore() { return make<CoreDataStorage>(std::nullopt, true); }

  // ---- hooks for subclasses, in the order they are consulted
  // The class name less a trailing "CoreDataStorage" (when longer than it).
  virtual std::string managedObjectModelName() const;
  // "<managedObjectModelName>.sqlite".
  virtual std::string defaultDatabaseFileName() const;
  virtual void willCreatePersistentStoreWithPath(const std::optional<Path>& path) {}
  // An SQLite store at path, migrated in place from an older model version;
  // nil path: an in-memory store.
  virtual bool addPersistentStoreWithPath_error(const std::optional<Path>& path, std::optional<kit::StoreError>* error);
  virtual void didNotAddPersistentStoreWithPath_error(const std::optional<Path>& path, const kit::StoreError& error) {}
  virtual void didCreateManagedObjectContext() {}
  // After a failed save was rolled back (and logged); error says why.
  virtual void didNotSaveWithError(const kit::StoreError& error) {}

  // ---- state
  // True when queue is not the storage's own queue.
  bool configureWithParent_queue(const kit::Object* parent, const kit::DispatchQueue& queue) const;
  // Read on the queue; set asynchronously on it.
  std::uint32_t saveThreshold() const;
  void setSaveThreshold(std::uint32_t threshold);
  // Library/Caches/<display name, else bundle name, else "LO">, created
  // when missing.
  Path persistentStoreDirectory() const;
  // Loaded on the queue once; null when no model file is shipped.
  std::shared_ptr<const kit::ManagedObjectModel> managedObjectModel();
  // Made on the queue once; null without a model. Holds no store when the
  // store could not be added.
  std::shared_ptr<kit::PersistentStoreCoordinator> persistentStoreCoordinator();
  // On the storage queue only. Made on first call; null without a
  // coordinator. Owned by the storage.
  kit::ManagedObjectContext* managedObjectContext();
  const std::optional<std::string>& databaseFileName() const { return databaseFileName_; }

  // ---- saving (on the storage queue)
  // Inserted + updated + deleted objects of the context.
  std::size_t numberOfUnsavedChanges();
  // False when the save failed; the context is then rolled back.
  bool save();
  // Saves when there are changes and either nothing else is pending or the
  // unsaved changes reached saveThreshold.
  void maybeSave(std::int32_t currentPendingRequests);
  void maybeSave() { maybeSave(pendingRequests_.load()); }

  // ---- work
  // Runs the block on the storage queue and returns when it has run; the
  // save check follows later on the queue.
  void executeBlock(const Block& block);
  // Queues the block and returns at once.
  void scheduleBlock(Block block);

 protected:
  template <class Storage>
  static std::shared_ptr<Storage> make(const std::optional<std::string>& name, bool inMemory) {
    auto storage = std::make_shared<Storage>(ConstructionKey());
    if (!static_cast<CoreDataStorage&>(*storage).setUp(name, inMemory)) return nullptr;
    return storage;
  }

 private:
  bool setUp(const std::optional<std::string>& name, bool inMemory);
  void commonInit();
  void loadModel();
  void makeCoordinator();
  std::shared_ptr<CoreDataStorage> self();
  // Runs task on the queue and waits, or at once when already on it.
  void onQueueAndWait(const std::function<void()>& task) const;
  void finishRequest();

  std::atomic<std::int32_t> pendingRequests_{0};
  std::shared_ptr<const kit::ManagedObjectModel> managedObjectModel_;
  std::shared_ptr<kit::PersistentStoreCoordinator> persistentStoreCoordinator_;
  std::unique_ptr<kit::ManagedObjectContext> managedObjectContext_;
  std::optional<std::string> databaseFileName_;
  std::uint32_t saveThreshold_ = kDefaultSaveThreshold;
  std::shared_ptr<kit::DispatchQueue> storageQueue_;
  bool modelLoaded_ = false;       // on the queue
  bool coordinatorMade_ = false;   // on the queue
  bool registeredName_ = false;
};
