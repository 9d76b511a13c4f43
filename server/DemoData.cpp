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

std::string DemoData::userFolder(const std::string& userName) const {
  if (folder_.empty() || userName.empty()) return "";
  std::ifstream in(folder_ / "users.json", std::ios::binary);
  if (!in) return "";
  std::stringstream text;
  text << in.rdbuf();
  const kit::Value users = kit::Value::fromJSON(text.str())["users"];
  if (!users.isDictionary() || !users.contains(userName) || !users[userName].isString()) return "";
  const std::string folder = users[userName].asString();
  return isSafeName(folder) && folder.find('/') == std::string::npos ? folder : "";
}

std::optional<Reply> DemoData::find(const std::string& messageName, const std::string& userName) const {
  if (folder_.empty() || !isSafeName(messageName)) return std::nullopt;
  std::error_code ec;
  auto path = folder_ / (messageName + ".json");
  if (const std::string own = userFolder(userName); !own.empty()) {
    auto mine = folder_ / "users" / own / (messageName + ".json");
    if (std::filesystem::is_regular_file(mine, ec)) path = mine;
  }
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
