#pragma once
// The description of the entities an entity store keeps: read from a model
// file, or built in code. A model file is JSON:
//
//   {"entities": [{"name": "KTLO_FunctionData",
//                  "attributes": [{"name": "appID", "type": "string"}, ...]}]}
//
// with types "string", "integer", "double" and "binary". A versioned model
// ships as one file per version, "<name><version>.mom", inside
// "<name>.momd" among the resources.
//
// Entity and attribute names become table and column names, so they are
// checked here: letters, digits and "_", not starting with a digit, at
// most 64 characters, unique ignoring case (as SQL names are), and not
// starting with "Z_" or "sqlite_" (the store's own names). A model that
// breaks a rule is refused with the reason. Immutable; any thread.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/EntityDescription.h"

namespace kit {

class ManagedObjectModel {
 public:
  using Path = std::filesystem::path;

  // Null, with the reason in *error, when the description breaks a rule.
  static std::shared_ptr<const ManagedObjectModel> make(std::vector<EntityDescription> entities,
                                                        std::string* error = nullptr);
  static std::shared_ptr<const ManagedObjectModel> fromJSON(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<const ManagedObjectModel> fromFile(const Path& path, std::string* error = nullptr);

  const std::vector<EntityDescription>& entities() const { return entities_; }
  // Exact name; null when the model has no such entity.
  const EntityDescription* entity(std::string_view name) const;

 private:
  explicit ManagedObjectModel(std::vector<EntityDescription> entities) : entities_(std::move(entities)) {}
  std::vector<EntityDescription> entities_;
};

}  // namespace kit
