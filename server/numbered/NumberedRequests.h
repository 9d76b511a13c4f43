#pragma once
// The stand-in of the numbered requests and of the head-image upload, as
// routes on a loopback server.
//
// "/kloMobile/<name>" for the names of messageNames() (the token message
// stays with the mobile-office API). Every request must carry the identity
// headers. The body is read by its form and recorded in record.details:
//   {"form": <form name>, "fields": [[name, value], ...] (the body's pairs
//    as sent, unseparated duplicates included)}
// with the forms
//   empty        no body: no parameters
//   plain        pairs in the clear (getRandomNum, login)
//   sealed       "encrypt", "checksum", "userName", "equipNo": opened as the
//                mobile-office API opens it, the token spent
//   loginSealed  "encrypt", "userName", "equipNo" (and the tail the request
//                object appends): the DES text, no token and no checksum,
//                opened under the session key of the first "userName"
//                (unionLogin1, getValidateMessge, unionLogin, login)
// A message sent in a form it does not take, or a body that does not open,
// is refused with the error envelope.
//
// "getRandomNum" needs a "userName" pair: it hands out a fresh session key
// and keeps it as that user's session, so the later sealed requests of the
// user open under it. Every other message answers the scripted reply for
// its name, else its demo data ("<name>.json").
//
// "/servlet/userImageUpload" (message "userImageUpload"): a multipart body
// with the boundary of its Content-Type, recorded as
//   {"boundary": <text>, "identityHeaders": <bool>, "parts": [{"name",
//    "fileName" (file parts), "contentType" (when sent), "data" (bytes),
//    "value" (text parts)}, ...]}
// The identity headers are opened when sent (the stored-file upload sends
// none). Answered like the other messages.
//
// Handlers run on the server's listener threads.
#include <optional>
#include <string>
#include <vector>

#include "server/HttpRequest.h"
#include "server/numbered/MultipartParts.h"
#include "server/RecordedRequest.h"
#include "server/Reply.h"

namespace loopback {

class Server;

class NumberedRequests {
 public:
  static constexpr const char* kKeyMessage = "getRandomNum";
  static constexpr const char* kUploadMessage = "userImageUpload";
  static constexpr const char* kUploadPath = "/servlet/userImageUpload";

  // How a body is formed.
  enum class Form { Empty, Plain, Sealed, LoginSealed };
  static const char* nameOf(Form form);

  // The message names served here, in the order of their numbers.
  static const std::vector<std::string>& messageNames();

  // Opens a request of these routes into the record as the routes do (the
  // message name from the first capture, identity headers, body form);
  // the refusal to answer when it does not open. For routes that answer
  // some of these messages themselves.
  static std::optional<Reply> open(Server& server, const HttpRequest& request, RecordedRequest& record);
  // Opens an upload as its route does (identity headers, the parts, the
  // record's details and user); the refusal when it does not open. For
  // routes that answer uploads themselves.
  static std::optional<Reply> openUpload(Server& server, const HttpRequest& request, RecordedRequest& record,
                                         std::vector<MultipartParts::Part>& parts);

  // Adds the routes; the server owns them.
  static void install(Server& server);
};

}  // namespace loopback
