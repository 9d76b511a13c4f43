#include "data/ManagedObjectModel.h"

#include <set>

#include "foundation/FileSystem.h"

namespace kit {

namespace {

constexpr std::size_t kMaxNameLength = 64;

std::string lowered(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool checkName(std::string_view name, const std::string& what, std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = what + " name \"" + std::string(name) + "\" " + why;
    return false;
  };
  if (name.empty() || name.size() > kMaxNameLength) return refuse("must have 1 to 64 characters");
  if (name[0] >= '0' && name[0] <= '9') return refuse("may not start with a digit");
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return refuse("may hold only letters, digits and _");
  }
  const std::string low = lowered(name);
  if (low.rfind("z_", 0) == 0 || low.rfind("sqlite_", 0) == 0) return refuse("uses a name reserved by the store");
  return true;
}

bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool readEntity(const Value& item, std::vector<EntityDescription>& out, std::string* error) {
  if (!item.isDictionary() || !item["name"].isString()) return fail(error, "an entity needs a text \"name\"");
  const Value& attrs = item["attributes"];
  if (!attrs.isNil() && !attrs.isArray())
    return fail(error, "\"attributes\" of entity " + item["name"].asString() + " must be a list");
  std::vector<EntityDescription::Attribute> attributes;
  for (const Value& a : attrs.asArray()) {
    if (!a.isDictionary() || !a["name"].isString() || !a["type"].isString())
      return fail(error, "an attribute of entity " + item["name"].asString() + " needs a text \"name\" and \"type\"");
    auto type = EntityDescription::typeNamed(a["type"].asString());
    if (!type)
      return fail(error, "attribute " + a["name"].asString() + " has unknown type \"" + a["type"].asString() + "\"");
    attributes.push_back({a["name"].asString(), *type});
  }
  out.emplace_back(item["name"].asString(), std::move(attributes));
  return true;
}

}  // namespace

std::shared_ptr<const ManagedObjectModel> ManagedObjectModel::make(std::vector<EntityDescription> entities,
                                                                   std::string* error) {
  std::set<std::string> entityNames;
  for (const auto& entity : entities) {
    if (!checkName(entity.name(), "entity", error)) return nullptr;
    if (!entityNames.insert(lowered(entity.name())).second) {
      fail(error, "entity name \"" + entity.name() + "\" is used twice");
      return nullptr;
    }
    std::set<std::string> attributeNames;
    for (const auto& attribute : entity.attributes()) {
      if (!checkName(attribute.name, "attribute", error)) return nullptr;
      if (!attributeNames.insert(lowered(attribute.name)).second) {
        fail(error, "attribute name \"" + attribute.name + "\" is used twice in entity " + entity.name());
        return nullptr;
      }
    }
  }
  return std::shared_ptr<const ManagedObjectModel>(new ManagedObjectModel(std::move(entities)));
}

std::shared_ptr<const ManagedObjectModel> ManagedObjectModel::fromJSON(std::string_view text, std::string* error) {
  std::string parseError;
  const Value root = Value::fromJSON(text, &parseError);
  if (root.isNil()) {
    fail(error, "the model is not JSON: " + parseError);
    return nullptr;
  }
  if (!root.isDictionary() || !root["entities"].isArray()) {
    fail(error, "the model needs a list \"entities\"");
    return nullptr;
  }
  std::vector<EntityDescription> entities;
  for (const Value& item : root["entities"].asArray())
    if (!readEntity(item, entities, error)) return nullptr;
  return make(std::move(entities), error);
}

std::shared_ptr<const ManagedObjectModel> ManagedObjectModel::fromFile(const Path& path, std::string* error) {
  auto& fs = FileSystem::shared();
  const auto text = fs.isFile(path) ? fs.read(path) : std::nullopt;
  if (!text) {
    fail(error, "cannot read the model file " + path.filename().string());
    return nullptr;
  }
  auto model = fromJSON(*text, error);
  if (!model && error) *error = path.filename().string() + ": " + *error;
  return model;
}

const EntityDescription* ManagedObjectModel::entity(std::string_view name) const {
  for (const auto& e : entities_)
    if (e.name() == name) return &e;
  return nullptr;
}

}  // namespace kit
