#pragma once
// What this process has loaded: whether a shared library of a given file
// name (up to its version) is mapped, as /proc/self/maps lists it.
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

inline bool libraryMapped(const std::string& fileName) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string file = line.substr(slash + 1);
    if (file == fileName || file.rfind(fileName + ".", 0) == 0) return true;
  }
  return false;
}

// A sanitizer build loads the page engine's libraries at start (see the
// top CMakeLists.txt), so there what is mapped says nothing of loading on
// first use.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kPageEngineLoadsOnFirstUse = false;
#else
inline constexpr bool kPageEngineLoadsOnFirstUse = true;
#endif

// The page engine's libraries and the game's script engine's.
inline const std::vector<std::string> kPageEngineLibraries{"libwebkit2gtk-4.1.so", "libjavascriptcoregtk-4.1.so",
                                                           "libgtk-3.so", "libsoup-3.0.so"};
inline const std::string kScriptEngineLibrary = "libmozjs-102.so";

}  // namespace testsupport
