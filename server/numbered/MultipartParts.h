#pragma once
// Reads a multipart/form-data body the way the upload servlet does: parts
// between "--boundary" lines, each with its header lines, a blank line and
// its bytes up to the CRLF before the next boundary line; the body ends
// with "--boundary--" (a CRLF after it is allowed). Stateless.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loopback {

class MultipartParts {
 public:
  struct Part {
    std::string name;                        // the Content-Disposition's name
    std::optional<std::string> fileName;     // its filename, for file parts
    std::optional<std::string> contentType;  // the part's Content-Type line
    std::string data;                        // the bytes, as sent
  };

  // The boundary of "multipart/form-data; boundary=..." (quoted or not);
  // nullopt for another type or no boundary.
  static std::optional<std::string> boundaryOf(std::string_view contentType);

  // False with a plain reason when the body is not made that way; `parts`
  // then holds the parts read before the fault.
  static bool parse(std::string_view body, const std::string& boundary, std::vector<Part>& parts,
                    std::string& reason);
};

}  // namespace loopback
