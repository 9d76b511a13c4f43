#include "ScriptingCore.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <jsapi.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Exception.h>
#include <js/ErrorReport.h>
#include <js/GlobalObject.h>
#include <js/Initialization.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>

#include "Director.h"
#include "FileUtils.h"
#include "ScriptValue.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"

namespace kit::game {
namespace {

constexpr const char* kLogCategory = "game.script";

const JSClass globalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

void shutdownAtExit() { ScriptingCore::getInstance().shutdown(); }

// The context belongs to the main thread; a call from elsewhere is refused.
bool onMainThread(const char* what) {
  if (RunLoop::isMainThread()) return true;
  Log::error(kLogCategory, std::string(what) + " called off the main thread; refused");
  return false;
}

}  // namespace

struct ScriptingCore::Roots {
  Roots(JSContext* cx, JSObject* g, JSObject* c) : global(cx, g), callbacks(cx, c) {}
  JS::PersistentRootedObject global;
  JS::PersistentRootedObject callbacks;  // id -> function, for native callers
};

ScriptingCore& ScriptingCore::getInstance() {
  static ScriptingCore* core = new ScriptingCore();  // torn down by shutdown() at exit
  return *core;
}

ScriptEngineManager& ScriptEngineManager::getInstance() {
  static ScriptEngineManager manager;
  return manager;
}

void ScriptingCore::addRegisterCallback(RegisterCallback callback) {
  if (std::find(modules_.begin(), modules_.end(), callback) == modules_.end()) modules_.push_back(callback);
}

bool ScriptingCore::ensureContext() {
  if (cx_) return true;
  static bool initialised = false;
  if (!initialised) {
    if (!JS_Init()) {
      Log::error(kLogCategory, "the script engine failed to initialise");
      return false;
    }
    initialised = true;
    std::atexit(shutdownAtExit);
  }
  cx_ = JS_NewContext(JS::DefaultHeapMaxBytes);
  if (!cx_ || !JS::InitSelfHostedCode(cx_)) {
    Log::error(kLogCategory, "no script context");
    if (cx_) JS_DestroyContext(cx_);
    cx_ = nullptr;
    return false;
  }
  return true;
}

JSObject* ScriptingCore::global() const { return global_ ? global_->global.get() : nullptr; }

void ScriptingCore::start() {
  if (!onMainThread("start") || !ensureContext()) return;
  // Whatever the last start's scripts left with the engine goes with them.
  Director::getInstance().getEventDispatcher().removeEventListenersForOwner(this);
  Director::getInstance().unscheduleAllForOwner(this);
  delete global_;
  global_ = nullptr;
  scriptsRun_.clear();
  ++starts_;

  JS::RealmOptions options;
  JS::RootedObject global(cx_, JS_NewGlobalObject(cx_, &globalClass, nullptr, JS::FireOnNewGlobalHook, options));
  if (!global) {
    reportPendingError();
    return;
  }
  JSAutoRealm realm(cx_, global);
  if (!JS::InitRealmStandardClasses(cx_)) {
    reportPendingError();
    return;
  }
  JS::RootedObject callbacks(cx_, JS_NewPlainObject(cx_));
  global_ = new Roots(cx_, global, callbacks);
  for (RegisterCallback module : modules_)
    if (!module(cx_, global)) reportPendingError();
}

bool ScriptingCore::runScript(const std::string& name) {
  if (!onMainThread("runScript")) return false;
  if (!global_) {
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
  if (!global_) {
    reportError("the script core has not started");
    return false;
  }
  JSAutoRealm realm(cx_, global_->global);
  JS::CompileOptions options(cx_);
  options.setFileAndLine(fileName.c_str(), 1);
  JS::SourceText<mozilla::Utf8Unit> source;
  if (!source.init(cx_, code.data(), code.size(), JS::SourceOwnership::Borrowed)) {
    reportPendingError();
    return false;
  }
  JS::RootedValue completion(cx_);
  if (!JS::Evaluate(cx_, options, source, &completion)) {
    reportPendingError();
    return false;
  }
  if (result && !toKitValue(cx_, completion, *result)) {
    reportPendingError();
    return false;
  }
  return true;
}

ScriptingCore::CallbackId ScriptingCore::retainCallback(JSContext* cx, JSObject* function) {
  if (!global_ || !function) return 0;
  CallbackId id = nextCallback_++;
  JS::RootedObject callbacks(cx, global_->callbacks);
  JS::RootedValue value(cx, JS::ObjectValue(*function));
  if (!JS_DefineElement(cx, callbacks, static_cast<uint32_t>(id), value, JSPROP_ENUMERATE)) return 0;
  return id;
}

void ScriptingCore::releaseCallback(CallbackId id) {
  if (!global_ || id == 0) return;
  JSAutoRealm realm(cx_, global_->global);
  JS::RootedObject callbacks(cx_, global_->callbacks);
  JS::ObjectOpResult ignored;
  JS_DeleteElement(cx_, callbacks, static_cast<uint32_t>(id), ignored);
}

bool ScriptingCore::invokeCallback(CallbackId id, const Array& args) {
  if (!onMainThread("invokeCallback") || !global_ || id == 0) return false;
  JSAutoRealm realm(cx_, global_->global);
  JS::RootedObject callbacks(cx_, global_->callbacks);
  JS::RootedValue function(cx_);
  bool found = false;
  if (!JS_HasElement(cx_, callbacks, static_cast<uint32_t>(id), &found) || !found) return false;
  if (!JS_GetElement(cx_, callbacks, static_cast<uint32_t>(id), &function)) {
    reportPendingError();
    return false;
  }
  JS::RootedValueVector argv(cx_);
  for (const auto& arg : args) {
    JS::RootedValue v(cx_);
    if (!toScriptValue(cx_, arg, &v) || !argv.append(v)) {
      reportPendingError();
      return false;
    }
  }
  JS::RootedValue ignored(cx_);
  JS::RootedObject global(cx_, global_->global);
  if (!JS_CallFunctionValue(cx_, global, function, argv, &ignored)) {
    reportPendingError();
    return false;
  }
  return true;
}

void ScriptingCore::reportError(const std::string& message) {
  Log::error(kLogCategory, message);
  errors_.push_back(message);
}

void ScriptingCore::reportPendingError() {
  if (!cx_ || !JS_IsExceptionPending(cx_)) {
    reportError("a script failed without an error");
    return;
  }
  JS::ExceptionStack stack(cx_);
  if (!JS::StealPendingExceptionStack(cx_, &stack)) {
    reportError("a script failed; its error could not be read");
    return;
  }
  JS::ErrorReportBuilder report(cx_);
  if (!report.init(cx_, stack, JS::ErrorReportBuilder::WithSideEffects)) {
    JS_ClearPendingException(cx_);
    reportError("a script failed; its error could not be read");
    return;
  }
  std::string message = report.toStringResult().c_str() ? report.toStringResult().c_str() : "unknown error";
  if (const JSErrorReport* where = report.report(); where && where->filename)
    message = std::string(where->filename) + ":" + std::to_string(where->lineno) + ": " + message;
  reportError(message);
}

void ScriptingCore::shutdown() {
  if (!cx_) return;
  Director::getInstance().getEventDispatcher().removeEventListenersForOwner(this);
  Director::getInstance().unscheduleAllForOwner(this);
  delete global_;
  global_ = nullptr;
  JS_DestroyContext(cx_);
  cx_ = nullptr;
  JS_ShutDown();
}

}  // namespace kit::game
