#pragma once
// The leave messages of the loopback server that depend on what is asked,
// over the demo data and per-user applications kept in memory:
//
//   getDictValueList      the dictionary "dictTypeId" of "dictValues.json"
//                         (exception types, leave types)
//   hr/getSurplusVatList  the remaining leave of "vatType" with its expiry
//                         dates and the type's explanation, from
//                         "hr/surplusVatByType.json" (an unknown type has none)
//   hr/getVatDay          the working days from "startDate" to "endDate"
//                         (Monday to Friday, both ends counted); the family
//                         leave types count every calendar day
//   hr/submitVatApply     keeps the application of a known leave type with
//                         valid dates, unit and duration
//   common/upload         a multipart picture: "encrypt" and "checksum" seal
//                         "fileType=02&token=<token>" under the session key
//                         of the sender (identity header "ERP"), the token is
//                         spent once, the part "file" is kept and served back
//                         at the answered address "/upload/attachments/<n>.jpg"
//
// "psQuery" (the balances) comes straight from the demo data. A malformed
// request is refused with the error envelope and nothing is kept; a
// scripted reply answers first. Thread-safe.
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace loopback {

class Server;

class LeaveService {
 public:
  static void install(Server& server);
  // What the server holds for a user, for tests: their applications in order.
  static kit::Value applicationsOf(Server& server, const std::string& userName);
};

}  // namespace loopback
