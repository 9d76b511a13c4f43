#pragma once
// Replies scripted by tests per message name. One-shot replies are used in
// the order they were added; a sticky reply answers every request of its
// name once the one-shot replies are used up, until it is cleared.
// Thread-safe.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/Reply.h"

namespace loopback {

enum class ScriptMode { Once, Sticky };

class ScriptBook {
 public:
  // A sticky reply replaces the name's earlier sticky reply.
  void add(const std::string& messageName, Reply reply, ScriptMode mode = ScriptMode::Once);
  // The reply for the next request of that name, if one is scripted.
  std::optional<Reply> take(const std::string& messageName);
  // One-shot replies not yet used.
  std::size_t pending(const std::string& messageName) const;
  void clear(const std::string& messageName);
  void clearAll();

 private:
  struct Entry {
    std::deque<Reply> once;
    std::optional<Reply> sticky;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

}  // namespace loopback
