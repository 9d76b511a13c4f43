#pragma once
// The news lists of the loopback server's inner network: "getMboxList"
// answers one page of one news type from the demo reply "getMboxList"
// (every article of every type, each with its "type", newest first), three
// to a page, with "totalpage" for that type. The numbered-request form is
// opened as for every numbered message; a scripted reply answers in its
// place. A type without articles gives an empty page 1 ("totalpage" "0");
// a page that is no positive number, or that lies past the last one, is
// refused with the error envelope. The overview "getNewMbox" stays the
// plain demo reply. Handlers run on the listeners' threads; no state.
namespace loopback {

class Server;

class NewsService {
 public:
  static constexpr int kPageSize = 3;
  static void install(Server& server);
};

}  // namespace loopback
