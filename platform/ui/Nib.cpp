/*
 * Maps interface file names to builder functions and runs the builder when a file is loaded. Nib
 * and loadViewFromNib both go through the shared registry, and registerNibScreenClass ties a file
 * to a screen class that can be made by name.
 */
#include "ui/Nib.h"

#include "foundation/Log.h"
#include "ui/View.h"
#include "ui/ViewController.h"

namespace kit {

NibRegistry& NibRegistry::shared() {
  // Never deleted, so it can still be used while other static objects are destroyed at exit.
  static NibRegistry* registry = new NibRegistry;
  return *registry;
}

void NibRegistry::registerBuilder(const std::string& name, Builder builder) {
  // An empty builder is ignored and leaves an earlier registration in place.
  if (builder) builders_[name] = std::move(builder);
}

void NibRegistry::unregisterBuilder(const std::string& name) { builders_.erase(name); }

bool NibRegistry::hasNibNamed(const std::string& name) const { return builders_.count(name) > 0; }

NibViews NibRegistry::loadNibNamed(const std::string& name, Object* owner) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::warning(kLogMissingResource, "interface file " + name);
    return {};
  }
  // Copied: a builder may register other files while it runs.
  Builder builder = it->second;
  NibViews views = builder(owner);
  // Nulls are dropped here, so loadViewFromNib can take the first view without checking it.
  std::erase(views, nullptr);
  return views;
}

NibViews loadNibNamed(const std::string& name, Object* owner) { return NibRegistry::shared().loadNibNamed(name, owner); }

std::shared_ptr<Nib> Nib::nibWithNibName(const std::string& name) {
  if (!NibRegistry::shared().hasNibNamed(name)) {
    Log::warning(kLogMissingResource, "interface file " + name);
    return nullptr;
  }
  return std::make_shared<Nib>(name);
}

// Looked up by name at each call, so a builder replaced since this handle was made takes effect,
// and one removed gives no views.
NibViews Nib::instantiateWithOwner(Object* owner) const { return NibRegistry::shared().loadNibNamed(name_, owner); }

bool loadViewFromNib(ViewController& screen, const std::optional<std::string>& nibName) {
  if (!nibName) return false;
  // The builder may set outlets on the screen before the screen has its view. Views after the
  // first are not kept here.
  auto views = loadNibNamed(*nibName, &screen);
  if (views.empty()) return false;
  screen.setView(views.front());
  return true;
}

void registerNibScreenClass(const std::string& className, const std::string& nibName, NibRegistry::Builder builder,
                            NibScreenInitializer initWithNibName, PlainInitializer init) {
  NibRegistry::shared().registerBuilder(nibName, std::move(builder));
  ClassRegistry::shared().registerClass(
      className, [initWithNibName = std::move(initWithNibName), init = std::move(init)](
                     const std::string& initializer, const Array& args) -> std::shared_ptr<Object> {
        if (initializer == "init") return init();
        if (initializer != "initWithNibName:bundle:") return nullptr;
        // A missing argument reads as nil: with one argument, the name is passed on and the bundle
        // is nullopt.
        auto text = [&](std::size_t i) { return i < args.size() ? args[i].stringOrNil() : std::nullopt; };
        return initWithNibName(text(0), text(1));
      });
}

}  // namespace kit
