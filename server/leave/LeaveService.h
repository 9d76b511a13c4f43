#pragma once
// The leave messages of the loopback server that depend on what is asked:
//
//   hr/getSurplusVatList   the remaining leave of "vatType" with its expiry
//                          dates and the type's explanation, from the demo
//                          file "hr/surplusVatByType.json" (a type it does
//                          not know has none)
//
// "psQuery" (the balances) comes straight from the demo data. Requests are
// opened as every sealed message; a scripted reply answers first.
namespace loopback {

class Server;

class LeaveService {
 public:
  static void install(Server& server);
};

}  // namespace loopback
