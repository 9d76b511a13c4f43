#pragma once
// Finds, seeds, opens and caches the game's databases. A map database lives
// at Documents/data/map/<map>/<file>.db (seeded from the bundle's
// data/map/<map>/<file>.db); an application database at
// Documents/data/data/<name>/.db (seeded from the bundle's
// data/data/<name>.db). Each is copied out of the bundle once; later
// openings find the Documents copy with the script's changes.
//
// Names come from the script: an empty name, ".db", or one that is not a
// single path part is refused, so no name reaches outside the game's folders.
// Main thread.
#include <memory>
#include <optional>
#include <string>

class DbResource;

class AppDataManager {
 public:
  AppDataManager() = delete;

  // The map name, or the map name, "_" and the suffix.
  static std::string getDbFileName_suffix(const std::string& mapName, const std::optional<std::string>& suffix);
  // The open database, or null when it is neither in Documents nor in the
  // bundle, or its names are refused.
  static std::shared_ptr<DbResource> getMapResource_suffix(const std::string& mapName,
                                                           const std::optional<std::string>& suffix);
  static std::shared_ptr<DbResource> getAppResource(const std::string& name);
  // Closes and forgets a cached map database.
  static void removeMapResource_suffix(const std::string& mapName, const std::optional<std::string>& suffix);

  // The cache, for tests: what is open under a key.
  static std::shared_ptr<DbResource> cached(const std::string& key);
};
