#include "server/DemoFiles.h"


#include "foundation/FileSystem.h"
#include "server/Server.h"

namespace loopback {

bool DemoFiles::isSafePath(const std::string& path) {
  if (path.empty() || path.size() > 300) return false;
  bool segmentStart = true;
  for (char c : path) {
    if (c == '/') {
      if (segmentStart) return false;
      segmentStart = true;
      continue;
    }
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '@' || c == '.';
    if (!plain || (segmentStart && c == '.')) return false;
    segmentStart = false;
  }
  return !segmentStart;
}

std::string DemoFiles::contentTypeOf(const std::string& path) {
  auto endsWith = [&path](const char* tail) {
    const std::string t = tail;
    return path.size() >= t.size() && path.compare(path.size() - t.size(), t.size(), t) == 0;
  };
  if (endsWith(".png")) return "image/png";
  if (endsWith(".jpg") || endsWith(".jpeg")) return "image/jpeg";
  if (endsWith(".html")) return "text/html;charset=UTF-8";
  if (endsWith(".json")) return "application/json;charset=UTF-8";
  return "application/octet-stream";
}

void DemoFiles::install(Server& server) {
  server.route("GET", "/((?:static|upload|news)/.+)", [&server](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "files";
    const std::string& path = request.captures.at(0);
    if (!isSafePath(path)) return refuse(record, "not a demo file name: " + path, 404);
    const auto bytes = kit::FileSystem::shared().read(server.demoData().folder() / "files" / path);
    if (!bytes) return refuse(record, "no demo file " + path, 404);
    return Reply::text(*bytes, contentTypeOf(path));
  });
}

}  // namespace loopback
