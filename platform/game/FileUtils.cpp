/*
 * Turns file names into existing files inside the permitted folders and reads them. resolve() is
 * the one gate: it refuses bad names, brings the path and both roots to canonical form, compares
 * them and then asks whether the file exists. Reading, like the lookups in the header, goes
 * through it.
 */
#include "FileUtils.h"

#include <system_error>

#include "foundation/Bundle.h"
#include "foundation/FileSystem.h"
#include "foundation/Sandbox.h"
#include "foundation/TestResets.h"

namespace kit::game {
namespace {

// A static inside a function is made at first use, so it is ready whatever order static objects
// start in.
std::unique_ptr<FileUtils>& slot() {
  static std::unique_ptr<FileUtils> shared;
  return shared;
}

// Between two tests of one process: no delegate, made again at next use.
const ResetForTesting kForgottenBetweenTests([] { slot().reset(); });

// Follows links in the part of the path that exists and tidies the rest. When that fails, the path
// is only tidied as text.
FileUtils::Path settled(const FileUtils::Path& p) {
  std::error_code ec;
  auto c = std::filesystem::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

// Whether p (canonical) lies inside root (canonical).
bool inside(const FileUtils::Path& p, const FileUtils::Path& root) {
  // Compares whole components, so "/app/res2" is not inside "/app/res", though the text begins
  // alike.
  auto r = root.begin();
  auto i = p.begin();
  for (; r != root.end(); ++r, ++i) {
    if (r->empty()) continue;  // a trailing separator
    if (i == p.end() || *i != *r) return false;
  }
  return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  auto& shared = slot();
  if (!shared) {
    // Only the default instance gets init() here; a delegate is stored as it was given.
    shared = std::make_unique<FileUtils>();
    shared->init();
  }
  return *shared;
}

// Destroys the previous instance, so references taken from getInstance() earlier must not be used
// afterwards.
void FileUtils::setDelegate(std::unique_ptr<FileUtils> delegate) { slot() = std::move(delegate); }

FileUtils::Path FileUtils::resourceRoot() const { return Bundle::mainBundle().resourcePath(); }

std::string FileUtils::getWritablePath() const {
  auto path = Sandbox::documents().string();
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

FileUtils::Resolution FileUtils::resolve(std::string_view name) const {
  const std::string text(name);
  if (text.empty()) return {std::nullopt, "an empty file name"};
  // System file calls stop at a NUL, so the name checked and the file opened could differ.
  if (text.find('\0') != std::string::npos) return {std::nullopt, "a file name with a NUL byte"};
  const Path given(text);
  for (const auto& part : given)
    if (part == "..") return {std::nullopt, "'..' is not allowed in a file name: " + text};

  // The roots are settled too: one reached through a link would not match the settled path of a
  // file within it.
  const Path resources = settled(resourceRoot());
  const Path documents = settled(Sandbox::documents());
  Path full;
  if (given.is_absolute()) {
    full = settled(given);
    if (!inside(full, resources) && !inside(full, documents))
      return {std::nullopt, "outside the game's resources and Documents: " + text};
  } else {
    // A link inside the resources could still point out of them.
    full = settled(resources / given);
    // Relative names must end in the resources; unlike absolute ones, they may not lead to
    // Documents.
    if (!inside(full, resources)) return {std::nullopt, "outside the game's resources: " + text};
  }
  auto& fs = FileSystem::shared();
  if (!fs.exists(full) || fs.isFolder(full)) return {std::nullopt, "no such file: " + text};
  return {full, {}};
}

std::optional<std::string> FileUtils::getStringFromFile(std::string_view name, std::string* error) const {
  auto found = resolve(name);
  if (!found.path) {
    if (error) *error = found.error;
    return std::nullopt;
  }
  std::string why;
  auto bytes = FileSystem::shared().read(*found.path, &why);
  if (!bytes && error) *error = "unreadable " + std::string(name) + ": " + why;
  return bytes;
}

}  // namespace kit::game
