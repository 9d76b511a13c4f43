/*
 * Takes a mobile-office request through its checks to a Reply and fills the RecordedRequest along
 * the way. The identity headers are opened first, then the sealed form, then its token is spent,
 * and only after that is a scripted or demo reply looked up. The first check that fails ends in
 * refuse(), so the record shows both the reason and whatever had been opened by then. The session,
 * token and script books are held by reference and shared with their owner.
 */
#include "server/MobileOfficeApi.h"

#include "foundation/Value.h"
#include "server/Seal.h"

namespace loopback {

Reply refuse(RecordedRequest& record, const std::string& reason, int status) {
  record.refused = true;
  record.reason = reason;
  return Reply::error(reason, status);
}

Reply answered(RecordedRequest& record, Reply reply) {
  // Only the HTTP status counts: an error envelope sent with status 200 leaves the record
  // unrefused, and the reason is not filled in here.
  if (reply.status != 200) record.refused = true;
  return reply;
}

MobileOfficeApi::MobileOfficeApi(SessionStore& sessions, TokenBook& tokens, ScriptBook& scripts,
                                 const DemoData& demoData, std::string headerKey)
    : sessions_(sessions), tokens_(tokens), scripts_(scripts), demoData_(demoData), headerKey_(std::move(headerKey)) {}

Reply MobileOfficeApi::handle(const HttpRequest& request, RecordedRequest& record) {
  record.messageName = request.captures.empty() ? std::string() : request.captures.front();
  std::string reason;
  if (!openIdentity(request, record, reason)) return refuse(record, reason);
  // This must come before openSealed(), which demands an issued token, the very thing this message
  // is asking for.
  if (record.messageName == kTokenMessage) return tokenReply(record);
  if (!openSealed(request.formText(), record, reason, request.formInQuery())) return refuse(record, reason);
  return messageReply(record.messageName, record);
}

bool MobileOfficeApi::openIdentity(const HttpRequest& request, RecordedRequest& record, std::string& reason) const {
  return Seal::openIdentity(request.headers, headerKey_, record.identity, reason);
}

bool MobileOfficeApi::openSealed(std::string_view formText, RecordedRequest& record, std::string& reason, bool inQuery) {
  Seal::OpenedForm opened;
  bool ok = Seal::openForm(
      formText, [this](const std::string& user) { return sessions_.keyFor(user); }, opened, reason, inQuery);
  // Copied before the result is checked, so that a refused request still records what openForm()
  // filled in.
  record.userName = opened.userName;
  record.equipNo = opened.equipNo;
  record.sealedText = opened.plainText;
  record.params = opened.params;
  record.token = opened.token;
  // Leaving here, ahead of spend(), means a form that failed to open does not use up its token.
  if (!ok) return false;
  switch (tokens_.spend(opened.token)) {
    case TokenBook::Spend::Spent: return true;
    case TokenBook::Spend::AlreadyUsed: reason = "token \"" + opened.token + "\" was already used"; return false;
    case TokenBook::Spend::NeverIssued: reason = "token \"" + opened.token + "\" was never issued"; return false;
  }
  return false;
}

Reply MobileOfficeApi::tokenReply(RecordedRequest& record) {
  record.params = kit::Value::dictionary();
  // A scripted reply returns before issue(), so no token enters the book and none is recorded.
  if (auto scripted = scripts_.take(kTokenMessage)) return *scripted;
  record.token = tokens_.issue();
  return Reply::success(kit::Value::dictionary({{"randomToken", record.token}}));
}

Reply MobileOfficeApi::messageReply(const std::string& messageName, RecordedRequest& record) {
  if (auto scripted = scripts_.take(messageName)) return *scripted;
  if (auto demo = demoData_.find(messageName, record.userName)) return *demo;
  return refuse(record, "no reply for message \"" + messageName + "\": neither scripted nor in the demo data", 404);
}

std::optional<Reply> MobileOfficeApi::openBusiness(const HttpRequest& request, RecordedRequest& record) {
  record.messageName = request.captures.empty() ? std::string() : request.captures.front();
  std::string reason;
  if (!openIdentity(request, record, reason)) return refuse(record, reason);
  if (!openSealed(request.formText(), record, reason, request.formInQuery())) return refuse(record, reason);
  if (auto scripted = scripts_.take(record.messageName)) return *scripted;
  // Checked after the script, so a scripted reply also answers a request without a user; its token
  // is spent either way.
  if (record.userName.empty()) return refuse(record, "the request names no user");
  return std::nullopt;
}

}  // namespace loopback
