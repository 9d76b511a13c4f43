/*
 * Turns path text from the script into file paths and copies bundle files into Documents. Paths
 * are judged part by part, and a refused one comes back as nullopt before any file is looked at.
 * seedFromBundle maps a Documents path onto the same relative path in the bundle, then hands both
 * full paths to copyAsset, which checks each again against its own root.
 */
#include "GameFiles.h"

#include "foundation/Bundle.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/Sandbox.h"

namespace {

constexpr const char* kLog = "game";

// Whole parts are compared, so "a/../b" is refused even though it would resolve to "b", while a
// name such as "a..b" passes.
bool hasClimb(const GameFiles::Path& path) {
  for (const auto& part : path)
    if (part == "..") return true;
  return false;
}

bool lexicallyInside(const GameFiles::Path& path, const GameFiles::Path& root) {
  const auto normal = path.lexically_normal();
  const auto base = root.lexically_normal();
  auto p = normal.begin();
  for (auto r = base.begin(); r != base.end(); ++r, ++p) {
    if (r->empty()) continue;  // the trailing part of "dir/"
    // With root "/a/Docs", the path "/a/Docs2/x" fails at "Docs2", where a plain text prefix test
    // would let it through.
    if (p == normal.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

GameFiles::Path GameFiles::documents() { return kit::Sandbox::documents(); }

GameFiles::Path GameFiles::resourceBundle() {
  // Absolute, so full paths the script passes compare against it.
  std::error_code ec;
  const Path bundle = kit::Bundle::mainBundle().resourcePath() / "CocosJSGameResource.bundle";
  const Path absolute = std::filesystem::absolute(bundle, ec);
  return ec ? bundle : absolute.lexically_normal();
}

bool GameFiles::isPlainName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the searched set; a view made from the bare literal
  // would end before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<GameFiles::Path> GameFiles::confinedTo(std::string_view text, const Path& root) {
  if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
  const Path path(text);
  if (!path.is_absolute() || hasClimb(path) || !lexicallyInside(path, root)) return std::nullopt;
  return path;
}

std::optional<GameFiles::Path> GameFiles::inDocuments(std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const Path path(relative);
  if (path.is_absolute()) return confinedTo(relative, documents());
  if (hasClimb(path)) return std::nullopt;
  return documents() / path;
}

bool GameFiles::copyAsset(std::string_view source, std::string_view destination) {
  auto from = confinedTo(source, resourceBundle());
  auto to = confinedTo(destination, documents());
  if (!from || !to) {
    kit::Log::warning(kLog, "refused a copy from outside the game bundle or to outside Documents");
    return false;
  }
  auto& fs = kit::FileSystem::shared();
  if (!fs.exists(*from) || fs.isFolder(*from)) return false;
  // An existing destination is left untouched, so a repeated copy returns false.
  if (fs.exists(*to)) return false;
  std::string error;
  const Path folder = to->parent_path();
  if (!fs.isFolder(folder) && !fs.makeFolders(folder, &error)) {
    kit::Log::warning(kLog, "cannot create the copy's folder: " + error);
    return false;
  }
  if (!fs.copyFile(*from, *to, &error)) {
    kit::Log::warning(kLog, "cannot copy a game file: " + error);
    return false;
  }
  return true;
}

bool GameFiles::seedFromBundle(std::string_view relative) {
  auto target = inDocuments(relative);
  if (!target) return false;
  auto& fs = kit::FileSystem::shared();
  if (fs.exists(*target)) return true;
  // Documents/maps/a.js gives maps/a.js under the bundle. Both sides are normalised first because
  // lexically_relative compares parts as they are written.
  const Path seed = resourceBundle() / target->lexically_normal().lexically_relative(documents().lexically_normal());
  return copyAsset(seed.string(), target->string());
}
