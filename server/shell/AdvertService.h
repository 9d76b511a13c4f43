#pragma once
// The advert side of the loopback server: the advert configuration
// ("advert/startAdvert", sealed like every business message) with "{server}"
// in its texts replaced by this server's own address, so the demo picture
// and page load from wherever the server listens; and the demo advert
// pictures at "/advert/pictures/<name>.png" from the data folder.
namespace loopback {

class Server;

class AdvertService {
 public:
  static constexpr const char* kConfigMessage = "advert/startAdvert";
  static void install(Server& server);
};

}  // namespace loopback
