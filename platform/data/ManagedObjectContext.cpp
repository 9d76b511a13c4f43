#include "data/ManagedObjectContext.h"

#include <algorithm>

#include "data/Database.h"
#include "data/Transaction.h"
#include "foundation/Log.h"

namespace kit {

namespace {

using Code = StoreError::Code;
using AttributeType = EntityDescription::AttributeType;
constexpr const char* kPrimaryKey = "Z_PK";

Value readColumn(const Statement& row, int column, AttributeType type) {
  if (row.isNull(column)) return Value();
  switch (type) {
    case AttributeType::String: return Value(row.columnText(column));
    case AttributeType::Integer: return Value(static_cast<long long>(row.columnInt64(column)));
    case AttributeType::Double: return Value(row.columnDouble(column));
    case AttributeType::Binary: return Value(row.columnBlob(column));
  }
  return Value();
}

// Orders values of one attribute: no value first, then by value.
int compareValues(const Value& a, const Value& b) {
  if (a.isNil() || b.isNil()) return a.isNil() == b.isNil() ? 0 : (a.isNil() ? -1 : 1);
  if (a.isString()) return a.asString().compare(b.asString());
  if (a.isData()) {
    const Bytes &x = a.asData(), &y = b.asData();
    if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end())) return -1;
    return x == y ? 0 : 1;
  }
  if (a.isInteger() && b.isInteger()) return a.asInteger() < b.asInteger() ? -1 : (a.asInteger() > b.asInteger());
  return a.asDouble() < b.asDouble() ? -1 : (a.asDouble() > b.asDouble());
}

std::string columnList(const EntityDescription& entity) {
  std::string list = Database::quoteIdentifier(kPrimaryKey);
  for (const auto& a : entity.attributes()) list += ", " + Database::quoteIdentifier(a.name);
  return list;
}

}  // namespace

ManagedObjectContext::ManagedObjectContext(std::shared_ptr<PersistentStoreCoordinator> coordinator)
    : coordinator_(std::move(coordinator)), model_(coordinator_ ? coordinator_->managedObjectModel() : nullptr) {}

ManagedObjectContext::~ManagedObjectContext() {
  std::vector<std::shared_ptr<ManagedObject>> alive;
  {
    std::lock_guard lock(registeredMutex_);
    for (auto& [key, weak] : registered_)
      if (auto object = weak.lock()) alive.push_back(std::move(object));
    for (auto& object : alive) object->context_ = nullptr;
    registered_.clear();
  }
}

// ---- change tracking -----------------------------------------------------------

void ManagedObjectContext::objectWasUpdated(ManagedObject& object) {
  object.state_ = ManagedObject::State::Updated;
  updated_[keyOf(object)] = object.shared_from_this();
}

void ManagedObjectContext::forget(const ManagedObject& object) {
  std::lock_guard lock(registeredMutex_);
  auto found = registered_.find(keyOf(object));
  if (found != registered_.end() && found->second.expired()) registered_.erase(found);
}

void ManagedObjectContext::detach(ManagedObject& object) {
  {
    std::lock_guard lock(registeredMutex_);
    registered_.erase(keyOf(object));
  }
  object.state_ = ManagedObject::State::Detached;
  object.context_ = nullptr;
}

bool ManagedObjectContext::hasPendingChanges(const EntityDescription* entity) const {
  for (const auto& [n, object] : inserted_)
    if (object->entity_ == entity) return true;
  auto touches = [entity](const auto& map) {
    auto it = map.lower_bound(Key{entity, INT64_MIN});
    return it != map.end() && it->first.first == entity;
  };
  return touches(updated_) || touches(deleted_);
}

