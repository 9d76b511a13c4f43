#pragma once
// Reads the QR codes in a camera frame with zbar: every code the picture
// holds, as its text (UTF-8), in the order zbar finds them. A picture with
// no code, or a file that is no picture, gives none. Safe on any thread.
#include <filesystem>
#include <string>
#include <vector>

namespace kit {

class Image;

class QRCodeReader {
 public:
  static std::vector<std::string> textsInImage(const Image& image);
  // A frame handed to the camera as a picture file (PNG or JPEG).
  static std::vector<std::string> textsInFile(const std::filesystem::path& path);
};

}  // namespace kit
