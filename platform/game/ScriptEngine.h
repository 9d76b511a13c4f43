#pragma once
// The engine under the script core: SpiderMonkey and the binding modules
// that talk to it, in a module of their own (libkit_mozjs.so) opened by the
// script core's first start(), so a process that opens no game never loads
// the engine's libraries. Main thread only.
#include <string>
#include <vector>

#include "ScriptingCore.h"
#include "foundation/Value.h"

namespace kit::game {

class ScriptEngine {
 public:
  // The module's file name and its entry, a function returning the engine.
  static constexpr const char* kModule = "libkit_mozjs.so";
  static constexpr const char* kEntry = "ktlo_script_engine";

  // The engine, its module opened on the first call; null with *error set
  // (the same reason on every later call) when the module cannot be opened.
  static ScriptEngine* shared(std::string* error = nullptr);

  virtual ~ScriptEngine() = default;

  // Drops the last global and what it kept, makes a fresh one and runs the
  // modules on it. Failures are reported to the script core.
  virtual void newGlobal(const std::vector<ScriptingCore::RegisterCallback>& modules) = 0;
  virtual void dropGlobal() = 0;
  virtual bool hasGlobal() const = 0;
  virtual JSContext* context() const = 0;
  virtual JSObject* global() const = 0;

  virtual bool evaluate(const std::string& code, Value* result, const std::string& fileName) = 0;
  virtual ScriptingCore::CallbackId retainCallback(JSContext* cx, JSObject* function) = 0;
  virtual void releaseCallback(ScriptingCore::CallbackId id) = 0;
  virtual bool invokeCallback(ScriptingCore::CallbackId id, const Array& args) = 0;
  // Reports the pending script error, if any, to the script core.
  virtual void reportPendingError() = 0;
  // Destroys the context and shuts the engine down.
  virtual void shutdown() = 0;

  // The binding modules (ScriptBindings.h).
  virtual bool registerCoreBindings(JSContext* cx, JSObject* global) = 0;
  virtual bool registerSceneBindings(JSContext* cx, JSObject* global) = 0;
  virtual bool registerReflectionBridge(JSContext* cx, JSObject* global) = 0;
};

}  // namespace kit::game