std::shared_ptr<ManagedObject> ManagedObjectContext::insertNewObjectForEntityForName(std::string_view entityName,
                                                                                     std::optional<StoreError>* error) {
  const EntityDescription* entity = model_ ? model_->entity(entityName) : nullptr;
  if (!entity) {
    if (error) *error = StoreError::make(Code::UnknownEntity, "the model has no entity " + std::string(entityName));
    return nullptr;
  }
  const std::int64_t number = ++insertions_;
  std::shared_ptr<ManagedObject> object(new ManagedObject(model_, entity, this, -number));
  object->state_ = ManagedObject::State::Inserted;
  {
    std::lock_guard lock(registeredMutex_);
    registered_[keyOf(*object)] = object;
  }
  inserted_[number] = object;
  if (error) error->reset();
  return object;
}

void ManagedObjectContext::deleteObject(const std::shared_ptr<ManagedObject>& object) {
  if (!object || object->context_ != this) return;
  switch (object->state_) {
    case ManagedObject::State::Inserted:
      inserted_.erase(-object->primaryKey_);
      detach(*object);
      return;
    case ManagedObject::State::Updated:
      updated_.erase(keyOf(*object));
      [[fallthrough]];
    case ManagedObject::State::Clean:
      object->state_ = ManagedObject::State::Deleted;
      deleted_[keyOf(*object)] = object;
      return;
    case ManagedObject::State::Deleted:
    case ManagedObject::State::Detached: return;
  }
}

// ---- fetching -------------------------------------------------------------------

std::optional<StoreError> ManagedObjectContext::resolve(const EntityDescription& entity, const Predicate& predicate,
                                                        std::vector<Condition>& conditions) const {
  for (const auto& comparison : predicate.comparisons()) {
    const int index = entity.attributeIndex(comparison.attribute);
    if (index < 0)
      return StoreError::make(Code::UnknownAttribute,
                              "entity " + entity.name() + " has no attribute " + comparison.attribute);
    std::string reason;
    auto value = EntityDescription::normalize(entity.attributes()[static_cast<std::size_t>(index)], comparison.value,
                                              &reason);
    if (!value) return StoreError::make(Code::InvalidValue, reason);
    conditions.push_back({static_cast<std::size_t>(index), std::move(*value)});
  }
  return std::nullopt;
}

std::shared_ptr<ManagedObject> ManagedObjectContext::objectForRow(const EntityDescription& entity,
                                                                  const Statement& row) {
  const std::int64_t key = row.columnInt64(0);
  std::shared_ptr<ManagedObject> object;
  {
    std::lock_guard lock(registeredMutex_);
    if (auto found = registered_.find({&entity, key}); found != registered_.end()) object = found->second.lock();
  }
  if (object && object->state_ != ManagedObject::State::Clean) return object;
  if (!object) {
    object.reset(new ManagedObject(model_, &entity, this, key));
    std::lock_guard lock(registeredMutex_);
    registered_[{&entity, key}] = object;
  }
  const auto& attributes = entity.attributes();
  for (std::size_t i = 0; i < attributes.size(); ++i)
    object->values_[i] = object->committed_[i] = readColumn(row, static_cast<int>(i) + 1, attributes[i].type);
  return object;
}

std::optional<StoreError> ManagedObjectContext::fetchStored(const EntityDescription& entity,
                                                            const std::vector<Condition>& conditions,
                                                            std::size_t limit,
                                                            std::vector<std::shared_ptr<ManagedObject>>& out) {
  std::string sql = "SELECT " + columnList(entity) + " FROM " + Database::quoteIdentifier(entity.name());
  for (std::size_t i = 0; i < conditions.size(); ++i)
    sql += (i == 0 ? " WHERE " : " AND ") +
           Database::quoteIdentifier(entity.attributes()[conditions[i].attribute].name) + " IS ?";
  sql += " ORDER BY " + Database::quoteIdentifier(kPrimaryKey);
  if (limit > 0) sql += " LIMIT ?";

  Database& db = coordinator_->database();
  // The whole read at once, so another thread's save cannot land halfway.
  Database::Lock lock = db.lock();
  Statement st = db.prepare(sql);
  int parameter = 1;
  for (const auto& c : conditions) st.bind(parameter++, c.value);
  if (limit > 0) st.bindInt64(parameter, static_cast<std::int64_t>(limit));
  while (st.step()) {
    auto object = objectForRow(entity, st);
    // Changed objects are judged by their current values, below.
    if (object->state_ == ManagedObject::State::Clean) out.push_back(std::move(object));
  }
  if (!st.status().ok())
    return StoreError::fromDatabase(Code::FetchFailed, "cannot fetch " + entity.name(), st.status());
  return std::nullopt;
}

