#include "server/numbered/NumberedRequests.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"
#include "foundation/Value.h"
#include "server/FormText.h"
#include "server/MobileOfficeApi.h"
#include "server/Seal.h"
#include "server/Server.h"
#include "server/numbered/MultipartParts.h"

namespace loopback {

namespace {

using Form = NumberedRequests::Form;

struct Message {
  const char* name;
  std::initializer_list<Form> forms;
};

// Every numbered request but the token (pace 88): 99 to 103 sign in, the
// rest are sealed behind a token or carry no parameters at all.
const Message kMessages[] = {
    {"getRandomNum", {Form::Plain}},
    {"login", {Form::Plain, Form::LoginSealed}},
    {"unionLogin1", {Form::LoginSealed}},
    {"getValidateMessge", {Form::LoginSealed}},
    {"unionLogin", {Form::LoginSealed}},
    {"menu", {Form::Sealed, Form::Empty}},
    {"currentDate", {Form::Sealed, Form::Empty}},
    {"daKaLog", {Form::Sealed, Form::Empty}},
    {"kaoqing", {Form::Sealed, Form::Empty}},
    {"opinionFeedback", {Form::Sealed, Form::Empty}},
    {"version", {Form::Sealed, Form::Empty}},
    {"boundAccount", {Form::Sealed, Form::Empty}},
    {"getKtaccount", {Form::Sealed, Form::Empty}},
    {"grantCoupon", {Form::Sealed, Form::Empty}},
    {"residualAmount", {Form::Sealed, Form::Empty}},
    {"getUserList", {Form::Sealed, Form::Empty}},
    {"getUserInfo", {Form::Sealed, Form::Empty}},
    {"todoIndex", {Form::Sealed, Form::Empty}},
    {"getNewMbox", {Form::Sealed, Form::Empty}},
    {"getMboxList", {Form::Sealed, Form::Empty}},
    {"daKaTime", {Form::Sealed, Form::Empty}},
};

const Message* messageNamed(const std::string& name) {
  for (const Message& m : kMessages)
    if (name == m.name) return &m;
  return nullptr;
}

const std::string* firstField(const FormText::Pairs& pairs, std::string_view name) {
  for (const auto& [key, value] : pairs)
    if (key == name) return &value;
  return nullptr;
}

Form formOf(std::string_view text, const FormText::Pairs& pairs) {
  if (text.empty()) return Form::Empty;
  if (firstField(pairs, "checksum")) return Form::Sealed;
  if (firstField(pairs, "encrypt")) return Form::LoginSealed;
  return Form::Plain;
}

kit::Value fieldsOf(const FormText::Pairs& pairs) {
  kit::Value out = kit::Value::array();
  for (const auto& [key, value] : pairs) out.append(kit::Value::array({key, value}));
  return out;
}

kit::Value dictionaryOf(const FormText::Pairs& pairs) {
  kit::Dictionary out;
  for (const auto& [key, value] : pairs) out.set(key, value);
  return kit::Value(std::move(out));
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// Reads the pairs in the clear; the first "userName" and "equipNo" are the sender's.
void openPlain(const FormText::Pairs& pairs, RecordedRequest& record) {
  record.params = dictionaryOf(pairs);
  if (auto* user = firstField(pairs, "userName")) record.userName = *user;
  if (auto* equip = firstField(pairs, "equipNo")) record.equipNo = *equip;
}

// The sign-in form: the DES text under the session key of the account as typed
// (the first "userName"); the request object's tail repeats both names.
bool openLoginSealed(Server& server, const FormText::Pairs& pairs, RecordedRequest& record, std::string& reason) {
  for (const char* name : {"encrypt", "userName", "equipNo"}) {
    if (!firstField(pairs, name)) {
      reason = "missing form field " + inQuotes(name);
      return false;
    }
  }
  record.userName = *firstField(pairs, "userName");
  record.equipNo = *firstField(pairs, "equipNo");
  const std::string& raw = *firstField(pairs, "encrypt");
  std::optional<std::string> cipher;
  if (FormText::isPercentEncoded(raw)) cipher = FormText::percentDecode(raw);
  if (!cipher) {
    reason = "form field \"encrypt\" is not percent-encoded";
    return false;
  }
  auto key = server.sessions().keyFor(record.userName);
  if (!key) {
    reason = "no session for user " + inQuotes(record.userName) + " (no getRandomNum first)";
    return false;
  }
  Seal::Failure failure{};
  auto plain = Seal::decryptText(*cipher, *key, failure);
  if (!plain) {
    reason = "form field \"encrypt\" does not open under the session key of " + inQuotes(record.userName);
    return false;
  }
  record.sealedText = *plain;
  record.params = dictionaryOf(FormText::split(*plain));
  return true;
}

// A fresh session key for the user, kept as the user's session.
Reply keyReply(Server& server, RecordedRequest& record) {
  if (auto scripted = server.scripts().take(NumberedRequests::kKeyMessage)) return *scripted;
  if (record.userName.empty()) return refuse(record, "getRandomNum needs a \"userName\"");
  const std::string key = kit::Hex::encode(kit::SecureRandom::bytes(8));
  server.sessions().set(record.userName, key);
  return Reply::success(kit::Value::dictionary({{"randomNum", key}}));
}

std::optional<Reply> openNumbered(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = request.captures.empty() ? std::string() : request.captures.front();
  const Message* message = messageNamed(record.messageName);
  if (!message) return refuse(record, "no numbered request " + inQuotes(record.messageName), 404);

  std::string reason;
  MobileOfficeApi& api = server.mobileOffice();
  if (!api.openIdentity(request, record, reason)) return refuse(record, reason);

  const std::string& text = request.formText();
  const FormText::Pairs pairs = FormText::split(text);
  const Form form = formOf(text, pairs);
  record.details = kit::Value::dictionary({{"form", NumberedRequests::nameOf(form)}, {"fields", fieldsOf(pairs)}});
  if (std::find(message->forms.begin(), message->forms.end(), form) == message->forms.end())
    return refuse(record, inQuotes(record.messageName) + " does not take a " + NumberedRequests::nameOf(form) + " body");

  switch (form) {
    case Form::Empty: record.params = kit::Value::dictionary(); break;
    case Form::Plain: openPlain(pairs, record); break;
    case Form::Sealed:
      if (!api.openSealed(text, record, reason, request.formInQuery())) return refuse(record, reason);
      break;
    case Form::LoginSealed:
      if (!openLoginSealed(server, pairs, record, reason)) return refuse(record, reason);
      break;
  }
  return std::nullopt;
}

Reply numbered(Server& server, const HttpRequest& request, RecordedRequest& record) {
  if (auto refusal = openNumbered(server, request, record)) return *refusal;
  if (record.messageName == NumberedRequests::kKeyMessage) return keyReply(server, record);
  return server.mobileOffice().messageReply(record.messageName, record);
}

bool hasIdentityHeaders(const HttpRequest& request) {
  for (const char* name : {"deviceID", "APPVersion", "ERP", "OSInfo"})
    if (request.has(name)) return true;
  return false;
}

kit::Value recordOf(const MultipartParts::Part& part) {
  kit::Value out = kit::Value::dictionary({{"name", part.name}});
  if (part.fileName) out.set("fileName", *part.fileName);
  if (part.contentType) out.set("contentType", *part.contentType);
  out.set("data", kit::bytesOf(part.data));
  if (!part.fileName) out.set("value", part.data);
  return out;
}

std::optional<Reply> openUpload(Server& server, const HttpRequest& request, RecordedRequest& record,
                                std::vector<MultipartParts::Part>& parts) {
  record.messageName = NumberedRequests::kUploadMessage;
  std::string reason;
  const bool identity = hasIdentityHeaders(request);
  if (identity && !server.mobileOffice().openIdentity(request, record, reason)) return refuse(record, reason);

  auto boundary = MultipartParts::boundaryOf(request.header("Content-Type"));
  if (!boundary) return refuse(record, "Content-Type is not multipart/form-data with a boundary", 400);
  const bool whole = MultipartParts::parse(request.body, *boundary, parts, reason);
  kit::Value partRecords = kit::Value::array();
  for (const auto& part : parts) partRecords.append(recordOf(part));
  record.details = kit::Value::dictionary(
      {{"boundary", *boundary}, {"identityHeaders", identity}, {"parts", std::move(partRecords)}});
  if (!whole) return refuse(record, "multipart body: " + reason, 400);
  for (const auto& part : parts)
    if (part.name == "userName" && !part.fileName) record.userName = part.data;
  return std::nullopt;
}

Reply upload(Server& server, const HttpRequest& request, RecordedRequest& record) {
  std::vector<MultipartParts::Part> parts;
  if (auto refusal = openUpload(server, request, record, parts)) return *refusal;
  return server.mobileOffice().messageReply(record.messageName, record);
}

std::string messagePattern() {
  std::string alternatives;
  for (const Message& m : kMessages) alternatives += (alternatives.empty() ? "" : "|") + std::string(m.name);
  return "/kloMobile/(" + alternatives + ")";
}

}  // namespace

std::optional<Reply> NumberedRequests::open(Server& server, const HttpRequest& request, RecordedRequest& record) {
  return openNumbered(server, request, record);
}

std::optional<Reply> NumberedRequests::openUpload(Server& server, const HttpRequest& request, RecordedRequest& record,
                                                  std::vector<MultipartParts::Part>& parts) {
  return loopback::openUpload(server, request, record, parts);
}

const char* NumberedRequests::nameOf(Form form) {
  switch (form) {
    case Form::Empty: return "empty";
    case Form::Plain: return "plain";
    case Form::Sealed: return "sealed";
    case Form::LoginSealed: return "loginSealed";
  }
  return "unknown";
}

const std::vector<std::string>& NumberedRequests::messageNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Message& m : kMessages) out.emplace_back(m.name);
    return out;
  }();
  return names;
}

void NumberedRequests::install(Server& server) {
  Server* host = &server;
  // The same methods as the general mobile-office route, which these
  // shadow: chain requests of the same names still reach them.
  server.route("GET|POST|PUT|DELETE", messagePattern(), [host](const HttpRequest& request, RecordedRequest& record) {
    return numbered(*host, request, record);
  });
  server.route("POST", kUploadPath,
               [host](const HttpRequest& request, RecordedRequest& record) { return upload(*host, request, record); });
}

}  // namespace loopback
