#include "ui/Nib.h"

#include "foundation/Log.h"
#include "ui/View.h"

namespace kit {

NibRegistry& NibRegistry::shared() {
  static NibRegistry* registry = new NibRegistry;
  return *registry;
}

void NibRegistry::registerBuilder(const std::string& name, Builder builder) {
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

NibViews Nib::instantiateWithOwner(Object* owner) const { return NibRegistry::shared().loadNibNamed(name_, owner); }

}  // namespace kit
