/*
 * Keeps the listeners in one vector, in the order of adding, and finds them by a counted id, by
 * owner or by name. Dispatch copies the matching listeners, then looks each one up in the live
 * vector just before calling it.
 */
#include "EventDispatcher.h"

#include <algorithm>

namespace kit::game {

EventDispatcher::ListenerId EventDispatcher::addCustomEventListener(const std::string& name, Callback callback,
                                                                    const void* owner) {
  ListenerId id = next_++;
  listeners_.push_back({id, name, owner, std::move(callback)});
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void EventDispatcher::removeEventListenersForOwner(const void* owner) {
  // Listeners added without an owner carry null, so a null here would otherwise remove all of
  // those.
  if (!owner) return;
  std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, const Value& data) {
  // A listener may add or remove listeners: run a snapshot, skipping any
  // removed meanwhile.
  std::vector<Listener> snapshot;
  // A listener added during the dispatch is not in the copy, so it first hears the next event.
  for (const auto& l : listeners_)
    if (l.name == name) snapshot.push_back(l);
  for (const auto& l : snapshot) {
    bool alive = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
    if (alive) l.callback(name, data);
  }
}

std::size_t EventDispatcher::listenerCount(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.name == name; }));
}

}  // namespace kit::game
