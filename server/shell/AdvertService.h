#pragma once
// The advert side of the loopback server: the demo advert pictures at
// "/advert/pictures/<name>.png" and pages at "/advert/<name>.html" from the
// data folder. The configuration ("advert/startAdvert") is demo data like
// any business message; its "{server}" addresses follow the server in use.
namespace loopback {

class Server;

class AdvertService {
 public:
  static constexpr const char* kConfigMessage = "advert/startAdvert";
  static void install(Server& server);
};

}  // namespace loopback
