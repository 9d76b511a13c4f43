#pragma once
// The coupons this device has claimed, kept per employee in the user
// defaults ("benefitClaims": {userName: [{"date": "yyyy.MM.dd", "quarter":
// "2026Q1", "amount": total, "items": [{"face": 100, "count": 4}, ...]}]}),
// so the claim records can show the employee's own claims of the quarter:
// the server offers no record list. Main thread only.
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/Value.h"

class BenefitClaimLog {
 public:
  static constexpr const char* kDefaultsKey = "benefitClaims";

  struct Item {
    int face = 0;
    long long count = 0;
  };
  struct Claim {
    std::string date;
    long long amount = 0;
    std::vector<Item> items;
  };

  // "2026Q1" for a day of January to March 2026, on the device's calendar.
  static std::string quarterOf(kit::Date date);
  static void record(const std::string& userName, const Claim& claim, kit::Date when);
  // The employee's claims of the quarter of `now`, the latest first.
  static std::vector<Claim> claimsOfQuarter(const std::string& userName, kit::Date now);
};
