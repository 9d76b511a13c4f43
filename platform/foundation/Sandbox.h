#pragma once
// The installation's own folder, laid out as the phone's application
// sandbox: Documents, Library/Caches, Library/Preferences,
// Library/Application Support and tmp.
#include <filesystem>
#include <string>

namespace kit {

class Sandbox {
 public:
  using Path = std::filesystem::path;

  // Uses root as the sandbox, creating the folders. Call before anything
  // that persists (user defaults, stores) is first used.
  static void use(const Path& root);
  // --sandbox DIR, else $KTLO_SANDBOX, else the user's data folder.
  static void configure(int argc, char** argv);

  static Path root();
  static Path documents() { return root() / "Documents"; }
  static Path library() { return root() / "Library"; }
  static Path caches() { return root() / "Library" / "Caches"; }
  static Path preferences() { return root() / "Library" / "Preferences"; }
  static Path applicationSupport() { return root() / "Library" / "Application Support"; }
  static Path tmp() { return root() / "tmp"; }
  static Path keychain() { return root() / "Library" / "Keychains"; }

  static Path defaultRoot();
};

}  // namespace kit
