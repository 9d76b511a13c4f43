/*
 * Looks a setting up in overrides first, then the environment, then the JSON file. The file is
 * read once, at the first lookup that gets that far, while the environment is asked again each
 * time. One mutex covers lookups and changes to the overrides.
 */
#include "foundation/BuildSettings.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/Value.h"

namespace kit {

namespace {

std::mutex gMutex;

std::string resourcesFolder() {
  if (const char* env = std::getenv("KTLO_RESOURCES"); env && *env) return env;
  return std::string(KTLO_SOURCE_DIR) + "/Resources";
}

// A file that fails to parse becomes an empty dictionary for the rest of the process, so the error
// is logged once and not at each lookup.
Value& loaded() {
  static Value settings = [] {
    std::string error;
    const auto text = FileSystem::shared().read(resourcesFolder() + "/BuildSettings.json", &error);
    Value v = text ? Value::fromJSON(*text, &error) : Value();
    if (!v.isDictionary()) {
      Log::error("settings", "BuildSettings.json unreadable: " + error);
      return Value(Dictionary());
    }
    return v;
  }();
  return settings;
}

std::map<std::string, std::string>& overrides() {
  static std::map<std::string, std::string> values;
  return values;
}

}  // namespace

std::optional<std::string> BuildSettings::find(const std::string& name) {
  std::lock_guard lock(gMutex);
  if (auto it = overrides().find(name); it != overrides().end()) return it->second;
  // A variable set to nothing still counts and gives "", hiding the file's value.
  if (const char* env = std::getenv(("KTLO_SETTING_" + name).c_str())) return std::string(env);
  const Value& v = loaded()[name];
  if (v.isString()) return v.asString();
  // A number 8080 in the file reads as "8080"; a value neither text nor integer counts as missing.
  if (v.isInteger()) return std::to_string(v.asInteger());
  return std::nullopt;
}

std::string BuildSettings::get(const std::string& name) {
  // find takes gMutex, which is not recursive, so it must not be held here.
  if (auto v = find(name)) return *v;
  Log::error("settings", "missing build setting " + name);
  return "";
}

void BuildSettings::override(const std::string& name, const std::string& value) {
  std::lock_guard lock(gMutex);
  overrides()[name] = value;
}

void BuildSettings::resetOverridesForTesting() {
  std::lock_guard lock(gMutex);
  overrides().clear();
}

std::string BuildSettings::filePath() { return resourcesFolder() + "/BuildSettings.json"; }

}  // namespace kit
