#pragma once
// Settings of the build: keys and secrets the services require and built-in
// defaults such as the server addresses. Read from Resources/BuildSettings.json
// (beside the executable's resources), each overridable by the environment
// variable KTLO_SETTING_<NAME>. Values are secrets as often as not: never log
// or show one.
#include <optional>
#include <string>

namespace kit {

class BuildSettings {
 public:
  // The setting, or nullopt when neither the file nor the environment has it.
  static std::optional<std::string> find(const std::string& name);
  // The setting; a missing one is logged (by name only) and reads "".
  static std::string get(const std::string& name);
  // Sets a value for this process (tests, the simulator's embedded server).
  static void override(const std::string& name, const std::string& value);
  // Forgets every override (tests: the next one starts from the file).
  static void resetOverridesForTesting();
  // The file read, for tools that must share it.
  static std::string filePath();
};

}  // namespace kit
