#pragma once
// Connects a model to the one store its contexts read and write: an SQLite
// file, or a database in memory that lives as long as the coordinator.
// Each entity is a table named like it, with the primary key "Z_PK" (in
// insertion order, never reused) and one column per attribute named like
// it; the file is marked as an entity store in its header.
//
// Adding a file that an earlier model version made needs both migration
// options: the store is then brought to the model in place (lightweight
// migration): new entities become tables, new attributes columns (no value
// in old rows), removed ones are dropped; rows are kept. A change of an
// attribute's type is not lightweight and fails. Without the options, or
// when the file is damaged, is not a database, or is another program's
// database, the add fails with the reason and leaves the file as it was.
//
// Add the store before contexts use the coordinator, from one thread.
// Contexts on other threads may then share it: its connection serialises
// their statements.
#include <filesystem>
#include <memory>
#include <optional>

#include "data/Database.h"
#include "data/ManagedObjectModel.h"
#include "data/StoreError.h"

namespace kit {

class PersistentStoreCoordinator {
 public:
  using Path = std::filesystem::path;
  struct Options {
    bool migratePersistentStoresAutomatically = false;
    bool inferMappingModelAutomatically = false;
  };

  explicit PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model);
  PersistentStoreCoordinator(const PersistentStoreCoordinator&) = delete;
  PersistentStoreCoordinator& operator=(const PersistentStoreCoordinator&) = delete;

  const std::shared_ptr<const ManagedObjectModel>& managedObjectModel() const { return model_; }

  // Nullopt on success. The file's folder must exist.
  std::optional<StoreError> addSQLiteStore(const Path& path, const Options& options);
  std::optional<StoreError> addSQLiteStore(const Path& path) { return addSQLiteStore(path, Options()); }
  std::optional<StoreError> addInMemoryStore();

  bool hasStore() const { return hasStore_; }
  // Empty for the in-memory store or when there is none.
  Path storePath() const { return database_.path(); }

 private:
  friend class ManagedObjectContext;
  Database& database() { return database_; }
  std::optional<StoreError> bringSchemaToModel(const Options& options);

  std::shared_ptr<const ManagedObjectModel> model_;
  Database database_;
  bool hasStore_ = false;
};

}  // namespace kit
