#pragma once
// Replies scripted by tests per message name. One-shot replies are used in
// the order they were added; a sticky reply answers every request of its
// name once the one-shot replies are used up, until it is cleared.
//
// The faults of the next replies are kept here too, so a route that asks
// for its scripted reply before doing its work gets the fault's answer in
// place of the work while such a fault is next (the fault itself is taken
// once the route answered). Thread-safe.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/Reply.h"
#include "server/ReplyFault.h"

namespace loopback {

enum class ScriptMode { Once, Sticky };

class ScriptBook {
 public:
  // A sticky reply replaces the name's earlier sticky reply.
  void add(const std::string& messageName, Reply reply, ScriptMode mode = ScriptMode::Once);
  // The reply for the next request of that name, if one is scripted: the
  // next fault's answer when that fault answers in the route's place (it
  // stays for takeFault), else the next one-shot reply, else the sticky one.
  std::optional<Reply> take(const std::string& messageName);
  void addFault(const std::string& messageName, ReplyFault fault);
  // The next fault of that name, taken.
  std::optional<ReplyFault> takeFault(const std::string& messageName);
  // One-shot replies not yet used.
  std::size_t pending(const std::string& messageName) const;
  void clear(const std::string& messageName);
  void clearAll();

 private:
  struct Entry {
    std::deque<Reply> once;
    std::optional<Reply> sticky;
    std::deque<ReplyFault> faults;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

}  // namespace loopback
