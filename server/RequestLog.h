#pragma once
// The record of every request the servers received, in arrival order.
// Thread-safe: listener threads add, tests read and wait from their own thread.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/RecordedRequest.h"

namespace loopback {

class RequestLog {
 public:
  using Predicate = std::function<bool(const RecordedRequest&)>;

  // Numbers the record and wakes the waiters; beyond the limit the oldest
  // record goes.
  void add(RecordedRequest record);
  // 0 keeps every record (tests); a long-running server keeps the latest.
  void setLimit(std::size_t limit);
  void clear();

  std::size_t size() const;
  std::vector<RecordedRequest> all() const;
  std::vector<RecordedRequest> matching(const Predicate& predicate) const;
  std::vector<RecordedRequest> named(std::string_view messageName) const;
  // The latest record, or the latest of that message name.
  std::optional<RecordedRequest> last() const;
  std::optional<RecordedRequest> last(std::string_view messageName) const;

  // Predicates run under the log's lock and must not call back into it.
  // Waits until at least `count` records match, or until `realSeconds` of
  // real time have passed; answers the matching records (fewer than count
  // on time-out).
  std::vector<RecordedRequest> waitFor(std::size_t count, const Predicate& predicate, double realSeconds = 5.0) const;
  std::vector<RecordedRequest> waitForNamed(std::size_t count, std::string_view messageName,
                                            double realSeconds = 5.0) const;

  static Predicate isNamed(std::string messageName);

 private:
  std::vector<RecordedRequest> matchingLocked(const Predicate& predicate) const;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<RecordedRequest> records_;
  std::uint64_t nextSequence_ = 1;
  std::size_t limit_ = 0;
};

}  // namespace loopback
