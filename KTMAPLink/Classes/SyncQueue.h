#pragma once
// A first-in first-out queue whose every operation runs under its own lock:
// the game's native side fills it from any thread, the script empties it.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

template <class T>
class SyncQueue {
 public:
  void append(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  // Appends, dropping the oldest items first while limit or more are held.
  void appendKeepingAtMost(T item, std::size_t limit) {
    std::lock_guard lock(mutex_);
    while (!items_.empty() && items_.size() >= limit) items_.pop_front();
    items_.push_back(std::move(item));
  }
  // The oldest item, or nothing when empty.
  std::optional<T> take() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  std::size_t count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  void clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};
