#include "server/shell/AdvertService.h"

#include <fstream>
#include <sstream>

#include "server/Server.h"

namespace loopback {

namespace {

void serveFiles(Server& server, const std::string& pattern, std::string subfolder, std::string type) {
  server.route("GET", pattern, [&server, subfolder, type](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "advert/files";
    auto path = server.demoData().folder() / "advert";
    if (!subfolder.empty()) path /= subfolder;
    path /= request.captures.at(0);
    std::ifstream in(path, std::ios::binary);
    if (!in) return Reply::text("no such file", "text/plain;charset=UTF-8", 404);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Reply::text(bytes.str(), type);
  });
}

}  // namespace

void AdvertService::install(Server& server) {
  // The name patterns keep the path inside the advert folder.
  serveFiles(server, "/advert/pictures/([A-Za-z0-9_-]+\\.png)", "pictures", "image/png");
  serveFiles(server, "/advert/([A-Za-z0-9_-]+\\.html)", "", "text/html;charset=UTF-8");
}

}  // namespace loopback
