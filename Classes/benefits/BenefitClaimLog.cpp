/*
 * Keeps claims as one dictionary in the user defaults, with a list of entries under each user
 * name. Recording reads the whole dictionary, appends to one list and writes everything back;
 * reading picks the entries whose stored quarter text equals that of the given date. Both sides
 * get that text from quarterOf, so a change to its format would hide the claims already stored.
 */
#include "benefits/BenefitClaimLog.h"

#include "foundation/DateFormatter.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

std::string BenefitClaimLog::quarterOf(kit::Date date) {
  const std::string month = kit::DateFormatter("yyyy-MM").stringFromDate(date);
  // For "2026-05" the text from index 5 is "05", so m is 5 and (5 - 1) / 3 + 1 gives 2: "2026Q2".
  const int m = kit::intValue(month.substr(5));
  return month.substr(0, 4) + "Q" + std::to_string((m - 1) / 3 + 1);
}

void BenefitClaimLog::record(const std::string& userName, const Claim& claim, kit::Date when) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  kit::Value all = defaults.dictionaryForKey(kDefaultsKey);
  // A missing or wrongly typed value is replaced by an empty container, here for the whole log and
  // below for the one user's list.
  if (!all.isDictionary()) all = kit::Value::dictionary();
  kit::Value mine = all[userName].isArray() ? all[userName] : kit::Value::array();
  kit::Value items = kit::Value::array();
  for (const Item& item : claim.items)
    items.append(kit::Value::dictionary({{"face", item.face}, {"count", static_cast<std::int64_t>(item.count)}}));
  // Date and quarter both come from `when`; the date inside `claim` is not read.
  mine.append(kit::Value::dictionary({{"date", kit::DateFormatter("yyyy.MM.dd").stringFromDate(when)},
                                      {"quarter", quarterOf(when)},
                                      {"amount", static_cast<std::int64_t>(claim.amount)},
                                      {"items", items}}));
  all.set(userName, mine);
  defaults.setObject_forKey(all, kDefaultsKey);
  defaults.synchronize();
}

std::vector<BenefitClaimLog::Claim> BenefitClaimLog::claimsOfQuarter(const std::string& userName, kit::Date now) {
  const kit::Value mine = kit::UserDefaults::standardUserDefaults().dictionaryForKey(kDefaultsKey)[userName];
  const std::string quarter = quarterOf(now);
  std::vector<Claim> out;
  // Entries are appended as they are recorded, so counting down yields the latest first. The test
  // runs before the decrement, so an empty list is skipped and the unsigned index does not wrap
  // inside the loop.
  for (std::size_t i = mine.count(); i-- > 0;) {
    const kit::Value& entry = mine[i];
    if (!entry.isDictionary() || !entry["quarter"].isString() || entry["quarter"].asString() != quarter) continue;
    Claim claim;
    claim.date = entry["date"].isString() ? entry["date"].asString() : "";
    claim.amount = entry["amount"].asInteger();
    const kit::Value& items = entry["items"];
    for (std::size_t j = 0; j < items.count(); ++j)
      claim.items.push_back({static_cast<int>(items[j]["face"].asInteger()), items[j]["count"].asInteger()});
    out.push_back(std::move(claim));
  }
  return out;
}
