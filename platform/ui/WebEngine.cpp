#include "ui/WebEngine.h"

#include "foundation/EngineModule.h"

namespace kit {

WebEngine* WebEngine::shared(std::string* error) {
  // Opened once: a module that failed stays failed for the process, with its reason.
  static std::string failure;
  static WebEngine* engine = [] {
    void* entry = EngineModule::entry(kModule, kEntry, &failure);
    return entry ? reinterpret_cast<WebEngine* (*)()>(entry)() : nullptr;
  }();
  if (!engine && error) *error = failure;
  return engine;
}

}  // namespace kit
