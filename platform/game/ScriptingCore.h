#pragma once
// The script core: one SpiderMonkey context for the process, made on the
// first start() (the engine is initialised once per process) and torn down
// at exit. Every start() makes a fresh global and runs the registered
// binding modules on it, so a second start runs the scripts from scratch.
// Everything runs on the main thread.
//
// The engine lives in a module of its own (ScriptEngine), opened by the
// first start(); when it cannot be opened, that start reports why as a
// script error and the core stays unstarted.
//
// Script errors are the engine's business: they are logged (category
// "game.script") and kept in scriptErrors(); they reach no screen.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Value.h"

struct JSContext;
class JSObject;

namespace kit::game {

class ScriptEngine;

class ScriptingCore {
 public:
  // A binding module: defines its names on the global object.
  using RegisterCallback = bool (*)(JSContext* cx, JSObject* global);
  using CallbackId = std::uint64_t;

  static ScriptingCore& getInstance();

  // A module already registered is not added twice.
  void addRegisterCallback(RegisterCallback callback);
  void start();
  bool isStarted() const;
  // How many times start() ran.
  int startCount() const { return starts_; }

  // Runs a script file by name through the shared file utilities; false
  // when it is refused, missing or fails (the error is reported).
  bool runScript(const std::string& name);
  // Runs script text; false when it throws (the error is reported). The
  // completion value is converted into *result when given.
  bool evalString(const std::string& code, Value* result = nullptr, const std::string& fileName = "<eval>");

  // Scripts' functions kept for native callers (buttons, events, tasks);
  // ids of an earlier start() are stale and run nothing.
  CallbackId retainCallback(JSContext* cx, JSObject* function);
  void releaseCallback(CallbackId id);
  bool invokeCallback(CallbackId id, const Array& args = {});

  // The file names run so far in this start, oldest first.
  const std::vector<std::string>& scriptsRun() const { return scriptsRun_; }
  const std::vector<std::string>& scriptErrors() const { return errors_; }
  void clearScriptErrors() { errors_.clear(); }

  JSContext* context() const;
  JSObject* global() const;

  // Reports the pending script error, if any (natives' callers use it).
  void reportPendingError();
  // Reports a native-side refusal as a script error.
  void reportError(const std::string& message);

  // Destroys the context and shuts the engine down; at exit.
  void shutdown();

 private:
  ScriptingCore() = default;
  bool ensureEngine();

  ScriptEngine* engine_ = nullptr;
  std::vector<RegisterCallback> modules_;
  std::vector<std::string> scriptsRun_;
  std::vector<std::string> errors_;
  int starts_ = 0;
};

// Which script engine the engine's objects talk to.
class ScriptEngineManager {
 public:
  static ScriptEngineManager& getInstance();
  void setScriptEngine(ScriptingCore* engine) { engine_ = engine; }
  ScriptingCore* getScriptEngine() const { return engine_; }

 private:
  ScriptingCore* engine_ = nullptr;
};

}  // namespace kit::game
