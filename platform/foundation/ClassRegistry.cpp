/*
 * Makes objects by class name, with a registered factory or, for a pending name, a placeholder
 * that records the request. One mutex guards the three tables; create() copies the maker out under
 * it and calls it after unlocking, so a factory may use the registry itself.
 */
#include "foundation/ClassRegistry.h"

namespace kit {

bool PendingObject::setValue_forKey(const Value& value, const std::string& key) {
  record_.setters.emplace_back(key, value);
  return true;
}

Value PendingObject::valueForKey(const std::string& key) const {
  // Searches from the newest entry, so a key set twice reads back its last value while the record
  // keeps both.
  for (auto it = record_.setters.rbegin(); it != record_.setters.rend(); ++it)
    if (it->first == key) return it->second;
  return Value();
}

ClassRegistry& ClassRegistry::shared() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static ClassRegistry* registry = new ClassRegistry;
  return *registry;
}

void ClassRegistry::registerClass(const std::string& name, Factory factory) {
  std::lock_guard lock(mutex_);
  factories_[name] = std::move(factory);
  // Together with the check in declarePending, this keeps a name out of both tables, whichever
  // call comes first.
  pending_.erase(name);
}

void ClassRegistry::declarePending(const std::string& name, Kind kind) {
  std::lock_guard lock(mutex_);
  if (!factories_.count(name)) pending_[name] = kind;
}

void ClassRegistry::setPlaceholderFactory(Kind kind, PlaceholderFactory factory) {
  std::lock_guard lock(mutex_);
  placeholders_[kind] = std::move(factory);
}

ClassRegistry::Status ClassRegistry::status(const std::string& name) const {
  std::lock_guard lock(mutex_);
  if (factories_.count(name)) return Status::Registered;
  if (pending_.count(name)) return Status::Pending;
  return Status::Missing;
}

std::shared_ptr<Object> ClassRegistry::create(const std::string& name, const std::string& initializer,
                                              const Array& args) const {
  Factory factory;
  PlaceholderFactory placeholder;
  PlaceholderRecord record{name, initializer, args, {}};
  {
    std::lock_guard lock(mutex_);
    if (auto it = factories_.find(name); it != factories_.end()) {
      factory = it->second;
    } else if (auto p = pending_.find(name); p != pending_.end()) {
      // A kind with no maker installed falls back to the plain PendingObject.
      if (auto f = placeholders_.find(p->second); f != placeholders_.end()) placeholder = f->second;
      else return std::make_shared<PendingObject>(std::move(record));
    } else {
      return nullptr;
    }
  }
  if (factory) return factory(initializer, args);
  return placeholder(std::move(record));
}

}  // namespace kit
