/*
 * Answers the benefit messages out of one Book, which the route handler shares with the caller of
 * install. A request goes through openBusiness first; a reply from there is sent as it is,
 * otherwise Book::answer picks the action by message name. Employee records are created on first
 * use from the demo replies and get a new allowance on the first access in another quarter. The
 * public methods take the lock, and the private helpers that touch employee state count on it
 * being held.
 */
#include "server/benefits/BenefitService.h"

#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/Clock.h"
#include "foundation/FileSystem.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

namespace {

constexpr double kCompanyZoneOffset = 8 * 3600;
constexpr const char* kNotBound = "您还未绑定岚迅账号，请先绑定";
constexpr const char* kWrongAccount = "领取账号与绑定的岚迅账号不一致";
constexpr const char* kBadDeal = "领取信息有误，请重新选择";
constexpr const char* kOverAllowance = "领取金额超过本季度剩余可领金额";
constexpr const char* kNoWallet = "岚迅钱包账号未绑定";
constexpr const char* kWrongPassword = "岚迅钱包账号或密码错误";

int quarterNow() {
  // Shifting the time and reading it as UTC gives the date in China whatever time zone the process
  // runs in.
  const std::time_t t = static_cast<std::time_t>(kit::Clock::nowSeconds() + kCompanyZoneOffset);
  std::tm parts{};
  gmtime_r(&t, &parts);
  // Quarters are numbered in one running sequence, so a change of year is a change of quarter too:
  // May 2024 is 2024 * 4 + 4 / 3 = 8097.
  return (parts.tm_year + 1900) * 4 + parts.tm_mon / 3;
}

// A value of another type reads as "", so a JSON number where text is expected is handled like a
// blank field.
std::string text(const kit::Value& value) { return value.isString() ? value.asString() : std::string(); }

// A count as the app writes it: decimal digits, above 0.
std::optional<long> countOf(const std::string& digits) {
  // Six digits at most keep std::stol and the totals built from the count in range. Leading zeros
  // are accepted: "007" is 7.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  const long n = std::stol(digits);
  if (n <= 0) return std::nullopt;
  return n;
}

// The total of a deal in yuan, or nothing when it does not read.
std::optional<long> dealTotal(const std::string& deal) {
  // One unreadable item voids the whole deal. Two coupons of type "3" and one of type "1" come to
  // 2 * 50 + 10 = 110.
  const kit::Value items = kit::Value::fromJSON(deal);
  if (!items.isArray() || items.count() == 0) return std::nullopt;
  long total = 0;
  for (std::size_t i = 0; i < items.count(); ++i) {
    const kit::Value& item = items[i];
    if (!item.isDictionary()) return std::nullopt;
    auto count = countOf(text(item["quality"]));
    auto type = countOf(text(item["type"]));
    // countOf has already ruled out 0, so with this upper limit the index below stays within the
    // eight face values.
    if (!count || !type || *type > 8) return std::nullopt;
    total += *count * BenefitService::kFaceValues[*type - 1];
  }
  return total;
}

class Book : public BenefitBook {
 public:
  explicit Book(const DemoData& demo) : demo_(demo) {
    const auto bytes = kit::FileSystem::shared().read(demo.folder() / "benefits" / "wallets.json");
    const kit::Value wallets = kit::Value::fromJSON(bytes.value_or(""))["wallets"];
    // Without an array the loop does not run and no wallet can be opened. When an account is
    // listed twice, the later password counts.
    for (std::size_t i = 0; wallets.isArray() && i < wallets.count(); ++i)
      walletPasswords_[text(wallets[i]["account"])] = text(wallets[i]["password"]);
  }

  void bindShoppingAccount(const std::string& equipNo, const std::string& account) override {
    std::lock_guard<std::mutex> lock(mutex_);
    auto user = deviceUsers_.find(equipNo);
    // The device is known once a benefit request from it has reached answer; before that the
    // sign-in binds nothing.
    if (user == deviceUsers_.end() || account.empty()) return;
    employee(user->second).ktAccount = account;
  }

  void unbindShoppingAccount(const std::string& userName) override {
    std::lock_guard<std::mutex> lock(mutex_);
    employee(userName).ktAccount.clear();
  }

  void unbindWallet(const std::string& userName) override {
    std::lock_guard<std::mutex> lock(mutex_);
    employee(userName).lxzhAccount.clear();
  }

