/*
 * Turns a map or application name from the script into an open DbResource, kept in one
 * process-wide cache. The getters check the name and hand openCached a cache key, a path under
 * Documents and a seed path in the bundle. Removal takes the entry out of the cache first and
 * closes the database afterwards.
 */
#include "AppDataManager.h"

#include <map>
#include <mutex>

#include "DbResource.h"
#include "GameFiles.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/TestResets.h"

namespace {

constexpr const char* kLog = "game";

struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<DbResource>> dbResources;
};

// Built on first use, so no caller can reach it before it is constructed.
Cache& cache() {
  static Cache instance;
  return instance;
}

// Between two tests of one process: no database open, so the next test's
// open the next sandbox's files.
const kit::ResetForTesting kForgottenBetweenTests([] {
  // Declared before the lock and so destroyed after it: the databases swapped into it are let go
  // once the mutex is free.
  std::map<std::string, std::shared_ptr<DbResource>> old;
  std::lock_guard lock(cache().mutex);
  old.swap(cache().dbResources);
});

bool isDatabaseName(const std::string& name) { return GameFiles::isPlainName(name) && name != ".db"; }

// The cached database under key, else the one at relative (seeded from the
// bundle's seed when missing), opened and cached.
std::shared_ptr<DbResource> openCached(const std::string& key, const std::string& relative, const std::string& seed) {
  auto& c = cache();
  {
    // The lock covers just the lookup; the file copy and the opening below run without it.
    std::lock_guard lock(c.mutex);
    if (auto it = c.dbResources.find(key); it != c.dbResources.end()) return it->second;
  }
  auto path = GameFiles::inDocuments(relative);
  if (!path) return nullptr;
  // The bundle's seed is copied only when Documents has no file. A failed copy caches nothing, so
  // the next call tries again.
  if (!kit::FileSystem::shared().exists(*path) &&
      !GameFiles::copyAsset((GameFiles::resourceBundle() / seed).string(), path->string())) {
    kit::Log::warning(kLog, "no game database " + relative + " in Documents or the bundle");
    return nullptr;
  }
  auto resource = std::make_shared<DbResource>();
  // The opening gives no result to test: a resource whose file did not open is logged there, and
  // is still cached and returned.
  resource->openDataBase(path->string());
  std::lock_guard lock(c.mutex);
  c.dbResources[key] = resource;
  return resource;
}

}  // namespace

// Map "city" with suffix "2" gives "city_2". A suffix that is present but empty still adds the
// underscore: "city_".
std::string AppDataManager::getDbFileName_suffix(const std::string& mapName, const std::optional<std::string>& suffix) {
  return suffix ? mapName + "_" + *suffix : mapName;
}

std::shared_ptr<DbResource> AppDataManager::getMapResource_suffix(const std::string& mapName,
                                                                  const std::optional<std::string>& suffix) {
  const std::string file = getDbFileName_suffix(mapName, suffix);
  // Both are checked because both become path parts: mapName names the folder, file the database
  // in it. A suffix with a slash leaves mapName plain but not file.
  if (!isDatabaseName(mapName) || !isDatabaseName(file)) {
    kit::Log::warning(kLog, "refused a map database name");
    return nullptr;
  }
  const std::string folder = "data/map/" + mapName + "/";
  return openCached(file, folder + file + ".db", folder + file + ".db");
}

std::shared_ptr<DbResource> AppDataManager::getAppResource(const std::string& name) {
  if (!isDatabaseName(name)) {
    kit::Log::warning(kLog, "refused an application database name");
    return nullptr;
  }
  return openCached(name, "data/data/" + name + "/.db", "data/data/" + name + ".db");
}

void AppDataManager::removeMapResource_suffix(const std::string& mapName, const std::optional<std::string>& suffix) {
  const std::string key = getDbFileName_suffix(mapName, suffix);
  std::shared_ptr<DbResource> resource;
  {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    auto it = c.dbResources.find(key);
    if (it == c.dbResources.end()) return;
    // This pointer keeps the database alive past the erase, so it can be closed after the lock is
    // released. Other holders of the same resource then have a closed database.
    resource = it->second;
    c.dbResources.erase(it);
  }
  resource->closeDatabase();
}

std::shared_ptr<DbResource> AppDataManager::cached(const std::string& key) {
  auto& c = cache();
  std::lock_guard lock(c.mutex);
  auto it = c.dbResources.find(key);
  return it == c.dbResources.end() ? nullptr : it->second;
}
