#pragma once
// Interface files. A screen's or a cell's interface file is a builder
// registered under the file's name: it makes the top-level views and sets
// the owner's outlets and actions (the owner is the object that loads the
// file, a screen for instance; the builder knows its type). Loading a name
// nobody registered logs it as a missing resource and gives no views.
//
// Builders are registered at start-up (each subsystem registers its own);
// registration and loading are main-thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class Object;
class View;

using NibViews = std::vector<std::shared_ptr<View>>;

class NibRegistry {
 public:
  // owner may be null (a cell's file makes the cell itself).
  using Builder = std::function<NibViews(Object* owner)>;

  static NibRegistry& shared();

  // A later registration under the same name replaces the earlier one.
  void registerBuilder(const std::string& name, Builder builder);
  void unregisterBuilder(const std::string& name);
  bool hasNibNamed(const std::string& name) const;
  // The top-level views, in the file's order; empty (and logged) when missing.
  NibViews loadNibNamed(const std::string& name, Object* owner) const;

 private:
  std::map<std::string, Builder> builders_;
};

// The registry's loader, as callers write it.
NibViews loadNibNamed(const std::string& name, Object* owner);

// A handle on one interface file, for code that keeps a file to
// instantiate again and again (cells).
class Nib {
 public:
  // Null (and logged) when no builder has the name.
  static std::shared_ptr<Nib> nibWithNibName(const std::string& name);
  explicit Nib(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  NibViews instantiateWithOwner(Object* owner) const;

 private:
  std::string name_;
};

}  // namespace kit
