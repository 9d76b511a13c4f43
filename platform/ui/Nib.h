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
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ClassRegistry.h"

namespace kit {

class Object;
class View;
class ViewController;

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

// ---- screens made from an interface file

// A screen's loadView for a named file: loads it with the screen as owner
// and makes its first view the screen's view. False, and the view left
// alone, when no name was given or the file made no views; the screen then
// makes its default view.
bool loadViewFromNib(ViewController& screen, const std::optional<std::string>& nibName);

// For screens made from an interface file: the file's name, kept from
// initWithNibName_bundle until loadView loads it.
class NibOwner {
 public:
  const std::optional<std::string>& nibName() const { return nibName_; }

 protected:
  // A new Screen (a ViewController and a NibOwner) that loads the named file.
  template <class Screen>
  static std::shared_ptr<Screen> makeWithNibName(const std::optional<std::string>& nibName) {
    auto screen = std::make_shared<Screen>();
    static_cast<NibOwner&>(*screen).nibName_ = nibName;
    return screen;
  }
  // loadViewFromNib with this screen's file.
  bool loadNibView(ViewController& screen) const { return loadViewFromNib(screen, nibName_); }

 private:
  std::optional<std::string> nibName_;
};

using NibScreenInitializer = std::function<std::shared_ptr<Object>(const std::optional<std::string>& nibName,
                                                                  const std::optional<std::string>& bundle)>;
using PlainInitializer = std::function<std::shared_ptr<Object>()>;

// Registers the file's builder and the screen class by name: the class
// answers "initWithNibName:bundle:" (missing arguments are nil) and "init";
// anything else is null.
void registerNibScreenClass(const std::string& className, const std::string& nibName, NibRegistry::Builder builder,
                            NibScreenInitializer initWithNibName, PlainInitializer init);

// The same for a screen class with a static initWithNibName_bundle; "init"
// makes it from this file unless init says otherwise. Only the first call
// for a Screen registers.
template <class Screen>
void registerNibScreen(const std::string& className, const std::string& nibName, NibRegistry::Builder builder,
                       PlainInitializer init = nullptr) {
  static std::once_flag once;
  std::call_once(once, [&] {
    if (!init) init = [nibName] { return Screen::initWithNibName_bundle(nibName, std::nullopt); };
    registerNibScreenClass(
        className, nibName, std::move(builder),
        [](const std::optional<std::string>& name, const std::optional<std::string>& bundle) {
          return Screen::initWithNibName_bundle(name, bundle);
        },
        std::move(init));
  });
}

}  // namespace kit
