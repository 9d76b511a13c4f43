/*
 * Answers the three sign-in messages and the notice page for one server. A message passes through
 * signInMessage, where the numbered opening, a scripted reply or an account unknown to the book
 * can end it early, and what remains goes to answer. The SignInBook shared by the route handler
 * holds the accounts, the confirmed devices and the codes sent. A new device therefore takes three
 * calls in order: a password login that is turned back, a code request that stores a code, and a
 * code login that uses it up and confirms the device.
 */
#include "server/login/SignInService.h"


#include "foundation/FileSystem.h"
#include "server/FormText.h"
#include "server/HttpRequest.h"
#include "server/MobileOfficeApi.h"
#include "server/RecordedRequest.h"
#include "server/Reply.h"
#include "server/Server.h"
#include "server/numbered/NumberedRequests.h"

namespace loopback {

namespace {

// These names build the route pattern in install and are compared with messageName in answer, so
// both places follow a change here. The spelling is part of the address the app calls.
constexpr const char* kPasswordLogin = "unionLogin1";
constexpr const char* kCodeRequest = "getValidateMessge";
constexpr const char* kCodeLogin = "unionLogin";

constexpr const char* kWrongPassword = "用户名或密码错误";
constexpr const char* kConfirmDevice = "当前设备首次登录，请进行短信验证";
constexpr const char* kNoCodeAsked = "请先获取验证码";
constexpr const char* kWrongCode = "验证码错误，请重新输入";
constexpr const char* kDeviceConfirmation = "0001";

std::optional<std::string> readText(const std::filesystem::path& path) {
  return kit::FileSystem::shared().read(path);
}

// {"errorCode":"1","errorMsg":message,"content":content}
Reply errorWithContent(const std::string& message, kit::Value content) {
  return Reply::json(
      kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", message}, {"content", std::move(content)}}));
}

std::string sealedField(const RecordedRequest& record, const char* name) { return record.params[name].asString(); }

// The device of the sealed text, else of the form.
std::string deviceOf(const RecordedRequest& record) {
  // The book keys confirmations and codes by this text. A code asked for under one device text is
  // not found by a login that arrives with another.
  std::string device = sealedField(record, "equipNo");
  return device.empty() ? record.equipNo : device;
}

std::string lastDigits(const std::string& mobile) {
  return mobile.size() > 4 ? mobile.substr(mobile.size() - 4) : mobile;
}

kit::Value withoutIcon(kit::Value content) {
  content.remove("userIcon");
  return content;
}

// The app percent-encodes the password inside the sealed text.
bool passwordMatches(const RecordedRequest& record, const SignInAccount& account) {
  // The optional is empty when the text cannot be decoded, and that counts as a wrong password.
  auto typed = FormText::percentDecode(sealedField(record, "password"));
  return typed && *typed == account.password;
}

Reply answer(SignInBook& book, const SignInAccount& account, RecordedRequest& record) {
  const std::string device = deviceOf(record);
  // The password is checked before the messages are told apart, so the code request and the code
  // login must carry it too.
  if (!passwordMatches(record, account)) return errorWithContent(kWrongPassword, kit::Value::dictionary());

  if (record.messageName == kPasswordLogin) {
    // An account with confirmsDevices off signs in from any device at once. Otherwise the answer
    // depends on the pair of user and device, so a second device of the same user has to be
    // confirmed as well.
    if (account.confirmsDevices && !book.isConfirmed(account.userName, device))
      return errorWithContent(kConfirmDevice, kit::Value::dictionary({{"operationCode", kDeviceConfirmation}}));
    return Reply::success(account.content);
  }
  if (record.messageName == kCodeRequest) {
    // Asking again overwrites the code stored for this pair.
    book.setSentCode(account.userName, device, account.smsCode);
    return Reply::success(
        kit::Value::dictionary({{"msg", "验证码已发送至尾号" + lastDigits(account.mobile) + "的手机，请注意查收"}}));
  }
  // The SMS login.
  const auto sent = book.sentCode(account.userName, device);
  if (!sent) return Reply::error(kNoCodeAsked);
  // A wrong code leaves the stored one in place, so the user can try again without asking for
  // another.
  if (sealedField(record, "veriCode") != *sent) return Reply::error(kWrongCode);
  // The code is erased on success: repeating the same login then gets the answer for no code
  // asked.
  book.setSentCode(account.userName, device, std::nullopt);
  book.confirm(account.userName, device);
  return Reply::success(withoutIcon(account.content));
}

Reply signInMessage(Server& server, SignInBook& book, const HttpRequest& request, RecordedRequest& record) {
  // The opening comes first because the account lookup below relies on the user name it
  // establishes. A refused request does not use up a scripted reply.
  if (auto refusal = NumberedRequests::open(server, request, record)) return *refusal;
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  // The account as typed is the one whose session key opened the body.
  auto account = book.account(record.userName);
  if (!account) return server.mobileOffice().messageReply(record.messageName, record);
  return answer(book, *account, record);
}

Reply noticePage(Server& server, RecordedRequest& record) {
  // The name is set before the scripts are consulted, so a scripted notice page is filed under
  // "notice.html".
  record.messageName = SignInService::kNoticeFile;
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  auto page = readText(server.options().dataFolder / SignInService::kNoticeFile);
  if (!page) return refuse(record, "no notice page in the demo data", 404);
  return Reply::text(*page, "text/html;charset=UTF-8");
}

}  // namespace

std::optional<SignInAccount> SignInAccount::fromValue(const kit::Value& value) {
  SignInAccount account;
  account.userName = value["userName"].asString();
  account.password = value["password"].asString();
  // An entry without a name or a password gives no account, and the book's constructor passes over
  // it.
  if (account.userName.empty() || account.password.empty()) return std::nullopt;
  account.mobile = value["mobile"].asString();
  account.smsCode = value["smsCode"].asString();
  // An entry that does not mention confirmsDevices gets the stricter setting, true.
  account.confirmsDevices = value["confirmsDevices"].asBool(true);
  account.content = value["content"].isDictionary() ? value["content"] : kit::Value::dictionary();
  return account;
}

SignInBook::SignInBook(const std::filesystem::path& dataFolder) {
  auto text = readText(dataFolder / kAccountsFile);
  if (!text) return;
  const kit::Value accounts = kit::Value::fromJSON(*text)["accounts"];
  // When two entries share a user name, the later one replaces the earlier.
  for (const kit::Value& entry : accounts.asArray())
    if (auto account = SignInAccount::fromValue(entry)) accounts_[account->userName] = std::move(*account);
}

void SignInBook::addAccount(SignInAccount account) {
  // Replaces an account of the same name. Devices already confirmed and codes already sent under
  // that name stay.
  std::lock_guard lock(mutex_);
  std::string name = account.userName;
  accounts_[name] = std::move(account);
}

std::optional<SignInAccount> SignInBook::account(const std::string& userName) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userName);
  if (it == accounts_.end()) return std::nullopt;
  // Returns a copy, so the caller can go on reading it after the lock is released.
  return it->second;
}

