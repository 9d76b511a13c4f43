#pragma once
// A multipart/form-data body with a caller-given boundary. Each part is
// "--boundary" CRLF, its header lines, a blank line, its bytes and CRLF; the
// body ends with "--boundary--" and nothing after it.
#include <string>
#include <vector>

#include "foundation/Bytes.h"

namespace kit {

class MultipartForm {
 public:
  // An empty boundary is replaced by a random one.
  explicit MultipartForm(std::string boundary);

  // Content-Disposition: form-data; name="name"
  void addText(std::string name, std::string value);
  // Content-Disposition: form-data; name="name"; filename="fileName"
  // Content-Type: mimeType
  void addFile(std::string name, std::string fileName, std::string mimeType, Bytes data);

  const std::string& boundary() const { return boundary_; }
  // "multipart/form-data; boundary=" and the boundary.
  std::string contentType() const;
  Bytes body() const;

 private:
  struct Part {
    std::string name;
    std::string fileName;  // empty for a text part
    std::string mimeType;
    Bytes data;
    bool isFile = false;
  };
  std::string boundary_;
  std::vector<Part> parts_;
};

}  // namespace kit