std::vector<std::shared_ptr<ManagedObject>> ManagedObjectContext::executeFetchRequest_error(
    const FetchRequest& request, std::optional<StoreError>* error) {
  auto failed = [error](StoreError e) {
    if (error) *error = std::move(e);
    return std::vector<std::shared_ptr<ManagedObject>>();
  };
  if (error) error->reset();
  const EntityDescription* entity = model_ ? model_->entity(request.entityName) : nullptr;
  if (!entity) return failed(StoreError::make(Code::UnknownEntity, "the model has no entity " + request.entityName));
  std::vector<Condition> conditions;
  if (auto e = resolve(*entity, request.predicate, conditions)) return failed(*e);
  std::vector<std::size_t> sortAttributes;
  for (const auto& sort : request.sortDescriptors) {
    const int index = entity->attributeIndex(sort.key);
    if (index < 0)
      return failed(StoreError::make(Code::UnknownAttribute, "entity " + entity->name() + " has no attribute " + sort.key));
    sortAttributes.push_back(static_cast<std::size_t>(index));
  }
  if (!coordinator_ || !coordinator_->hasStore())
    return failed(StoreError::make(Code::NoStore, "the coordinator has no store"));

  auto matches = [&conditions](const ManagedObject& object) {
    for (const auto& c : conditions)
      if (!(object.values_[c.attribute] == c.value)) return false;
    return true;
  };
  const bool pending = hasPendingChanges(entity);
  const std::size_t storeLimit = !pending && sortAttributes.empty() ? request.fetchLimit : 0;

  std::vector<std::shared_ptr<ManagedObject>> results;
  if (auto e = fetchStored(*entity, conditions, storeLimit, results)) return failed(*e);
  if (pending) {
    for (auto it = updated_.lower_bound(Key{entity, INT64_MIN}); it != updated_.end() && it->first.first == entity; ++it)
      if (matches(*it->second)) results.push_back(it->second);
    std::stable_sort(results.begin(), results.end(),
                     [](const auto& a, const auto& b) { return a->primaryKey_ < b->primaryKey_; });
    for (const auto& [n, object] : inserted_)
      if (object->entity_ == entity && matches(*object)) results.push_back(object);
  }
  if (!sortAttributes.empty()) {
    std::stable_sort(results.begin(), results.end(), [&](const auto& a, const auto& b) {
      for (std::size_t i = 0; i < sortAttributes.size(); ++i) {
        const int order = compareValues(a->values_[sortAttributes[i]], b->values_[sortAttributes[i]]);
        if (order != 0) return request.sortDescriptors[i].ascending ? order < 0 : order > 0;
      }
      return false;
    });
  }
  if (request.fetchLimit > 0 && results.size() > request.fetchLimit) results.resize(request.fetchLimit);
  return results;
}

// ---- saving ---------------------------------------------------------------------

