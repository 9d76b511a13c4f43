/*
 * Keeps a list of observers behind one mutex and hands each posted notification to the entries
 * whose name and sender filter match. The mutex guards the list only: post copies the matching
 * callbacks under it and runs them with it released, so a callback can add, remove or post without
 * deadlock. Tokens tie the steps together, since delivery looks each one up again before the call.
 */
#include "foundation/NotificationCenter.h"

#include <algorithm>

#include "foundation/TestResets.h"

namespace kit {

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter* center = [] {
    auto* made = new NotificationCenter;  // outlives static destructors
    // Between two tests of one process nobody observes, as in a new
    // process: whatever an earlier test left alive hears nothing more.
    addResetForTesting([made] {
      std::vector<Entry> old;
      std::lock_guard lock(made->mutex_);
      old.swap(made->entries_);
    });
    return made;
  }();
  return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(const void* observer, std::string name, Callback callback,
                                                          const void* sender) {
  std::lock_guard lock(mutex_);
  Token token = next_++;
  // The callback sits behind a shared pointer, so a copy taken by post stays alive while it runs
  // even if its entry is removed meanwhile.
  entries_.push_back({token, observer, std::move(name), sender, std::make_shared<Callback>(std::move(callback))});
  return token;
}

void NotificationCenter::removeObserver(Token token) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
}

void NotificationCenter::removeObserver(const void* observer) {
  // Null marks an entry without identity; matching on it would remove every anonymous observer at
  // once.
  if (!observer) return;
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
  if (!observer) return;
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

void NotificationCenter::post(const std::string& name, Value object, Value userInfo, const void* sender) {
  post(Notification{name, std::move(object), sender, std::move(userInfo)});
}

void NotificationCenter::post(const Notification& n) {
  // Snapshot, so observers may add or remove observers while being told.
  std::vector<std::pair<Token, std::shared_ptr<Callback>>> targets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
      if (e.name == n.name && (!e.sender || e.sender == n.sender)) targets.emplace_back(e.token, e.callback);
  }
  for (const auto& [token, cb] : targets) {
    bool stillThere;
    {
      std::lock_guard lock(mutex_);
      // An observer removed by an earlier callback of this same post is skipped here; one added
      // during the post waits for the next.
      stillThere = std::any_of(entries_.begin(), entries_.end(), [&, id = token](const Entry& e) { return e.token == id; });
    }
    if (stillThere) (*cb)(n);
  }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  std::lock_guard lock(mutex_);
  // Counts by name alone, so entries with a sender filter are included.
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace kit
