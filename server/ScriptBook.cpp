#include "server/ScriptBook.h"

namespace loopback {

void ScriptBook::add(const std::string& messageName, Reply reply, ScriptMode mode) {
  std::lock_guard lock(mutex_);
  Entry& entry = entries_[messageName];
  if (mode == ScriptMode::Sticky) {
    entry.sticky = std::move(reply);
  } else {
    entry.once.push_back(std::move(reply));
  }
}

std::optional<Reply> ScriptBook::take(const std::string& messageName) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(messageName);
  if (it == entries_.end()) return std::nullopt;
  Entry& entry = it->second;
  if (!entry.faults.empty() && entry.faults.front().answersInstead()) return entry.faults.front().instead();
  if (!entry.once.empty()) {
    Reply reply = std::move(entry.once.front());
    entry.once.pop_front();
    return reply;
  }
  return entry.sticky;
}

void ScriptBook::addFault(const std::string& messageName, ReplyFault fault) {
  std::lock_guard lock(mutex_);
  entries_[messageName].faults.push_back(std::move(fault));
}

std::optional<ReplyFault> ScriptBook::takeFault(const std::string& messageName) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(messageName);
  if (it == entries_.end() || it->second.faults.empty()) return std::nullopt;
  ReplyFault fault = std::move(it->second.faults.front());
  it->second.faults.pop_front();
  return fault;
}

std::size_t ScriptBook::pending(const std::string& messageName) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(messageName);
  return it == entries_.end() ? 0 : it->second.once.size();
}

void ScriptBook::clear(const std::string& messageName) {
  std::lock_guard lock(mutex_);
  entries_.erase(messageName);
}

void ScriptBook::clearAll() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace loopback
