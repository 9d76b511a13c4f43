#include "webapps/H5BridgeAddress.h"

#include "foundation/PercentEncoding.h"

namespace {

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::optional<std::vector<std::string>> H5BridgeAddress::piecesOf(const std::string& url) {
  const auto decoded = kit::percentDecode(url);
  if (!decoded) return std::nullopt;
  const auto halves = split(*decoded, "://");
  if (halves.size() < 2 || halves[0] != kScheme) return std::nullopt;
  return split(halves[1], ":/");
}

bool H5BridgeAddress::isCommand(const std::string& url) { return piecesOf(url).has_value(); }
