#include "server/numbered/MultipartParts.h"

#include "foundation/Strings.h"

namespace loopback {

namespace {

constexpr std::string_view kCrlf = "\r\n";

// The parameters after the first ";" of a header value, names lower-cased,
// quotes taken off.
std::vector<std::pair<std::string, std::string>> parametersOf(std::string_view value) {
  std::vector<std::pair<std::string, std::string>> out;
  std::vector<std::string> pieces = kit::split(value, ";");
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string piece = kit::trim(pieces[i]);
    const auto equals = piece.find('=');
    if (equals == std::string::npos) continue;
    std::string name = kit::lowercase(kit::trim(piece.substr(0, equals)));
    std::string text = kit::trim(piece.substr(equals + 1));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    out.emplace_back(std::move(name), std::move(text));
  }
  return out;
}

std::optional<std::string> parameter(std::string_view value, std::string_view name) {
  for (auto& [key, text] : parametersOf(value))
    if (key == name) return text;
  return std::nullopt;
}

// One part's header lines into the part; false with the reason.
bool readHeaders(std::string_view lines, MultipartParts::Part& part, std::string& reason) {
  bool named = false;
  for (const std::string& line : kit::split(lines, std::string(kCrlf))) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
      reason = "part header line without \":\"";
      return false;
    }
    const std::string field = kit::lowercase(kit::trim(line.substr(0, colon)));
    const std::string value = kit::trim(line.substr(colon + 1));
    if (field == "content-disposition") {
      if (kit::lowercase(kit::trim(kit::split(value, ";").front())) != "form-data") {
        reason = "part disposition is not form-data";
        return false;
      }
      auto name = parameter(value, "name");
      if (!name) {
        reason = "part disposition has no name";
        return false;
      }
      part.name = *name;
      part.fileName = parameter(value, "filename");
      named = true;
    } else if (field == "content-type") {
      part.contentType = value;
    }
  }
  if (!named) reason = "part without a Content-Disposition line";
  return named;
}

}  // namespace

std::optional<std::string> MultipartParts::boundaryOf(std::string_view contentType) {
  const std::string type = kit::lowercase(kit::trim(kit::split(contentType, ";").front()));
  if (type != "multipart/form-data") return std::nullopt;
  auto boundary = parameter(contentType, "boundary");
  if (!boundary || boundary->empty()) return std::nullopt;
  return boundary;
}

bool MultipartParts::parse(std::string_view body, const std::string& boundary, std::vector<Part>& parts,
                           std::string& reason) {
  const std::string delimiter = "--" + boundary;
  const std::string between = std::string(kCrlf) + delimiter;
  if (body.substr(0, delimiter.size()) != delimiter) {
    reason = "body does not start with the boundary line";
    return false;
  }
  std::size_t at = delimiter.size();
  while (true) {
    if (body.substr(at, 2) == "--") {
      const std::string_view rest = body.substr(at + 2);
      if (!rest.empty() && rest != kCrlf) {
        reason = "bytes after the closing boundary";
        return false;
      }
      return true;
    }
    if (body.substr(at, 2) != kCrlf) {
      reason = "boundary line not followed by CRLF";
      return false;
    }
    at += 2;
    const std::size_t headEnd = body.find("\r\n\r\n", at);
    if (headEnd == std::string_view::npos) {
      reason = "part headers do not end with a blank line";
      return false;
    }
    Part part;
    if (!readHeaders(body.substr(at, headEnd - at), part, reason)) return false;
    const std::size_t dataStart = headEnd + 4;
    const std::size_t next = body.find(between, dataStart);
    if (next == std::string_view::npos) {
      reason = "body ends before its closing boundary";
      return false;
    }
    part.data = std::string(body.substr(dataStart, next - dataStart));
    parts.push_back(std::move(part));
    at = next + between.size();
  }
}

}  // namespace loopback
