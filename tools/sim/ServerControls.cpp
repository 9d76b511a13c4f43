/*
 * Arms changes to the embedded server's next replies and prints what that server received. The
 * failing, dropping and file calls fill a ReplyFault and hand it to faultNext, while hold and
 * delay give the server a gate and keep a shared pointer to it in held_. A gate is opened by
 * release or by clockReached, after which forget removes the opened entries. log runs the server's
 * records through describe, which masks secret values, and loggedUpTo_ remembers how far it has
 * printed.
 */
#include "tools/sim/ServerControls.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "foundation/PercentEncoding.h"
#include "server/DemoFiles.h"
#include "server/ReplyFault.h"
#include "server/ReplyGate.h"
#include "server/Server.h"

namespace {

std::string lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
  // byte of UTF-8 text can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

constexpr const char* kMask = "***";

}  // namespace

std::string ServerControls::failWithStatus(const std::string& message, int status) {
  loopback::ReplyFault fault;
  fault.status = status;
  server_.faultNext(message, fault);
  return "";
}

std::string ServerControls::drop(const std::string& message) {
  loopback::ReplyFault fault;
  fault.drop = true;
  server_.faultNext(message, fault);
  return "";
}

std::string ServerControls::failWithErrorCode(const std::string& message, int code, const std::string& text) {
  loopback::ReplyFault fault;
  fault.errorCode = std::to_string(code);
  fault.errorMessage = text;
  server_.faultNext(message, fault);
  return "";
}

std::string ServerControls::endSession(const std::string& message, const std::string& text) {
  loopback::ReplyFault fault;
  fault.logoutMessage = text;
  server_.faultNext(message, fault);
  return "";
}

std::string ServerControls::replyWithFile(const std::string& message, const std::filesystem::path& file,
                                          std::optional<int> status) {
  std::ifstream in(file, std::ios::binary);
  // Returns before faultNext, so an unreadable file arms nothing. The bytes are read now, so a
  // later edit of the file does not change the reply.
  if (!in) return "cannot read " + file.string();
  std::ostringstream bytes;
  bytes << in.rdbuf();
  loopback::ReplyFault fault;
  fault.body = bytes.str();
  const std::string type = loopback::DemoFiles::contentTypeOf(file.filename().string());
  // A file whose type comes back as the generic binary one is sent as JSON instead; other types
  // pass unchanged.
  fault.contentType = type == "application/octet-stream" ? "application/json;charset=UTF-8" : type;
  fault.status = status;
  server_.faultNext(message, fault);
  return "";
}

void ServerControls::hold(const std::string& message) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  server_.holdNext(message, gate);
  held_.push_back({message, gate, std::nullopt});
}

std::string ServerControls::release(const std::string& message) {
  for (auto& h : held_) {
    if (h.message != message || h.gate->isOpen()) continue;
    h.gate->open();
    // forget erases from held_ while the loop is walking it, which invalidates the iterators, so
    // the return has to follow at once.
    forget();
    return "";
  }
  return "no reply to " + message + " is held";
}

void ServerControls::delay(const std::string& message, double seconds) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  server_.holdNext(message, gate);
  held_.push_back({message, gate, seconds});
}

// Empty for a plain hold, and for a delay whose request has not arrived yet. A request waiting
// since 10 with a delay of 2.5 is due at 12.5.
std::optional<double> ServerControls::Held::due() const {
  auto since = gate->waitingSince();
  if (!delay || !since) return std::nullopt;
  return *since + *delay;
}

// The 1e-9 absorbs rounding in the sums: 0.1 + 0.2 gives slightly more than 0.3, yet a gate due
// then must open when the clock reads 0.3. Erasing waits until the loop is done.
void ServerControls::clockReached(double now) {
  for (auto& h : held_)
    if (auto due = h.due(); due && *due <= now + 1e-9) h.gate->open();
  forget();
}

