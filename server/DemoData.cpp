#include "server/DemoData.h"

#include <system_error>

#include "foundation/FileSystem.h"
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
  const auto text = kit::FileSystem::shared().read(folder_ / "users.json");
  if (!text) return "";
  const kit::Value users = kit::Value::fromJSON(*text)["users"];
  if (!users.isDictionary() || !users.contains(userName) || !users[userName].isString()) return "";
  const std::string folder = users[userName].asString();
  return isSafeName(folder) && folder.find('/') == std::string::npos ? folder : "";
}

std::optional<Reply> DemoData::find(const std::string& messageName, const std::string& userName) const {
  if (folder_.empty() || !isSafeName(messageName)) return std::nullopt;
  auto& fs = kit::FileSystem::shared();
  auto path = folder_ / (messageName + ".json");
  if (const std::string own = userFolder(userName); !own.empty()) {
    auto mine = folder_ / "users" / own / (messageName + ".json");
    if (fs.isFile(mine)) path = mine;
  }
  if (!fs.isFile(path)) return std::nullopt;
  std::string error;
  const auto text = kit::FileSystem::shared().read(path, &error);
  kit::Value value = text ? kit::Value::fromJSON(*text, &error) : kit::Value();
  if (value.isNil()) {
    kit::Log::warning("server.demo", path.string() + " is not JSON: " + error);
    return Reply::error("demo data for \"" + messageName + "\" is not valid JSON", 500);
  }
  // Sent as written: the author's number forms and key order stay.
  Reply reply;
  reply.body = *text;
  return reply;
}

}  // namespace loopback