std::optional<StoreError> ManagedObjectContext::writeChanges(
    std::vector<std::pair<ManagedObject*, std::int64_t>>& newKeys) {
  Database& db = coordinator_->database();
  auto failed = [](const std::string& what, const DatabaseStatus& status) {
    return StoreError::fromDatabase(Code::SaveFailed, what, status);
  };
  for (const auto& [key, object] : deleted_) {
    Statement st = db.prepare("DELETE FROM " + Database::quoteIdentifier(key.first->name()) + " WHERE " +
                              Database::quoteIdentifier(kPrimaryKey) + " = ?");
    st.bindInt64(1, key.second);
    if (auto status = st.run(); !status.ok()) return failed("cannot delete from " + key.first->name(), status);
  }
  for (const auto& [key, object] : updated_) {
    const auto& attributes = key.first->attributes();
    std::string sql = "UPDATE " + Database::quoteIdentifier(key.first->name()) + " SET ";
    for (std::size_t i = 0; i < attributes.size(); ++i)
      sql += (i ? ", " : "") + Database::quoteIdentifier(attributes[i].name) + " = ?";
    Statement st = db.prepare(sql + " WHERE " + Database::quoteIdentifier(kPrimaryKey) + " = ?");
    for (std::size_t i = 0; i < attributes.size(); ++i) st.bind(static_cast<int>(i) + 1, object->values_[i]);
    st.bindInt64(static_cast<int>(attributes.size()) + 1, key.second);
    if (auto status = st.run(); !status.ok()) return failed("cannot update " + key.first->name(), status);
  }
  for (const auto& [n, object] : inserted_) {
    const EntityDescription& entity = *object->entity_;
    const auto& attributes = entity.attributes();
    std::string sql = "INSERT INTO " + Database::quoteIdentifier(entity.name());
    if (attributes.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      std::string names, marks;
      for (std::size_t i = 0; i < attributes.size(); ++i) {
        names += (i ? ", " : "") + Database::quoteIdentifier(attributes[i].name);
        marks += i ? ", ?" : "?";
      }
      sql += " (" + names + ") VALUES (" + marks + ")";
    }
    Statement st = db.prepare(sql);
    for (std::size_t i = 0; i < attributes.size(); ++i) st.bind(static_cast<int>(i) + 1, object->values_[i]);
    if (auto status = st.run(); !status.ok()) return failed("cannot insert into " + entity.name(), status);
    newKeys.emplace_back(object.get(), db.lastInsertRowId());
  }
  return std::nullopt;
}

std::optional<StoreError> ManagedObjectContext::save() {
  if (!hasChanges()) return std::nullopt;
  if (!coordinator_ || !coordinator_->hasStore())
    return StoreError::make(Code::NoStore, "the coordinator has no store");
  std::vector<std::pair<ManagedObject*, std::int64_t>> newKeys;
  {
    Transaction tx(coordinator_->database(), Transaction::Kind::Immediate);
    if (!tx.isActive()) return StoreError::fromDatabase(Code::SaveFailed, "cannot begin the save", tx.status());
    if (auto error = writeChanges(newKeys)) {
      Log::warning("data", "save failed: " + error->description());
      return error;  // the transaction rolls back
    }
    if (!tx.commit()) return StoreError::fromDatabase(Code::SaveFailed, "cannot commit the save", tx.status());
  }
  // Written: the context now matches the store.
  for (auto& [key, object] : deleted_) detach(*object);
  for (auto& [key, object] : updated_) {
    object->committed_ = object->values_;
    object->state_ = ManagedObject::State::Clean;
  }
  for (auto& [object, primaryKey] : newKeys) {
    std::lock_guard lock(registeredMutex_);
    registered_.erase(keyOf(*object));
    object->primaryKey_ = primaryKey;
    object->committed_ = object->values_;
    object->state_ = ManagedObject::State::Clean;
    registered_[keyOf(*object)] = object->weak_from_this();
  }
  deleted_.clear();
  updated_.clear();
  inserted_.clear();
  return std::nullopt;
}

void ManagedObjectContext::rollback() {
  for (auto& [n, object] : inserted_) detach(*object);
  for (auto* changes : {&updated_, &deleted_}) {
    for (auto& [key, object] : *changes) {
      object->values_ = object->committed_;
      object->state_ = ManagedObject::State::Clean;
    }
  }
  inserted_.clear();
  updated_.clear();
  deleted_.clear();
}

}  // namespace kit
