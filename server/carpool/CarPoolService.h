#pragma once
// The car-pool calls of the mobile-office API: the board of drivers' offers
// and passengers' requests ("listCarInfo", paged and searchable by place,
// "getCarInfo"), the user's own entries ("listAllSelfCarInfo",
// "publishCarInfo", "editCarInfo", "deleteCarInfo", "orderCarInfo") and the
// publishers' cards ("getUserByErpList"). Sealed like every business call;
// the board starts from the demo data (carpool/entries.json, people.json)
// and is kept in memory. Only an entry's publisher may change, withdraw or
// book it, and a user publishes only as themself. Thread-safe.
namespace loopback {

class Server;

class CarPoolService {
 public:
  static void install(Server& server);
};

}  // namespace loopback
