#pragma once
// The mobile-office API at "/kloMobile/<name>": "getRandomToken" hands out
// one-time tokens; every other name is a sealed request, opened as the app
// seals it (identity headers under the header key, the form under the
// user's session key, the checksum, the token spent once) and answered from
// the scripted replies, else the demo data, else HTTP 404. A request that
// fails a check is answered {"errorCode":"1","errorMsg":<reason>} and
// recorded as refused. The steps are public for the routes added later
// (numbered requests, uploads) that seal the same way. Thread-safe.
#include <optional>
#include <string>
#include <string_view>

#include "server/DemoData.h"
#include "server/HttpRequest.h"
#include "server/RecordedRequest.h"
#include "server/Reply.h"
#include "server/ScriptBook.h"
#include "server/SessionStore.h"
#include "server/TokenBook.h"

namespace loopback {

class MobileOfficeApi {
 public:
  static constexpr const char* kTokenMessage = "getRandomToken";

  // The books are the server's own and outlive this object.
  MobileOfficeApi(SessionStore& sessions, TokenBook& tokens, ScriptBook& scripts, const DemoData& demoData,
                  std::string headerKey);

  // The route handler; the message name is the request's first capture.
  Reply handle(const HttpRequest& request, RecordedRequest& record);

  // Decrypts the identity headers into the record; false with the reason.
  bool openIdentity(const HttpRequest& request, RecordedRequest& record, std::string& reason) const;
  // Opens the sealed form into the record and spends its token; false with the reason.
  // `inQuery`: the form came as a URL query (its values percent-encoded).
  bool openSealed(std::string_view formText, RecordedRequest& record, std::string& reason, bool inQuery = false);
  // A scripted token reply, else a fresh token in the success envelope.
  Reply tokenReply(RecordedRequest& record);
  // The scripted reply, else the demo data, else a refusal with HTTP 404.
  Reply messageReply(const std::string& messageName, RecordedRequest& record);
  // The opening every business route of a service shares: the message name
  // from the first capture, the identity headers, the sealed form, a scripted
  // reply, and a named user. A reply when one of them answers already (a
  // refusal or the scripted reply); nothing when the service answers.
  std::optional<Reply> openBusiness(const HttpRequest& request, RecordedRequest& record);

 private:
  SessionStore& sessions_;
  TokenBook& tokens_;
  ScriptBook& scripts_;
  const DemoData& demoData_;
  std::string headerKey_;
};

// Marks the record refused with the reason and answers the error envelope.
Reply refuse(RecordedRequest& record, const std::string& reason, int status = 200);
// A service's answer, the record marked refused unless it is HTTP 200.
Reply answered(RecordedRequest& record, Reply reply);

}  // namespace loopback