std::optional<double> ServerControls::nextDelayDue() const {
  std::optional<double> next;
  for (const auto& h : held_)
    if (auto due = h.due(); due && !h.gate->isOpen() && (!next || *due < *next)) next = due;
  return next;
}

std::size_t ServerControls::heldReplies() const { return server_.heldReplies(); }

void ServerControls::forget() {
  std::erase_if(held_, [](const Held& h) { return h.gate->isOpen(); });
}

// ---- the record ---------------------------------------------------------------------

bool ServerControls::isSecretName(const std::string& name) {
  const std::string n = lower(name);
  for (const char* part : {"password", "passwd", "pwd", "token", "secret", "randomnum", "smscode", "verifycode",
                           "checkcode", "validatecode", "vericode", "yanzhengma"})
    if (n.find(part) != std::string::npos) return true;
  // "sign" must match whole, so "signInDate" stays readable, while "key" matches as an ending:
  // "apiKey" is masked, "keyword" is not. The size check keeps size() - 3 from wrapping on short
  // names.
  return n == "sign" || n == "signature" || (n.size() >= 3 && n.compare(n.size() - 3, 3, "key") == 0);
}

// Recurses so that a secret deep inside is found: {"list":[{"pwd":"1"}]} becomes
// {"list":[{"pwd":"***"}]}. A secret name hides its whole value, even a dictionary.
kit::Value ServerControls::masked(const kit::Value& params) {
  if (params.isDictionary()) {
    kit::Value out = kit::Value::dictionary();
    for (const auto& key : params.asDictionary().keys())
      out.set(key, isSecretName(key) ? kit::Value(kMask) : masked(params[key]));
    return out;
  }
  if (params.isArray()) {
    kit::Value out = kit::Value::array();
    for (const auto& item : params.asArray()) out.append(masked(item));
    return out;
  }
  return params;
}

std::string ServerControls::describe(const loopback::RecordedRequest& r) {
  const bool sealed = !r.sealedText.empty() || !r.token.empty();
  std::ostringstream line;
  line << "#" << r.sequence << " " << loopback::nameOf(r.listener) << " " << r.method << " "
       << (r.messageName.empty() || (!sealed && r.params.count() == 0) ? r.path : r.messageName);
  if (!r.userName.empty()) line << " user=" << r.userName;
  if (r.params.isDictionary() && r.params.count() > 0) line << " " << masked(r.params).toJSON();
  // Query pairs of the plain routes, their values masked by name; a sealed
  // form shows as its opened pairs only.
  if (!sealed && (r.params.isNil() || r.params.count() == 0)) {
    std::istringstream pairs(r.query);
    std::string shown;
    for (std::string pair; std::getline(pairs, pair, '&');) {
      if (pair.empty()) continue;
      const auto eq = pair.find('=');
      // The name is decoded before isSecretName sees it, so "p%77d=1" is masked as "pwd". Text
      // that does not decode is used as it came.
      const std::string name = kit::percentDecode(pair.substr(0, eq)).value_or(pair.substr(0, eq));
      std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
      value = isSecretName(name) ? kMask : kit::percentDecode(value).value_or(value);
      shown += (shown.empty() ? "" : "&") + name + "=" + value;
    }
    if (!shown.empty()) line << " ?" << shown;
  }
  line << " -> " << (r.dropped ? std::string("dropped") : std::to_string(r.replyStatus));
  if (r.refused) line << " refused: " << r.reason;
  return line.str();
}

std::string ServerControls::log(bool all) {
  std::string out;
  for (const auto& record : server_.requests().all()) {
    // With loggedUpTo_ at 5 and records 4 to 7 kept, a plain log prints 6 and 7 and moves the mark
    // to 7. Printing all moves the mark too, so the next plain log does not repeat them.
    if (!all && record.sequence <= loggedUpTo_) continue;
    out += describe(record) + "\n";
    loggedUpTo_ = std::max(loggedUpTo_, record.sequence);
  }
  return out.empty() ? "(nothing received)\n" : out;
}
