#pragma once
// A scratch pad of objects over a coordinator's store: objects are
// inserted, fetched, changed and deleted here, and reach the store only
// when save() writes them all in one transaction. rollback() drops every
// change since the last save.
//
// Fetches see the unsaved changes: inserted objects that match, changed
// objects by their current values, and never deleted ones. The context
// answers one object per stored row (the same shared object each time while
// someone holds it). Without sort descriptors objects come in insertion
// order: stored rows first, then unsaved insertions in the order made.
//
// Ownership: callers share the objects; the context keeps the changed ones
// until they are saved or rolled back. Objects still held when the context
// goes away leave it (see ManagedObject).
//
// Threads: a context and its objects are used by one thread at a time (the
// owner's serial queue); it has no lock of its own.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/FetchRequest.h"
#include "data/ManagedObject.h"
#include "data/PersistentStoreCoordinator.h"
#include "data/StoreError.h"

namespace kit {

class Statement;

class ManagedObjectContext {
 public:
  explicit ManagedObjectContext(std::shared_ptr<PersistentStoreCoordinator> coordinator);
  ~ManagedObjectContext();
  ManagedObjectContext(const ManagedObjectContext&) = delete;
  ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

  const std::shared_ptr<PersistentStoreCoordinator>& persistentStoreCoordinator() const { return coordinator_; }

  // A new object with no values, inserted until the next save or rollback.
  // Null (and the reason in *error) for an entity the model does not have.
  std::shared_ptr<ManagedObject> insertNewObjectForEntityForName(std::string_view entityName,
                                                                 std::optional<StoreError>* error = nullptr);
  // The matching objects; empty with the reason in *error when the entity,
  // a predicate or sort attribute, or a predicate value is not in the model,
  // when there is no store, or when the store cannot be read.
  std::vector<std::shared_ptr<ManagedObject>> executeFetchRequest_error(const FetchRequest& request,
                                                                         std::optional<StoreError>* error = nullptr);
  // An inserted object simply goes; a stored one is deleted at the next
  // save. Objects of other contexts are ignored.
  void deleteObject(const std::shared_ptr<ManagedObject>& object);

  bool hasChanges() const { return !inserted_.empty() || !updated_.empty() || !deleted_.empty(); }
  std::size_t insertedObjectsCount() const { return inserted_.size(); }
  std::size_t updatedObjectsCount() const { return updated_.size(); }
  std::size_t deletedObjectsCount() const { return deleted_.size(); }

  // Writes every change in one transaction; nullopt on success. On failure
  // the store is as before and the changes stay in the context.
  std::optional<StoreError> save();
  void rollback();

 private:
  friend class ManagedObject;
  using Key = std::pair<const EntityDescription*, std::int64_t>;
  struct Condition {
    std::size_t attribute;
    Value value;
  };

  static Key keyOf(const ManagedObject& object) { return {object.entity_, object.primaryKey_}; }
  void objectWasUpdated(ManagedObject& object);
  void forget(const ManagedObject& object);
  void detach(ManagedObject& object);
  bool hasPendingChanges(const EntityDescription* entity) const;
  std::optional<StoreError> resolve(const EntityDescription& entity, const Predicate& predicate,
                                    std::vector<Condition>& conditions) const;
  std::optional<StoreError> fetchStored(const EntityDescription& entity, const std::vector<Condition>& conditions,
                                        std::size_t limit, std::vector<std::shared_ptr<ManagedObject>>& out);
  std::shared_ptr<ManagedObject> objectForRow(const EntityDescription& entity, const Statement& row);
  std::optional<StoreError> writeChanges(std::vector<std::pair<ManagedObject*, std::int64_t>>& newKeys);

  std::shared_ptr<PersistentStoreCoordinator> coordinator_;
  std::shared_ptr<const ManagedObjectModel> model_;
  // An object's last owner may let it go on any thread, and it then leaves
  // this list from there: the list has a lock of its own.
  std::mutex registeredMutex_;
  std::map<Key, std::weak_ptr<ManagedObject>> registered_;
  std::map<std::int64_t, std::shared_ptr<ManagedObject>> inserted_;  // by insertion number
  std::map<Key, std::shared_ptr<ManagedObject>> updated_;
  std::map<Key, std::shared_ptr<ManagedObject>> deleted_;
  std::int64_t insertions_ = 0;  // temporary IDs are the negated insertion numbers
};

}  // namespace kit
