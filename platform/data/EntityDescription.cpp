/*
 * Finds attributes by name, brings values into the form an attribute keeps, and maps attribute
 * types to model names and SQLite column types. Lookup runs in declaration order, so the first of
 * two equal names wins.
 */
#include "data/EntityDescription.h"

namespace kit {

int EntityDescription::attributeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < attributes_.size(); ++i)
    if (attributes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const EntityDescription::Attribute* EntityDescription::attribute(std::string_view name) const {
  const int i = attributeIndex(name);
  // The pointer leads into attributes_, so it is valid only while this description lives.
  return i < 0 ? nullptr : &attributes_[static_cast<std::size_t>(i)];
}

std::optional<Value> EntityDescription::normalize(const Attribute& attribute, const Value& value, std::string* reason) {
  // No value is a success here: the result is an optional holding nil, which callers must tell
  // apart from nullopt, the refusal.
  if (value.isNil() || value.isNull()) return Value();
  switch (attribute.type) {
    case AttributeType::String:
      if (value.isString()) return value;
      break;
    case AttributeType::Integer:
      if (value.isInteger()) return value;
      if (value.isBool()) return Value(value.asBool() ? 1 : 0);
      break;
    case AttributeType::Double:
      if (value.isDouble()) return value;
      if (value.isInteger()) return Value(value.asDouble());
      break;
    case AttributeType::Binary:
      if (value.isData()) return value;
      break;
  }
  // Each case that found no fitting kind breaks out to this point. The reason names the attribute
  // and its type but not the refused value.
  if (reason) *reason = "attribute " + attribute.name + " takes a " + typeName(attribute.type) + " value";
  return std::nullopt;
}

const char* EntityDescription::typeName(AttributeType type) {
  switch (type) {
    case AttributeType::String: return "string";
    case AttributeType::Integer: return "integer";
    case AttributeType::Double: return "double";
    case AttributeType::Binary: return "binary";
  }
  return "string";
}

std::optional<EntityDescription::AttributeType> EntityDescription::typeNamed(std::string_view name) {
  // Comparing against typeName() keeps both directions in step, but a new type must be added to
  // this list as well. The match is exact: "String" gives nullopt.
  for (auto type : {AttributeType::String, AttributeType::Integer, AttributeType::Double, AttributeType::Binary})
    if (name == typeName(type)) return type;
  return std::nullopt;
}

const char* EntityDescription::columnType(AttributeType type) {
  switch (type) {
    case AttributeType::String: return "TEXT";
    case AttributeType::Integer: return "INTEGER";
    case AttributeType::Double: return "REAL";
    case AttributeType::Binary: return "BLOB";
  }
  return "TEXT";
}

}  // namespace kit
