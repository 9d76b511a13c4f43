#pragma once
// Custom events by name ("game_on_hide", "game_on_show" ...): listeners run
// in the order they were added, on the main thread. A listener may carry an
// owner so that everything one owner added (a script's listeners when the
// script core starts over) can be removed at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace kit::game {

class EventDispatcher {
 public:
  using ListenerId = std::uint64_t;
  using Callback = std::function<void(const std::string& name, const Value& data)>;

  ListenerId addCustomEventListener(const std::string& name, Callback callback, const void* owner = nullptr);
  void removeEventListener(ListenerId id);
  void removeEventListenersForOwner(const void* owner);
  void dispatchCustomEvent(const std::string& name, const Value& data = Value());
  std::size_t listenerCount(const std::string& name) const;

 private:
  struct Listener {
    ListenerId id;
    std::string name;
    const void* owner;
    Callback callback;
  };
  std::vector<Listener> listeners_;
  ListenerId next_ = 1;
};

}  // namespace kit::game
