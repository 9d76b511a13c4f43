#include "data/ManagedObject.h"

#include "data/ManagedObjectContext.h"
#include "foundation/Log.h"

namespace kit {

ManagedObject::ManagedObject(std::shared_ptr<const ManagedObjectModel> model, const EntityDescription* entity,
                             ManagedObjectContext* context, std::int64_t primaryKey)
    : model_(std::move(model)),
      entity_(entity),
      context_(context),
      primaryKey_(primaryKey),
      values_(entity->attributes().size()),
      committed_(entity->attributes().size()) {}

ManagedObject::~ManagedObject() {
  if (context_) context_->forget(*this);
}

Value ManagedObject::valueForKey(std::string_view key) const {
  const int i = entity_->attributeIndex(key);
  if (i < 0) {
    Log::error("data", "entity " + entity_->name() + " has no attribute " + std::string(key));
    return Value();
  }
  return values_[static_cast<std::size_t>(i)];
}

std::optional<StoreError> ManagedObject::setValue_forKey(const Value& value, std::string_view key) {
  const EntityDescription::Attribute* attribute = entity_->attribute(key);
  if (!attribute)
    return StoreError::make(StoreError::Code::UnknownAttribute,
                            "entity " + entity_->name() + " has no attribute " + std::string(key));
  std::string reason;
  std::optional<Value> normalized = EntityDescription::normalize(*attribute, value, &reason);
  if (!normalized) return StoreError::make(StoreError::Code::InvalidValue, reason);
  if (!context_ || state_ == State::Detached)
    return StoreError::make(StoreError::Code::ObjectNotInContext, "the object is no longer in a context");
  if (state_ == State::Deleted)
    return StoreError::make(StoreError::Code::ObjectNotInContext, "the object is deleted");
  Value& slot = values_[static_cast<std::size_t>(entity_->attributeIndex(key))];
  if (slot == *normalized) return std::nullopt;
  slot = std::move(*normalized);
  if (state_ == State::Clean) context_->objectWasUpdated(*this);
  return std::nullopt;
}

}  // namespace kit
