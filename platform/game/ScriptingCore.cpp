#include "ScriptingCore.h"

#include <algorithm>

#include "Director.h"
#include "FileUtils.h"
#include "GameScene.h"
#include "ScriptBindings.h"
#include "ScriptEngine.h"
#include "StaticMethodRegistry.h"
#include "foundation/EngineModule.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"

namespace kit::game {
namespace {

constexpr const char* kLogCategory = "game.script";

// The context belongs to the main thread; a call from elsewhere is refused.
bool onMainThread(const char* what) {
  if (RunLoop::isMainThread()) return true;
  Log::error(kLogCategory, std::string(what) + " called off the main thread; refused");
  return false;
}

// The module's bindings call these back, and nothing else in a program may:
// naming them here keeps them in every program that has the script core.
[[gnu::used]] const void* const kCalledFromTheModule[] = {
    reinterpret_cast<const void*>(&GameScene::shared),
    reinterpret_cast<const void*>(&StaticMethodRegistry::shared),
};

}  // namespace

ScriptEngine* ScriptEngine::shared(std::string* error) {
  // The module's engine is made once and answered again by its entry.
  static auto* module = new EngineEntry(kModule, kEntry);
  void* entry = module->get(error);
  return entry ? reinterpret_cast<ScriptEngine* (*)()>(entry)() : nullptr;
}

// The binding modules live with the engine; these are what programs register.
bool registerCoreBindings(JSContext* cx, JSObject* global) {
  auto* engine = ScriptEngine::shared();
  return engine && engine->registerCoreBindings(cx, global);
}
bool registerSceneBindings(JSContext* cx, JSObject* global) {
  auto* engine = ScriptEngine::shared();
  return engine && engine->registerSceneBindings(cx, global);
}
bool registerReflectionBridge(JSContext* cx, JSObject* global) {
  auto* engine = ScriptEngine::shared();
  return engine && engine->registerReflectionBridge(cx, global);
}

ScriptingCore& ScriptingCore::getInstance() {
  static ScriptingCore* core = [] {
    auto* made = new ScriptingCore();  // its engine is torn down by shutdown() at exit
    // Between two tests of one process: not started, nothing run or
    // reported. The engine stays, for shutdown() at exit, and so do the
    // modules: they are added once, with the classes they bind.
    addResetForTesting([made] {
      if (made->engine_) made->engine_->dropGlobal();
      made->scriptsRun_.clear();
      made->errors_.clear();
      made->starts_ = 0;
    });
    return made;
  }();
  return *core;
}

ScriptEngineManager& ScriptEngineManager::getInstance() {
  static ScriptEngineManager manager;
  return manager;
}

void ScriptingCore::addRegisterCallback(RegisterCallback callback) {
  if (std::find(modules_.begin(), modules_.end(), callback) == modules_.end()) modules_.push_back(callback);
}

bool ScriptingCore::ensureEngine() {
  if (engine_) return true;
  std::string error;
  engine_ = ScriptEngine::shared(&error);
  if (!engine_) reportError("the script engine could not be loaded: " + error);
  return engine_ != nullptr;
}

bool ScriptingCore::isStarted() const { return engine_ && engine_->hasGlobal(); }
JSContext* ScriptingCore::context() const { return engine_ ? engine_->context() : nullptr; }
JSObject* ScriptingCore::global() const { return engine_ ? engine_->global() : nullptr; }

void ScriptingCore::start() {
  if (!onMainThread("start") || !ensureEngine()) return;
  // Whatever the last start's scripts left with the engine goes with them.
  Director::getInstance().getEventDispatcher().removeEventListenersForOwner(this);
  Director::getInstance().unscheduleAllForOwner(this);
  engine_->dropGlobal();
  scriptsRun_.clear();
  ++starts_;
  engine_->newGlobal(modules_);
}

bool ScriptingCore::runScript(const std::string& name) {
  if (!onMainThread("runScript")) return false;
  if (!isStarted()) {
    reportError("the script core has not started; cannot run " + name);
    return false;
  }
  std::string error;
  auto text = FileUtils::getInstance().getStringFromFile(name, &error);
  if (!text) {
    reportError("cannot run " + name + ": " + error);
    return false;
  }
  scriptsRun_.push_back(name);
  return evalString(*text, nullptr, name);
}

bool ScriptingCore::evalString(const std::string& code, Value* result, const std::string& fileName) {
  if (!onMainThread("evalString")) return false;
  if (!isStarted()) {
    reportError("the script core has not started");
    return false;
  }
  return engine_->evaluate(code, result, fileName);
}

ScriptingCore::CallbackId ScriptingCore::retainCallback(JSContext* cx, JSObject* function) {
  return isStarted() ? engine_->retainCallback(cx, function) : 0;
}

void ScriptingCore::releaseCallback(CallbackId id) {
  if (isStarted()) engine_->releaseCallback(id);
}

bool ScriptingCore::invokeCallback(CallbackId id, const Array& args) {
  if (!onMainThread("invokeCallback") || !isStarted()) return false;
  return engine_->invokeCallback(id, args);
}

void ScriptingCore::reportError(const std::string& message) {
  Log::error(kLogCategory, message);
  errors_.push_back(message);
}

void ScriptingCore::reportPendingError() {
  if (engine_)
    engine_->reportPendingError();
  else
    reportError("a script failed without an error");
}

void ScriptingCore::shutdown() {
  if (!engine_ || !engine_->context()) return;
  Director::getInstance().getEventDispatcher().removeEventListenersForOwner(this);
  Director::getInstance().unscheduleAllForOwner(this);
  engine_->shutdown();
}

}  // namespace kit::game
