/*
 * Lists the chosen folder afresh on each call and sorts its files into photos and films by
 * extension alone. No file is decoded until its picture is asked for.
 */
#include "device/PhotoLibrary.h"

#include <algorithm>
#include <cctype>

#include "foundation/FileSystem.h"
#include "ui/Image.h"

namespace kit {

namespace {

std::filesystem::path& folderPath() {
  static auto* path = new std::filesystem::path;
  return *path;
}

std::string extensionOf(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Taking unsigned char matters: tolower is undefined for negative values, which bytes of
  // non-ASCII names can be.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

}  // namespace

std::shared_ptr<Image> PhotoAsset::fullResolutionImage() const {
  if (mediaType != AssetMediaType::Photo) return nullptr;
  return Image::imageWithContentsOfFile(file);
}

void PhotoLibrary::setFolder(std::filesystem::path folder) { folderPath() = std::move(folder); }

const std::filesystem::path& PhotoLibrary::folder() { return folderPath(); }

std::vector<PhotoAsset> PhotoLibrary::assets() {
  std::vector<PhotoAsset> out;
  auto& fs = FileSystem::shared();
  if (folderPath().empty() || !fs.isFolder(folderPath())) return out;
  // A folder that cannot be listed reads as an empty album.
  for (const auto& name : fs.list(folderPath()).value_or(std::vector<std::string>())) {
    const std::filesystem::path path = folderPath() / name;
    if (!fs.isFile(path)) continue;
    const std::string ext = extensionOf(path);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".gif")
      out.push_back({path, AssetMediaType::Photo});
    else if (ext == ".mp4" || ext == ".mov")
      out.push_back({path, AssetMediaType::Video});
  }
  // Compares names as text, not as numbers, so "10.png" comes before "2.png".
  std::sort(out.begin(), out.end(), [](const PhotoAsset& a, const PhotoAsset& b) { return a.file < b.file; });
  return out;
}

}  // namespace kit
