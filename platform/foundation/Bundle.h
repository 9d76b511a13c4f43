#pragma once
// The application's resources and its information list. The main bundle's
// folder is $KTLO_RESOURCES, else the source tree's Resources/. A resource is
// found by file name at the folder's top, else anywhere below it (the phone's
// bundle holds its resources flat), or inside a named sub-folder only. A
// resource of type "bundle" is a folder, found only where it is named.
//
// A lookup that finds nothing is logged under kLogMissingResource (a test
// that does one fails); resourceExists() is the quiet probe for callers that
// try names. Names and folders may not leave the resources folder.
// Thread-safe; lookups are read-only apart from the file-name index.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace kit {

class Bundle {
 public:
  using Path = std::filesystem::path;

  // A bundle over any folder (tests build fixture folders this way).
  explicit Bundle(Path resourcePath);
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  // The application's bundle, created on first use; lives for the process.
  static Bundle& mainBundle();

  const Path& resourcePath() const { return resourcePath_; }

  // name and type ("png", ".png" or "" when name is the whole file name).
  std::optional<std::string> pathForResource_ofType(std::string_view name, std::string_view type) const;
  std::optional<std::string> pathForResource_ofType_inDirectory(std::string_view name, std::string_view type,
                                                               std::string_view directory) const;
  bool resourceExists(std::string_view name, std::string_view type, std::string_view directory = {}) const;

  // A picture by name as the screen asks for it: "icon" or "icon.png" finds
  // "icon@<scale>x.png" first, then "icon.png", then the other scales. The
  // scale found is given back with the path; the picture is logged missing
  // when none exists.
  struct ImageResource {
    std::string path;
    double scale = 1;
  };
  std::optional<ImageResource> pathForImageNamed(std::string_view name, double screenScale) const;

  // Info.plist of the resources folder; an empty dictionary (and an error
  // line) when it is missing or unreadable.
  const Value& infoDictionary() const;
  // Nil when the key is absent.
  const Value& objectForInfoDictionaryKey(std::string_view key) const;
  // "CFBundleIdentifier", else "com.KT.KTLO".
  std::string bundleIdentifier() const;

 private:
  std::optional<Path> locate(std::string_view fileName, std::string_view directory) const;
  std::optional<Path> findInIndex(const std::string& fileName) const;
  void buildIndex() const;

  const Path resourcePath_;
  mutable std::mutex mutex_;
  mutable bool indexed_ = false;
  mutable std::map<std::string, Path> index_;  // file name -> first path below the folder
  mutable std::once_flag infoOnce_;
  mutable Value info_;
};

}  // namespace kit
