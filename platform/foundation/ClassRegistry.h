#pragma once
// Objects created by class name: screens a server reply names, the game box,
// layout builders, and screens one subsystem opens in another. Only classes
// registered here can be made, so a reply can never reach an arbitrary class.
//
// A name is registered (a real factory), pending (a class of the app whose
// code has not landed: a recording placeholder is made) or missing (nothing
// is made; the caller shows its own "missing class" behaviour).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace kit {

// What a placeholder was asked to be: its initialiser, arguments and every
// key set on it, in order.
struct PlaceholderRecord {
  std::string className;
  std::string initializer;
  Array arguments;
  std::vector<std::pair<std::string, Value>> setters;
};

// Mixed into placeholder screens and views so tests can read the record.
class Placeholder {
 public:
  virtual ~Placeholder() = default;
  virtual const PlaceholderRecord& placeholderRecord() const = 0;
};

// A plain recording placeholder, for pending classes that are neither
// screens nor views.
class PendingObject : public Object, public Placeholder {
 public:
  explicit PendingObject(PlaceholderRecord record) : record_(std::move(record)) {}
  std::string className() const override { return record_.className; }
  bool setValue_forKey(const Value& value, const std::string& key) override;
  Value valueForKey(const std::string& key) const override;
  const PlaceholderRecord& placeholderRecord() const override { return record_; }

 private:
  PlaceholderRecord record_;
};

class ClassRegistry {
 public:
  enum class Kind { Object, Screen, View };
  enum class Status { Missing, Pending, Registered };
  // Makes an instance with the named initialiser ("init", "initWithFrame:",
  // "initWithNibName:bundle:" ...); may answer null for an initialiser it
  // does not know.
  using Factory = std::function<std::shared_ptr<Object>(const std::string& initializer, const Array& args)>;
  using PlaceholderFactory = std::function<std::shared_ptr<Object>(PlaceholderRecord record)>;

  static ClassRegistry& shared();

  void registerClass(const std::string& name, Factory factory);
  // Declares an app class not built yet; a later registerClass wins.
  void declarePending(const std::string& name, Kind kind);
  // The UI layer installs the screen and view placeholder makers.
  void setPlaceholderFactory(Kind kind, PlaceholderFactory factory);

  Status status(const std::string& name) const;
  bool isKnown(const std::string& name) const { return status(name) != Status::Missing; }
  // Null when the name is missing.
  std::shared_ptr<Object> create(const std::string& name, const std::string& initializer = "init",
                                 const Array& args = {}) const;
  template <class T>
  std::shared_ptr<T> createAs(const std::string& name, const std::string& initializer = "init",
                              const Array& args = {}) const {
    return std::dynamic_pointer_cast<T>(create(name, initializer, args));
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, Kind> pending_;
  std::map<Kind, PlaceholderFactory> placeholders_;
};

}  // namespace kit
