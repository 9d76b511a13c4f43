/*
 * Turns a loosely typed dictionary into a record of optional texts, passing each entry through
 * setValue_forKey. A value that is no dictionary gives a record with no field set.
 */
#include "shell/KLOADDataModel.h"

#include <utility>

#include "foundation/TextForms.h"
#include "foundation/Value.h"

std::shared_ptr<KLOADDataModel> KLOADDataModel::paraDataModelFromDictionary(const kit::Value& dictionary) {
  auto model = std::make_shared<KLOADDataModel>();
  if (!dictionary.isDictionary()) return model;
  for (const auto& [key, value] : dictionary.asDictionary()) model->setValue_forKey(value, key);
  return model;
}

bool KLOADDataModel::setValue_forKey(const kit::Value& value, const std::string& key) {
  // Pairs each key with the address of this object's field. A new field needs an entry here, or
  // its key is ignored.
  std::pair<const char*, Text*> fields[] = {
      {"name", &name},           {"imageURL", &imageURL},       {"isSkip", &isSkip},
      {"showTime", &showTime},   {"isJump", &isJump},           {"jumpURL", &jumpURL},
      {"isShare", &isShare},     {"shareModel", &shareModel},   {"shareTitle", &shareTitle},
      {"shareAbbImage", &shareAbbImage}, {"sharePoint", &sharePoint}, {"isShowTime", &isShowTime},
      {"awakeShowDuration", &awakeShowDuration},
  };
  for (auto& [fieldKey, field] : fields) {
    if (key != fieldKey) continue;
    // Other kinds, null included, clear the field, even one that held a text before; the call
    // still returns true because the key was known.
    if (value.isString()) *field = value.asString();
    else if (value.isNumber() || value.isBool()) *field = kit::describe(value);
    else *field = std::nullopt;
    return true;
  }
  return false;
}
