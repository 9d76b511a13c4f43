#include "server/DemoData.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/Log.h"
#include "foundation/Value.h"

namespace loopback {

bool DemoData::isSafeName(const std::string& messageName) {
  if (messageName.empty() || messageName.size() > 200) return false;
  bool segmentStart = true;
  for (char c : messageName) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (c == '/') {
      if (segmentStart) return false;  // empty segment
      segmentStart = true;
      continue;
    }
    if (c == '.') {
      if (segmentStart) return false;
    } else if (!plain) {
      return false;
    }
    segmentStart = false;
  }
  return !segmentStart;
}

std::optional<Reply> DemoData::find(const std::string& messageName) const {
  if (folder_.empty() || !isSafeName(messageName)) return std::nullopt;
  const auto path = folder_ / (messageName + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  kit::Value value = kit::Value::fromJSON(text.str(), &error);
  if (value.isNil()) {
    kit::Log::warning("server.demo", path.string() + " is not JSON: " + error);
    return Reply::error("demo data for \"" + messageName + "\" is not valid JSON", 500);
  }
  // Sent as written: the author's number forms and key order stay.
  Reply reply;
  reply.body = text.str();
  return reply;
}

}  // namespace loopback
