#pragma once
// The engine's file access. Relative names are looked up in the resource
// folder (the main bundle's here; a subclass points it elsewhere); the
// writable path is the Documents folder. Every name is confined: a ".."
// step, or an absolute path outside the resource folder and Documents, is
// refused with a reason, so a script can never reach other files.
//
// One shared instance, replaceable (setDelegate); main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kit::game {

class FileUtils {
 public:
  using Path = std::filesystem::path;

  // Where a name leads, or why it does not.
  struct Resolution {
    std::optional<Path> path;  // an existing file
    std::string error;         // set when path is not
  };

  FileUtils() = default;
  virtual ~FileUtils() = default;

  // The shared instance: the default one until a delegate replaces it.
  static FileUtils& getInstance();
  // Replaces the shared instance; null restores the default.
  static void setDelegate(std::unique_ptr<FileUtils> delegate);

  virtual bool init() { return true; }
  // The folder relative names are looked up in.
  virtual Path resourceRoot() const;
  // Documents, with a trailing separator.
  std::string getWritablePath() const;

  Resolution resolve(std::string_view name) const;
  std::optional<Path> fullPathForFilename(std::string_view name) const { return resolve(name).path; }
  bool isFileExist(std::string_view name) const { return resolve(name).path.has_value(); }
  // The whole file; nullopt (with the reason in *error) when refused, missing or unreadable.
  std::optional<std::string> getStringFromFile(std::string_view name, std::string* error = nullptr) const;
};

}  // namespace kit::game
