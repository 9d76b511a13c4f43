#pragma once
// Every service of the company's servers beyond the mobile-office core:
// the log collector, the numbered requests with the head-image upload, and
// the account service. The program and the simulator install them alike.
#include <memory>

namespace loopback {

class AccountService;
class BenefitBook;
class Server;

// What tests script or inspect beyond the server's own message scripts.
struct CompanyServices {
  std::shared_ptr<AccountService> accounts;
  std::shared_ptr<BenefitBook> benefits;
};

CompanyServices installCompanyServices(Server& server);

}  // namespace loopback
