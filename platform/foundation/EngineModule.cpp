/*
 * Finds shared modules in a list of folders, opens them with dlopen and looks up their entry
 * functions. EngineEntry::get() keeps the outcome for one entry and goes to EngineModule::entry()
 * only when that entry has not been looked up yet; entry() shares one opened handle among all
 * entries of the same module. A process-wide mutex guards the handles and the list of entries
 * looked up, while each EngineEntry guards its own result.
 */
#include "foundation/EngineModule.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "foundation/BuildSettings.h"
#include "foundation/Log.h"
#include "foundation/TestResets.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

std::mutex& mutex() {
  static auto* m = new std::mutex;
  return *m;
}

// Opened modules by file name; never closed (their engines run to the end).
std::map<std::string, void*>& opened() {
  static auto* map = new std::map<std::string, void*>;
  return *map;
}

// The entries looked up so far, looked for again after a test's reset.
std::vector<EngineEntry*>& entries() {
  static auto* list = new std::vector<EngineEntry*>;
  return *list;
}

// Between two tests of one process: every module is looked for again, in
// the folders the next test sets.
const ResetForTesting kForgottenBetweenTests([] {
  std::lock_guard lock(mutex());
  opened().clear();
  // An entry missing from this list counts as not looked up, so clearing it makes the next get()
  // replace its kept result.
  entries().clear();
});

std::string programFolder() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

std::vector<std::string> EngineModule::folders() {
  if (auto set = BuildSettings::find("EngineModuleFolder"); set && !set->empty()) return {*set};
  std::vector<std::string> out;
  if (auto here = programFolder(); !here.empty()) out.push_back(here);
#ifdef KTLO_MODULE_BUILD_DIR
  out.emplace_back(KTLO_MODULE_BUILD_DIR);
#endif
#ifdef KTLO_MODULE_INSTALL_DIR
  out.emplace_back(KTLO_MODULE_INSTALL_DIR);
#endif
  return out;
}

void* EngineModule::entry(const std::string& fileName, const std::string& entryName, std::string* error) {
  std::lock_guard lock(mutex());
  auto fail = [&](std::string why) -> void* {
    Log::error("engine.module", why);
    if (error) *error = std::move(why);
    return nullptr;
  };
  void* handle = nullptr;
  if (auto it = opened().find(fileName); it != opened().end()) {
    handle = it->second;
  } else {
    std::string looked;
    fs::path found;
    for (const auto& folder : folders()) {
      std::error_code ec;
      const fs::path candidate = fs::path(folder) / fileName;
      if (fs::is_regular_file(candidate, ec)) {
        found = candidate;
        // The first folder that has the file decides: if it cannot be loaded from there, later
        // folders are not tried.
        break;
      }
      looked += (looked.empty() ? "" : ", ") + folder;
    }
    if (found.empty()) return fail("the engine module " + fileName + " is not in " + (looked.empty() ? "any folder" : looked));
    dlerror();
    // RTLD_NOW makes an unresolved function fail here, with a reason, instead of at its first
    // call; RTLD_LOCAL keeps the module's symbols from serving libraries loaded later.
    handle = dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      return fail("the engine module " + found.string() + " could not be loaded: " + (why ? why : "unknown error"));
    }
    opened()[fileName] = handle;
  }
  dlerror();
  void* symbol = dlsym(handle, entryName.c_str());
  if (!symbol) return fail("the engine module " + fileName + " has no entry " + entryName);
  return symbol;
}

void* EngineEntry::get(std::string* error) {
  std::lock_guard lock(mutex_);
  bool looked = false;
  {
    // This lock must end before EngineModule::entry() is called below, which takes the same
    // non-recursive mutex. mutex_ stays held, so a second caller waits for the outcome.
    std::lock_guard modules(mutex());
    looked = std::find(entries().begin(), entries().end(), this) != entries().end();
    if (!looked) entries().push_back(this);
  }
  if (!looked) {
    failure_.clear();
    found_ = EngineModule::entry(fileName_, entry_, &failure_);
  }
  if (!found_ && error) *error = failure_;
  return found_;
}

}  // namespace kit
