#include "server/accounts/AccountService.h"

#include <algorithm>
#include <cctype>

#include "crypto/Base64.h"
#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"
#include "server/MobileOfficeApi.h"
#include "server/Server.h"
#include "server/accounts/AccountPacket.h"
#include "server/accounts/AccountTea.h"

namespace loopback {

namespace {

// The commands whose success carries a ticket: the logins, the returns to
// the app, the phone registration and password setting, and the refresh.
bool issuesTicket(std::int16_t mainCmd, std::int16_t subCmd) {
  switch (mainCmd) {
    case 2:
      return subCmd == 6 || subCmd == 12;
    case 3:
      return subCmd == 2;
    case 4:
      return subCmd == 2 || subCmd == 6;
    case 5:
      return subCmd == 1 || subCmd == 4 || subCmd == 7 || subCmd == 8 || subCmd == 9;
    case 11:
      return subCmd == 2;
    default:
      return false;
  }
}

AccountReply defaultReply(std::int16_t mainCmd, std::int16_t subCmd) {
  AccountReply reply = AccountReply::withStatus(0);
  if (issuesTicket(mainCmd, subCmd)) {
    reply.pin(kit::Hex::encode(kit::SecureRandom::bytes(8)))
        .a2(kit::SecureRandom::bytes(32))
        .intervals(AccountService::kDefaultRefreshInterval, AccountService::kDefaultExpiredInterval);
  }
  return reply;
}

bool isAlphanumeric(const kit::Bytes& key) {
  return std::all_of(key.begin(), key.end(), [](std::uint8_t c) { return std::isalnum(c) != 0; });
}

kit::Value headerFacts(const AccountPacket& packet, std::size_t plainLength) {
  kit::Value facts = kit::Value::dictionary();
  facts.set("mainCmd", packet.mainCmd);
  facts.set("subCmd", packet.subCmd);
  facts.set("seq", packet.seq);
  facts.set("uid", static_cast<long long>(packet.uid));
  facts.set("partion", packet.partion);
  facts.set("clientIP", packet.clientIP);
  facts.set("appID", packet.appID);
  facts.set("version", packet.version);
  facts.set("status", packet.status);
  facts.set("len", packet.len);
  facts.set("lengthMatches", static_cast<std::size_t>(static_cast<std::uint16_t>(packet.len)) == plainLength);
  return facts;
}

Reply answer(const AccountPacket& request, const AccountReply& scripted, const kit::Bytes* key) {
  if (scripted.fault == AccountReply::Fault::Dropped) return Reply::dropped();
  Reply reply;
  if (scripted.fault == AccountReply::Fault::EmptyBody) {
    reply = Reply::text("", "text/plain;charset=UTF-8", scripted.httpStatus);
  } else {
    AccountPacket packet;
    packet.seq = request.seq + (scripted.fault == AccountReply::Fault::WrongSeq ? 1 : 0);
    packet.mainCmd = request.mainCmd;
    packet.subCmd = request.subCmd;
    packet.appID = request.appID;
    packet.status = scripted.status;
    packet.records = scripted.records;
    kit::Bytes bytes = packet.bytes();
    if (key) {
      kit::Bytes replyKey = *key;
      if (scripted.fault == AccountReply::Fault::AnotherKey) replyKey[0] ^= 1;
      bytes = AccountTea::encrypt(bytes, replyKey);
    }
    reply = Reply::text(kit::Base64::encode(bytes), "text/plain;charset=UTF-8", scripted.httpStatus);
  }
  return reply.withDelay(scripted.delaySeconds);
}

}  // namespace

std::shared_ptr<AccountService> AccountService::install(Server& server) {
  auto service = std::make_shared<AccountService>();
  server.route("POST", kLoginPath, [service](const HttpRequest& request, RecordedRequest& record) {
    return service->handle(request, record, true);
  });
  for (const char* path : {kLoginReportPath, kOnlineReportPath}) {
    server.route("POST", path, [service](const HttpRequest& request, RecordedRequest& record) {
      return service->handle(request, record, false);
    });
  }
  return service;
}

std::string AccountService::messageName(const std::string& path, std::int16_t mainCmd, std::int16_t subCmd) {
  const std::string name = (!path.empty() && path.front() == '/') ? path.substr(1) : path;
  return name + "/" + std::to_string(mainCmd) + "/" + std::to_string(subCmd);
}

void AccountService::setPasswordSignInHook(SignInHook hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  signInHook_ = std::move(hook);
}

void AccountService::script(std::int16_t mainCmd, std::int16_t subCmd, AccountReply reply, ScriptMode mode) {
  std::lock_guard<std::mutex> lock(mutex_);
  Entry& entry = scripts_[{mainCmd, subCmd}];
  if (mode == ScriptMode::Once) {
    entry.once.push_back(std::move(reply));
  } else {
    entry.sticky = std::move(reply);
  }
}

void AccountService::clearScripts() {
  std::lock_guard<std::mutex> lock(mutex_);
  scripts_.clear();
}

std::optional<AccountReply> AccountService::take(std::int16_t mainCmd, std::int16_t subCmd) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = scripts_.find({mainCmd, subCmd});
  if (found == scripts_.end()) return std::nullopt;
  Entry& entry = found->second;
  if (!entry.once.empty()) {
    AccountReply reply = std::move(entry.once.front());
    entry.once.pop_front();
    return reply;
  }
  return entry.sticky;
}