bool SignInBook::isConfirmed(const std::string& userName, const std::string& device) const {
  std::lock_guard lock(mutex_);
  return confirmed_.count({userName, device}) != 0;
}

void SignInBook::confirm(const std::string& userName, const std::string& device) {
  std::lock_guard lock(mutex_);
  confirmed_.insert({userName, device});
}

std::optional<std::string> SignInBook::sentCode(const std::string& userName, const std::string& device) const {
  std::lock_guard lock(mutex_);
  auto it = sentCodes_.find({userName, device});
  if (it == sentCodes_.end()) return std::nullopt;
  return it->second;
}

void SignInBook::setSentCode(const std::string& userName, const std::string& device, std::optional<std::string> code) {
  std::lock_guard lock(mutex_);
  // An empty optional erases the entry, which sentCode then reports as no code asked for.
  if (code)
    sentCodes_[{userName, device}] = std::move(*code);
  else
    sentCodes_.erase({userName, device});
}

namespace {

std::mutex booksMutex;
// Weak pointers let bookOf find a book without keeping it alive. booksMutex must be held while the
// map is used.
std::map<const Server*, std::weak_ptr<SignInBook>>& books() {
  static std::map<const Server*, std::weak_ptr<SignInBook>> byServer;
  return byServer;
}

}  // namespace

std::shared_ptr<SignInBook> SignInService::bookOf(const Server& server) {
  std::lock_guard lock(booksMutex);
  auto it = books().find(&server);
  // lock() gives null once the last owner of the book has gone, even though the map entry is still
  // there.
  return it == books().end() ? nullptr : it->second.lock();
}

std::shared_ptr<SignInBook> SignInService::install(Server& server) {
  // The handler below captures this shared pointer, which ties the book's life to the route. The
  // registry entry alone would not keep it.
  auto book = std::make_shared<SignInBook>(server.options().dataFolder);
  {
    std::lock_guard lock(booksMutex);
    books()[&server] = book;
  }
  Server* host = &server;
  server.route("GET|POST|PUT|DELETE",
               std::string("/kloMobile/(") + kPasswordLogin + "|" + kCodeRequest + "|" + kCodeLogin + ")",
               [host, book](const HttpRequest& request, RecordedRequest& record) {
                 return signInMessage(*host, *book, request, record);
               });
  server.route("GET", kNoticePath,
               [host](const HttpRequest&, RecordedRequest& record) { return noticePage(*host, record); });
  return book;
}

}  // namespace loopback
