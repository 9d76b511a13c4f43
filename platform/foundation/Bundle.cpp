#include "foundation/Bundle.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/TestResets.h"

namespace kit {

namespace {

constexpr const char* kDefaultIdentifier = "com.KT.KTLO";

Bundle::Path mainResourcesFolder() {
  if (const char* env = std::getenv("KTLO_RESOURCES"); env && *env) return env;
  return Bundle::Path(KTLO_SOURCE_DIR) / "Resources";
}

// A relative path that stays inside the folder it is joined to.
bool staysInside(std::string_view relative) {
  if (relative.find('\0') != std::string_view::npos) return false;
  Bundle::Path p{std::string(relative)};
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::string fileNameOf(std::string_view name, std::string_view type) {
  if (!type.empty() && type.front() == '.') type.remove_prefix(1);
  std::string file(name);
  if (!type.empty()) file += "." + std::string(type);
  return file;
}

std::string shownName(std::string_view fileName, std::string_view directory) {
  return directory.empty() ? std::string(fileName) : std::string(directory) + "/" + std::string(fileName);
}

// 2 for "icon@2x", 3 for "icon@3x", else 0.
int namedScale(std::string_view base) {
  if (base.size() < 4 || base[base.size() - 3] != '@' || base.back() != 'x') return 0;
  const char digit = base[base.size() - 2];
  return digit == '2' || digit == '3' ? digit - '0' : 0;
}

}  // namespace

Bundle::Bundle(Path resourcePath) : resourcePath_(std::move(resourcePath)) {}

Bundle& Bundle::mainBundle() {
  // Set between two tests of one process: the next use makes the bundle
  // again if its folder has changed, as a new process would. Earlier ones
  // are kept, for what still holds them.
  static std::atomic<bool> forgotten{false};
  static std::atomic<Bundle*> main = [] {
    addResetForTesting([] { forgotten = true; });
    return new Bundle(mainResourcesFolder());  // lives for the process
  }();
  if (forgotten.exchange(false)) {
    static auto* earlier = new std::vector<Bundle*>;
    Path folder = mainResourcesFolder();
    if (folder != main.load()->resourcePath()) {
      earlier->push_back(main);
      main = new Bundle(std::move(folder));
    }
  }
  return *main.load();
}

std::optional<std::string> Bundle::pathForResource_ofType(std::string_view name, std::string_view type) const {
  return pathForResource_ofType_inDirectory(name, type, {});
}

std::optional<std::string> Bundle::pathForResource_ofType_inDirectory(std::string_view name, std::string_view type,
                                                                       std::string_view directory) const {
  const std::string file = fileNameOf(name, type);
  if (auto found = locate(file, directory)) return found->string();
  Log::warning(kLogMissingResource, shownName(file, directory));
  return std::nullopt;
}

bool Bundle::resourceExists(std::string_view name, std::string_view type, std::string_view directory) const {
  return locate(fileNameOf(name, type), directory).has_value();
}

std::optional<Bundle::ImageResource> Bundle::pathForImageNamed(std::string_view name, double screenScale) const {
  std::string base(name), ext = "png";
  if (auto dot = base.rfind('.'); dot != std::string::npos && dot > 0 && base.find('/', dot) == std::string::npos) {
    ext = base.substr(dot + 1);
    base.resize(dot);
  }
  std::vector<std::pair<std::string, int>> candidates;  // file, scale
  if (int named = namedScale(base)) {
    candidates.emplace_back(base + "." + ext, named);
  } else {
    const int preferred = std::max(1, static_cast<int>(std::lround(screenScale)));
    std::vector<int> scales{preferred};
    for (int s : {1, 2, 3})
      if (s != preferred) scales.push_back(s);
    for (int s : scales) candidates.emplace_back((s == 1 ? base : base + "@" + std::to_string(s) + "x") + "." + ext, s);
  }
  for (const auto& [file, scale] : candidates)
    if (auto found = locate(file, {})) return ImageResource{found->string(), static_cast<double>(scale)};
  Log::warning(kLogMissingResource, "picture " + std::string(name));
  return std::nullopt;
}

std::optional<Bundle::Path> Bundle::locate(std::string_view fileName, std::string_view directory) const {
  if (fileName.empty() || !staysInside(fileName) || !staysInside(directory)) return std::nullopt;
  const Path direct = resourcePath_ / std::string(directory) / std::string(fileName);
  if (FileSystem::shared().isFile(direct)) return direct;
  // A ".bundle" is a folder of resources of its own, found where it is named.
  if (fileName.ends_with(".bundle") && FileSystem::shared().isFolder(direct)) return direct;
  // Only plain names are looked for below the top; a folder given is exact.
  if (!directory.empty() || fileName.find('/') != std::string_view::npos) return std::nullopt;
  return findInIndex(std::string(fileName));
}

std::optional<Bundle::Path> Bundle::findInIndex(const std::string& fileName) const {
  std::lock_guard lock(mutex_);
  if (!indexed_) buildIndex();
  auto it = index_.find(fileName);
  if (it != index_.end() && FileSystem::shared().isFile(it->second)) return it->second;
  return std::nullopt;
}

// Sorted walk, so a name present twice resolves the same way every run.
// The top's own files are found directly (locate looks there first), so
// only the folders below it are walked.
void Bundle::buildIndex() const {
  indexed_ = true;
  FileSystem& fs = FileSystem::shared();
  const auto top = fs.listWithKinds(resourcePath_);
  if (!top) return;
  for (const auto& entry : *top) {
    if (!entry.folder) continue;
    for (auto& f : fs.filesBelow(resourcePath_ / entry.name)) index_.emplace(f.filename().string(), f);
  }
}

const Value& Bundle::infoDictionary() const {
  std::call_once(infoOnce_, [this] {
    std::string error;
    Value info = PropertyList::readFile(resourcePath_ / "Info.plist", &error);
    if (!info.isDictionary()) {
      Log::error("bundle", "Info.plist unreadable: " + (error.empty() ? "not a dictionary" : error));
      info = Value(Dictionary());
    }
    info_ = std::move(info);
  });
  return info_;
}

const Value& Bundle::objectForInfoDictionaryKey(std::string_view key) const { return infoDictionary()[key]; }

std::string Bundle::bundleIdentifier() const {
  const Value& id = objectForInfoDictionaryKey("CFBundleIdentifier");
  return id.isString() && !id.asString().empty() ? id.asString() : kDefaultIdentifier;
}

}  // namespace kit