Reply AccountService::handle(const HttpRequest& request, RecordedRequest& record, bool encrypted) {
  record.messageName = request.path.substr(1);
  auto body = kit::Base64::decode(request.body);
  if (!body) return refuse(record, "body is not Base64 text", 400);

  kit::Bytes key;
  kit::Bytes plain;
  if (encrypted) {
    if (body->size() < AccountTea::kKeyLength) return refuse(record, "body is shorter than its key", 400);
    key.assign(body->begin(), body->begin() + AccountTea::kKeyLength);
    auto opened = AccountTea::decrypt(kit::Bytes(body->begin() + AccountTea::kKeyLength, body->end()), key);
    if (!opened) return refuse(record, "body does not decrypt under the key in front of it", 400);
    plain = std::move(*opened);
  } else {
    plain = std::move(*body);
  }

  std::string reason;
  auto packet = AccountPacket::parse(plain, reason);
  if (!packet) return refuse(record, reason, 400);
  record.messageName = messageName(request.path, packet->mainCmd, packet->subCmd);

  kit::Value details = headerFacts(*packet, plain.size());
  details.set("encrypted", encrypted);
  if (encrypted) details.set("keyIsAlphanumeric", isAlphanumeric(key));
  kit::Value types = kit::Value::array();
  kit::Value records = kit::Value::dictionary();
  for (const AccountRecord& r : packet->records) {
    kit::Value fields = AccountPacket::describeRequestRecord(r, reason);
    if (fields.isNil()) {
      record.details = details;
      return refuse(record, reason, 400);
    }
    types.append(static_cast<int>(r.type));
    records.set(AccountPacket::typeName(r.type), fields);
  }
  details.set("recordTypes", types);
  details.set("records", records);
  record.details = details;

  if (!encrypted) return answer(*packet, AccountReply::withStatus(0), nullptr);
  AccountReply reply = take(packet->mainCmd, packet->subCmd).value_or(defaultReply(packet->mainCmd, packet->subCmd));
  const kit::Value& signIn = records["0x2"];
  if (reply.status == 0 && signIn.isDictionary() && signIn["account"].isString()) {
    SignInHook hook;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      hook = signInHook_;
    }
    const kit::Value& uuid = records["0x8"]["uuid"];
    if (hook) hook(uuid.isString() ? uuid.asString() : std::string(), signIn["account"].asString());
  }
  return answer(*packet, reply, &key);
}

}  // namespace loopback
