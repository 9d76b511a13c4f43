#pragma once
// Reads the QR codes in a camera frame with zbar: every code the picture
// holds, as its text (UTF-8), in the order zbar finds them. A picture with
// no code, or a file that is no picture, gives none. Safe on any thread.
//
// zbar sits in a module opened on the first frame read (see
// foundation/EngineModule.h); when it cannot be opened a read gives no
// texts and sets *error to why.
#include <filesystem>
#include <string>
#include <vector>

namespace kit {

class Image;

class QRCodeReader {
 public:
  static constexpr const char* kModule = "libkit_zbar.so";
  static constexpr const char* kEntry = "ktlo_qr_read";

  static std::vector<std::string> textsInImage(const Image& image, std::string* error = nullptr);
  // A frame handed to the camera as a picture file (PNG or JPEG).
  static std::vector<std::string> textsInFile(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace kit
