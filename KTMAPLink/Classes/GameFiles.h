#pragma once
// Where the game's files live: the writable Documents folder and the
// read-only resource bundle "CocosJSGameResource.bundle" in the app's
// resources. Paths a script passes are confined: a relative path with a ".."
// part, or an absolute one outside the folder it must stay in, is refused,
// so a script can neither read nor write outside Documents, nor copy from
// anywhere but the bundle.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class GameFiles {
 public:
  using Path = std::filesystem::path;
  GameFiles() = delete;

  static Path documents();
  static Path resourceBundle();

  // Documents joined with relative; nullopt when it is empty, climbs with
  // "..", or is an absolute path outside Documents.
  static std::optional<Path> inDocuments(std::string_view relative);
  // path itself when it is absolute, free of "..", and inside root.
  static std::optional<Path> confinedTo(std::string_view path, const Path& root);

  // Copies one file of the bundle to a new file under Documents, creating
  // its missing folders. False when the source is not a file inside the
  // bundle, the destination lies outside Documents or already exists, or
  // the copy fails.
  static bool copyAsset(std::string_view source, std::string_view destination);
  // When Documents/relative is missing, copies the bundle's file at the
  // same relative path there. True when the Documents file exists afterwards.
  static bool seedFromBundle(std::string_view relative);
  // A name used as one path part (a map, a database, a file): not empty,
  // no separator, not "." or "..", no NUL.
  static bool isPlainName(std::string_view name);
};
