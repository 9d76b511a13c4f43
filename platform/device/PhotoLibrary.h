#pragma once
// The phone's photo album as the pickers show it: the pictures (PNG, JPEG,
// GIF) and films (MP4, MOV) of one folder, in name order. The folder is the
// system's side: tests and the simulator set it; without one the album is
// empty. Main thread only.
#include <filesystem>
#include <memory>
#include <vector>

namespace kit {

class Image;

enum class AssetMediaType { Photo, Video };

struct PhotoAsset {
  std::filesystem::path file;
  AssetMediaType mediaType = AssetMediaType::Photo;
  // The picture at its full size; null for a film or a file that does not decode.
  std::shared_ptr<Image> fullResolutionImage() const;
};

class PhotoLibrary {
 public:
  static void setFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();
  static std::vector<PhotoAsset> assets();
};

}  // namespace kit
