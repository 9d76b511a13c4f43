/*
 * Stores request records in one vector under one mutex. add() numbers a record, appends it, trims
 * the oldest and then wakes waitFor(), which scans again. Readers receive copies, which later
 * calls to add() or clear() do not touch.
 */
#include "server/RequestLog.h"

#include <chrono>

namespace loopback {

void RequestLog::add(RecordedRequest record) {
  {
    std::lock_guard lock(mutex_);
    // Numbered under the same lock as the append, so sequence order matches vector order. clear()
    // does not restart the count.
    record.sequence = nextSequence_++;
    records_.push_back(std::move(record));
    // Trimming happens only here, so a lowered limit takes effect at the next add: with limit 3
    // and 5 records, the first 2 go.
    if (limit_ > 0 && records_.size() > limit_)
      records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(records_.size() - limit_));
  }
  changed_.notify_all();
}

void RequestLog::setLimit(std::size_t limit) {
  std::lock_guard lock(mutex_);
  limit_ = limit;
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

std::size_t RequestLog::size() const {
  std::lock_guard lock(mutex_);
  return records_.size();
}

std::vector<RecordedRequest> RequestLog::all() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<RecordedRequest> RequestLog::matching(const Predicate& predicate) const {
  std::lock_guard lock(mutex_);
  return matchingLocked(predicate);
}

std::vector<RecordedRequest> RequestLog::named(std::string_view messageName) const {
  return matching(isNamed(std::string(messageName)));
}

std::optional<RecordedRequest> RequestLog::last() const {
  std::lock_guard lock(mutex_);
  if (records_.empty()) return std::nullopt;
  return records_.back();
}

std::optional<RecordedRequest> RequestLog::last(std::string_view messageName) const {
  std::lock_guard lock(mutex_);
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    if (it->messageName == messageName) return *it;
  }
  return std::nullopt;
}

std::vector<RecordedRequest> RequestLog::waitFor(std::size_t count, const Predicate& predicate,
                                                 double realSeconds) const {
  // Fixed once before the loop, so wake-ups for records that don't match cannot prolong the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  std::unique_lock lock(mutex_);
  std::vector<RecordedRequest> found = matchingLocked(predicate);
  while (found.size() < count) {
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
      // The lock is held again after a time-out, and this last scan picks up a record that arrived
      // just as time ran out.
      return matchingLocked(predicate);
    }
    found = matchingLocked(predicate);
  }
  return found;
}

std::vector<RecordedRequest> RequestLog::waitForNamed(std::size_t count, std::string_view messageName,
                                                      double realSeconds) const {
  return waitFor(count, isNamed(std::string(messageName)), realSeconds);
}

RequestLog::Predicate RequestLog::isNamed(std::string messageName) {
  // The lambda owns its copy of the name, so the predicate may outlive the caller's string.
  return [name = std::move(messageName)](const RecordedRequest& r) { return r.messageName == name; };
}

// The caller must already hold mutex_, which is not recursive; that is why waitFor() uses this and
// not matching().
std::vector<RecordedRequest> RequestLog::matchingLocked(const Predicate& predicate) const {
  std::vector<RecordedRequest> found;
  for (const auto& record : records_) {
    // An empty predicate matches every record.
    if (!predicate || predicate(record)) found.push_back(record);
  }
  return found;
}

}  // namespace loopback
