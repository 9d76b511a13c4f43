/*
 * Picks the sandbox folder, creates its subfolders and keeps the choice in gRoot under a mutex.
 * configure() settles it from the command line at startup; otherwise the first root() call settles
 * it from the environment or the default.
 */
#include "foundation/Sandbox.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "foundation/FileSystem.h"

namespace kit {

namespace {
std::mutex gSandboxMutex;
Sandbox::Path gRoot;
}  // namespace

void Sandbox::use(const Path& root) {
  auto& fs = FileSystem::shared();
  for (const char* sub : {"Documents", "Library/Caches", "Library/Preferences", "Library/Application Support", "tmp"})
    fs.makeFolders(root / sub);
  fs.makeFolders(root / "Library" / "Keychains");
  fs.setPermissions(root / "Library" / "Keychains", 0700);
  // Recorded after the folders are set up, so another thread does not get this root before then.
  std::lock_guard lock(gSandboxMutex);
  gRoot = root;
}

void Sandbox::configure(int argc, char** argv) {
  // The bound guarantees a following argument, so a trailing "--sandbox" with no folder is
  // ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--sandbox") == 0) {
      use(argv[i + 1]);
      return;
    }
  }
  if (const char* env = std::getenv("KTLO_SANDBOX"); env && *env) {
    use(env);
    return;
  }
  use(defaultRoot());
}

Sandbox::Path Sandbox::defaultRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Path(xdg) / "ktlo";
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local" / "share" / "ktlo";
  return std::filesystem::temp_directory_path() / "ktlo";
}

Sandbox::Path Sandbox::root() {
  {
    // Released before use() below, which locks the same non-recursive mutex.
    std::lock_guard lock(gSandboxMutex);
    if (!gRoot.empty()) return gRoot;
  }
  const char* env = std::getenv("KTLO_SANDBOX");
  use(env && *env ? Path(env) : defaultRoot());
  std::lock_guard lock(gSandboxMutex);
  return gRoot;
}

}  // namespace kit
