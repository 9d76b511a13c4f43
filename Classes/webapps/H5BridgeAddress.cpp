/*
 * Reads an address in two independent ways. piecesOf percent-decodes the whole text and cuts it
 * into a command, and isCommand merely asks whether that worked; originOf works on the raw text
 * and reduces it to a comparable scheme and host.
 */
#include "webapps/H5BridgeAddress.h"

#include "foundation/PercentEncoding.h"
#include "foundation/Strings.h"

namespace {

// Empty pieces are kept: "shareShow::/" cut at ":/" gives "shareShow:" and "". Text without the
// separator comes back as one piece.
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

std::string H5BridgeAddress::originOf(const std::string& url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return "";
  const std::size_t start = schemeEnd + 3;
  const std::size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Cuts at the last "@", so user info that itself holds one is dropped whole.
  if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  std::string scheme = kit::lowercase(url.substr(0, schemeEnd));
  std::string host = kit::lowercase(authority);
  // A port the scheme would use anyway is the same origin as none.
  if (scheme == "http" && kit::hasSuffix(host, ":80")) host.resize(host.size() - 3);
  if (scheme == "https" && kit::hasSuffix(host, ":443")) host.resize(host.size() - 4);
  return scheme + "://" + host;
}
