#pragma once
// Every service of the company's servers beyond the mobile-office core:
// the log collector, the numbered requests with the head-image upload, and
// the account service. The program and the simulator install them alike.
namespace loopback {

class Server;

void installCompanyServices(Server& server);

}  // namespace loopback