  Reply answer(const RecordedRequest& record) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded ahead of the dispatch, so even a message refused below ties the device to this
    // employee for bindShoppingAccount.
    if (!record.equipNo.empty()) deviceUsers_[record.equipNo] = record.userName;
    Employee& me = employee(record.userName);
    const kit::Value& p = record.params;
    const std::string& name = record.messageName;
    if (name == "getKtaccount")
      return Reply::success(kit::Value::dictionary({{"ktAccount", me.ktAccount}, {"lxzhAccount", me.lxzhAccount}}));
    if (name == "boundAccount") {
      const std::string account = text(p["ktAccount"]);
      // Spaces are dropped just for this test; the account is stored as it was sent.
      if (kit::replaceAll(account, " ", "").empty()) return Reply::error("账号不能为空");
      me.ktAccount = account;
      return Reply::json(kit::Value::dictionary({{"errorCode", "0"}, {"errorMsg", "绑定成功"}}));
    }
    if (name == "residualAmount") return amountReply(me);
    if (name == "grantCoupon") return grant(me, p);
    if (name == "kloIdentityVerify") {
      if (me.lxzhAccount.empty()) return Reply::error(kNoWallet);
      if (text(p["purseAccount"]) != me.lxzhAccount || !walletOpens(me.lxzhAccount, text(p["password"])))
        return Reply::error(kWrongPassword);
      return Reply::success(kit::Value::dictionary());
    }
    if (name == "kloIdentityBind") {
      const std::string account = text(p["purseAccount"]);
      // No earlier binding is needed, and an existing one is replaced.
      if (!walletOpens(account, text(p["password"]))) return Reply::error(kWrongPassword);
      me.lxzhAccount = account;
      return Reply::success(kit::Value::dictionary({{"lxzhAccount", account}}));
    }
    return Reply::error("unknown benefit message", 404);
  }

 private:
  struct Employee {
    std::string ktAccount, lxzhAccount;
    // Stands for no quarter yet. It differs from the present quarter numbers, so the first
    // employee() call fills in left.
    int quarter = 0;
    long left = 0;
  };

  Employee& employee(const std::string& user) {
    auto [it, fresh] = employees_.try_emplace(user);
    Employee& e = it->second;
    // The seed is read just when the record is created, so an account unbound later does not come
    // back from the demo data.
    if (fresh) {
      if (auto seed = demo_.find("getKtaccount", user)) {
        const kit::Value content = kit::Value::fromJSON(seed->body)["content"];
        e.ktAccount = text(content["ktAccount"]);
        e.lxzhAccount = text(content["lxzhAccount"]);
      }
    }
    // Renewal happens on access, without a timer. The allowance is assigned, not added, so an
    // unclaimed rest is not carried over.
    if (const int q = quarterNow(); e.quarter != q) {
      e.quarter = q;
      e.left = allowance(user);
    }
    return e;
  }

  long allowance(const std::string& user) const {
    if (auto seed = demo_.find("residualAmount", user))
      return kit::intValue(text(kit::Value::fromJSON(seed->body)["content"]["amount"]));
    return 600;
  }

  bool walletOpens(const std::string& account, const std::string& password) const {
    auto it = walletPasswords_.find(account);
    // An empty password is refused even if the wallet entry itself holds none, which the
    // constructor stores as "".
    return it != walletPasswords_.end() && !password.empty() && it->second == password;
  }

  static Reply amountReply(const Employee& me) {
    return Reply::success(kit::Value::dictionary({{"amount", std::to_string(me.left)}}));
  }

  Reply grant(Employee& me, const kit::Value& p) {
    // Every refusal comes before the subtraction, so a refused claim leaves the allowance as it
    // was. With 600 left, a deal of 110 is answered with "490".
    if (me.ktAccount.empty()) return Reply::error(kNotBound);
    if (text(p["ktAccount"]) != me.ktAccount) return Reply::error(kWrongAccount);
    auto total = dealTotal(text(p["deal"]));
    if (!total) return Reply::error(kBadDeal);
    if (*total > me.left) return Reply::error(kOverAllowance);
    me.left -= *total;
    return amountReply(me);
  }

  // Held by reference, so the demo data must outlive the book.
  const DemoData& demo_;
  // Guards employees_ and deviceUsers_; walletPasswords_ is filled in the constructor and just
  // read afterwards.
  std::mutex mutex_;
  std::map<std::string, Employee> employees_;
  std::map<std::string, std::string> deviceUsers_;
  std::map<std::string, std::string> walletPasswords_;
};

}  // namespace

std::shared_ptr<BenefitBook> BenefitService::install(Server& server) {
  auto book = std::make_shared<Book>(server.demoData());
  server.route("GET|POST", "/kloMobile/(getKtaccount|boundAccount|residualAmount|grantCoupon|kloIdentityVerify|kloIdentityBind)",
               [&server, book](const HttpRequest& request, RecordedRequest& record) {
                 if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
                 return book->answer(record);
               });
  // The caller gets the same book the handler holds, so bindings made through it show in later
  // replies.
  return book;
}

}  // namespace loopback
