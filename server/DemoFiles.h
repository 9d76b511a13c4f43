#pragma once
// The pictures and pages the demo data points at (function icons, head
// pictures, news pictures and pages): "/static/...", "/upload/..." and
// "/news/..." are served from "<data folder>/files/". Paths stay inside
// that folder: segments of letters, digits, "_", "-", "@" and ".", none
// starting with ".".
#include <string>

namespace loopback {

class Server;

class DemoFiles {
 public:
  static void install(Server& server);
  static bool isSafePath(const std::string& path);
  // By the name's extension; "application/octet-stream" for the rest.
  static std::string contentTypeOf(const std::string& path);
};

}  // namespace loopback
