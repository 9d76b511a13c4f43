#pragma once
// The benefit accounts and coupons of the loopback server, kept per server
// in memory over the demo data:
//
//   getKtaccount       the employee's bound shopping ("ktAccount") and
//                      wallet ("lxzhAccount") accounts, "" while unbound
//   boundAccount       binds a shopping account by name ("ktAccount")
//   residualAmount     what is left of this quarter's allowance
//   grantCoupon        claims the coupons of "deal" (a JSON array of
//                      {"quality": count, "type": "1".."8"}) for the bound
//                      "ktAccount"; refused when the account is not the
//                      bound one, the deal does not read or its total
//                      exceeds what is left
//   kloIdentityVerify  checks "password" against the bound wallet account
//   kloIdentityBind    binds "purseAccount" when "password" is its own
//
// Seeds: the demo replies "getKtaccount" (the accounts bound at the start,
// per user) and "residualAmount" (the quarter's allowance), and
// "benefits/wallets.json" (the wallet accounts with their passwords). A
// shopping account the employee signs in to through the account service
// is bound with bindShoppingAccount. The quarter runs on China time by
// kit::Clock; a new quarter restores the allowance. Requests are sealed
// and opened as every business message; a scripted reply answers in place
// of the state. Thread-safe: the state is behind one lock.
#include <memory>
#include <string>

namespace loopback {

class Server;
class BenefitBook;

class BenefitService {
 public:
  // The coupons' face values in yuan, by "type" 1 to 8.
  static constexpr int kFaceValues[8] = {10, 20, 50, 100, 150, 200, 400, 500};

  static std::shared_ptr<BenefitBook> install(Server& server);
};

class BenefitBook {
 public:
  virtual ~BenefitBook() = default;
  // The device's last signed-in employee gets the shopping account.
  virtual void bindShoppingAccount(const std::string& equipNo, const std::string& account) = 0;
  // The employee's binding ends, as the personnel website's unbinding ends it.
  virtual void unbindShoppingAccount(const std::string& userName) = 0;
  virtual void unbindWallet(const std::string& userName) = 0;
};

}  // namespace loopback
