#pragma once
// One entity of a managed-object model: its name and its attributes, in
// declaration order. Every attribute is optional (may hold no value).
// A value given to an attribute must be of its kind: texts for String,
// integers (and bools, as 0/1) for Integer, numbers for Double, data for
// Binary; null counts as no value. Immutable once made; any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Value.h"

namespace kit {

class EntityDescription {
 public:
  enum class AttributeType { String, Integer, Double, Binary };
  struct Attribute {
    std::string name;
    AttributeType type = AttributeType::String;
  };

  EntityDescription(std::string name, std::vector<Attribute> attributes)
      : name_(std::move(name)), attributes_(std::move(attributes)) {}

  const std::string& name() const { return name_; }
  const std::vector<Attribute>& attributes() const { return attributes_; }
  // Exact name; -1 when the entity has no such attribute.
  int attributeIndex(std::string_view name) const;
  const Attribute* attribute(std::string_view name) const;

  // The value as the attribute keeps it (nil for no value), or nullopt with
  // the reason when it is of the wrong kind.
  static std::optional<Value> normalize(const Attribute& attribute, const Value& value, std::string* reason);

  // "string", "integer", "double", "binary" as model files name them.
  static const char* typeName(AttributeType type);
  static std::optional<AttributeType> typeNamed(std::string_view name);
  // The declared SQLite column type of each kind.
  static const char* columnType(AttributeType type);

 private:
  std::string name_;
  std::vector<Attribute> attributes_;
};

}  // namespace kit
