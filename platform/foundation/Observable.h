#pragma once
// A property whose every assignment notifies its observers synchronously
// with the new value, equal values included (in place of key-value
// observation). Observers run on the assigning thread.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kit {

template <class T>
class Observable {
 public:
  using Token = std::uint64_t;
  using Observer = std::function<void(const T&)>;

  Observable() = default;
  explicit Observable(T initial) : value_(std::move(initial)) {}
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  void set(T value) {
    value_ = std::move(value);
    auto snapshot = observers_;  // an observer may remove itself
    for (const auto& [token, observer] : snapshot)
      if (contains(token)) observer(value_);
  }
  Observable& operator=(T value) {
    set(std::move(value));
    return *this;
  }

  Token addObserver(Observer observer) {
    observers_.emplace_back(next_, std::move(observer));
    return next_++;
  }
  void removeObserver(Token token) {
    std::erase_if(observers_, [&](const auto& e) { return e.first == token; });
  }
  std::size_t observerCount() const { return observers_.size(); }

 private:
  bool contains(Token token) const {
    for (const auto& e : observers_)
      if (e.first == token) return true;
    return false;
  }
  T value_{};
  std::vector<std::pair<Token, Observer>> observers_;
  Token next_ = 1;
};

}  // namespace kit
