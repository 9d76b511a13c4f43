#pragma once
// The sign-in messages of the mobile-office server, as the loopback server
// plays them for the accounts it knows (demo data "signInAccounts.json"):
//   unionLogin1        the password login: a wrong password is refused with
//                      an empty content; a device the account has not yet
//                      confirmed is answered with "operationCode" "0001"
//   getValidateMessge  "sends" the account's SMS code for this device and
//                      answers which phone it went to
//   unionLogin         the login with that code: another code (or none
//                      asked for) is refused; the right one confirms the
//                      device and signs in
// Each body must be sealed under the "randomNum" getRandomNum issued to the
// account as typed (the numbered routes' opening does that). Scripted
// replies come first; an account the book does not know is answered as
// before (its demo data).
//
// "/notice.html": the number-error notice page ("notice.html" of the demo
// data), with its "objc://backToLoginVC::/" link back to the sign-in screen.
//
// The book lives as long as the routes (the server owns them); handlers run
// on the server's listener threads, so it locks.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "foundation/Value.h"

namespace loopback {

class Server;

struct SignInAccount {
  std::string userName;
  std::string password;
  std::string mobile;
  std::string smsCode;
  // The device must be confirmed by SMS before the first login from it.
  bool confirmsDevices = true;
  // The reply's content on success: realName, sex, isAttendance, ktAccount, userIcon.
  kit::Value content;

  static std::optional<SignInAccount> fromValue(const kit::Value& value);
};

class SignInBook {
 public:
  static constexpr const char* kAccountsFile = "signInAccounts.json";

  // The accounts of "<dataFolder>/signInAccounts.json" (none when missing or unreadable).
  explicit SignInBook(const std::filesystem::path& dataFolder);

  void addAccount(SignInAccount account);
  std::optional<SignInAccount> account(const std::string& userName) const;

  bool isConfirmed(const std::string& userName, const std::string& device) const;
  void confirm(const std::string& userName, const std::string& device);
  // The code "sent" to the account for the device, if one was asked for.
  std::optional<std::string> sentCode(const std::string& userName, const std::string& device) const;
  void setSentCode(const std::string& userName, const std::string& device, std::optional<std::string> code);

 private:
  using Key = std::pair<std::string, std::string>;
  mutable std::mutex mutex_;
  std::map<std::string, SignInAccount> accounts_;
  std::set<Key> confirmed_;
  std::map<Key, std::string> sentCodes_;
};

class SignInService {
 public:
  static constexpr const char* kNoticePath = "/notice.html";
  static constexpr const char* kNoticeFile = "notice.html";

  // Adds the routes over the numbered ones; answers the book they use.
  static std::shared_ptr<SignInBook> install(Server& server);
  // The book the server's routes use, while they live; null before install.
  static std::shared_ptr<SignInBook> bookOf(const Server& server);
};

}  // namespace loopback
