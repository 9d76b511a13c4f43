/*
 * Serves advert pictures and pages from the data folder through one shared handler, registered
 * once per kind with its own pattern, subfolder and content type. The file is read on each
 * request, and one that cannot be read gives a 404.
 */
#include "server/shell/AdvertService.h"


#include "foundation/FileSystem.h"
#include "server/Server.h"

namespace loopback {

namespace {

void serveFiles(Server& server, const std::string& pattern, std::string subfolder, std::string type) {
  // The texts are captured by copy because the handler outlives this call; the server is held by
  // reference.
  server.route("GET", pattern, [&server, subfolder, type](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "advert/files";
    auto path = server.demoData().folder() / "advert";
    if (!subfolder.empty()) path /= subfolder;
    path /= request.captures.at(0);
    const auto bytes = kit::FileSystem::shared().read(path);
    if (!bytes) return Reply::text("no such file", "text/plain;charset=UTF-8", 404);
    return Reply::text(*bytes, type);
  });
}

}  // namespace

void AdvertService::install(Server& server) {
  // The name patterns keep the path inside the advert folder.
  serveFiles(server, "/advert/pictures/([A-Za-z0-9_-]+\\.png)", "pictures", "image/png");
  serveFiles(server, "/advert/([A-Za-z0-9_-]+\\.html)", "", "text/html;charset=UTF-8");
}

}  // namespace loopback
