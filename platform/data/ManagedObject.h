#pragma once
// One object of an entity store: an entity's attribute values, as one row
// of its table. Objects are made and fetched by a ManagedObjectContext and
// shared with callers; a fetch that finds an object already in the context
// answers the same object. Changes stay in the context until it saves.
//
// Belongs to its context's thread. It may outlive the context (or be
// dropped from it by a save of its deletion or a rollback of its insertion);
// it then keeps its last values to read and refuses changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/EntityDescription.h"
#include "data/StoreError.h"
#include "foundation/Value.h"

namespace kit {

class ManagedObjectContext;
class ManagedObjectModel;

class ManagedObject : public std::enable_shared_from_this<ManagedObject> {
 public:
  // The object's identity in its store: the row's primary key, or a
  // temporary negative number until its first save.
  struct ObjectID {
    std::string entityName;
    std::int64_t primaryKey = 0;
    bool isTemporaryID() const { return primaryKey < 0; }
    bool operator==(const ObjectID&) const = default;
  };

  ~ManagedObject();
  ManagedObject(const ManagedObject&) = delete;
  ManagedObject& operator=(const ManagedObject&) = delete;

  const std::string& entityName() const { return entity_->name(); }
  const EntityDescription& entity() const { return *entity_; }
  ObjectID objectID() const { return {entity_->name(), primaryKey_}; }
  // Null once the object left its context.
  ManagedObjectContext* managedObjectContext() const { return context_; }

  // Nil when the attribute has no value. An attribute the entity does not
  // have reads nil and is logged as the caller's mistake.
  Value valueForKey(std::string_view key) const;
  // Refused (with the reason) for an attribute the entity does not have, a
  // value of the wrong kind, or an object that is deleted or out of its
  // context. Setting the value it already holds changes nothing.
  std::optional<StoreError> setValue_forKey(const Value& value, std::string_view key);

  bool isInserted() const { return state_ == State::Inserted; }
  bool isUpdated() const { return state_ == State::Updated; }
  bool isDeleted() const { return state_ == State::Deleted; }
  bool hasChanges() const { return isInserted() || isUpdated() || isDeleted(); }

 private:
  friend class ManagedObjectContext;
  enum class State { Clean, Inserted, Updated, Deleted, Detached };

  ManagedObject(std::shared_ptr<const ManagedObjectModel> model, const EntityDescription* entity,
                ManagedObjectContext* context, std::int64_t primaryKey);

  std::shared_ptr<const ManagedObjectModel> model_;  // keeps entity_ alive
  const EntityDescription* entity_;
  ManagedObjectContext* context_;
  std::int64_t primaryKey_;
  State state_ = State::Clean;
  std::vector<Value> values_;     // current, by attribute index
  std::vector<Value> committed_;  // as last read from or written to the store
};

}  // namespace kit
