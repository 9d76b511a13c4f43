// The entry of libkit_mozjs.so: the script core's engine on SpiderMonkey.
#include <cstdlib>

#include <jsapi.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Exception.h>
#include <js/ErrorReport.h>
#include <js/GlobalObject.h>
#include <js/Initialization.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>

#include "ScriptBindings.h"
#include "ScriptEngine.h"
#include "ScriptValue.h"
#include "foundation/Log.h"

namespace kit::game {
namespace {

constexpr const char* kLogCategory = "game.script";

const JSClass globalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

ScriptingCore& core() { return ScriptingCore::getInstance(); }

// Owns the process's one context and at most one global at a time. The context outlives the
// globals: newGlobal replaces the global on each start, and shutdown ends both.
class SpiderMonkeyEngine final : public ScriptEngine {
 public:
  void newGlobal(const std::vector<ScriptingCore::RegisterCallback>& modules) override;
  // Deleting the roots lets the collector reclaim the old global and its retained functions.
  // Calling it with no global is harmless.
  void dropGlobal() override {
    delete global_;
    global_ = nullptr;
  }
  bool hasGlobal() const override { return global_ != nullptr; }
  JSContext* context() const override { return cx_; }
  JSObject* global() const override { return global_ ? global_->global.get() : nullptr; }

  bool evaluate(const std::string& code, Value* result, const std::string& fileName) override;
  ScriptingCore::CallbackId retainCallback(JSContext* cx, JSObject* function) override;
  void releaseCallback(ScriptingCore::CallbackId id) override;
  bool invokeCallback(ScriptingCore::CallbackId id, const Array& args) override;
  void reportPendingError() override;
  void shutdown() override;

  // The qualified name reaches the free function; unqualified, this member would call itself
  // without end.
  bool registerCoreBindings(JSContext* cx, JSObject* global) override {
    return kit::game::registerCoreBindings(cx, global);
  }
  bool registerSceneBindings(JSContext* cx, JSObject* global) override {
    return kit::game::registerSceneBindings(cx, global);
  }
  bool registerReflectionBridge(JSContext* cx, JSObject* global) override {
    return kit::game::registerReflectionBridge(cx, global);
  }

 private:
  bool ensureContext();

  // These objects live on the heap across calls, so they need persistent roots; JS::Rooted is
  // bound to stack order.
  struct Roots {
    Roots(JSContext* cx, JSObject* g, JSObject* c) : global(cx, g), callbacks(cx, c) {}
    JS::PersistentRootedObject global;
    JS::PersistentRootedObject callbacks;  // id -> function, for native callers
  };

  JSContext* cx_ = nullptr;
  Roots* global_ = nullptr;
  // Starts at 1 because 0 means no callback, and newGlobal does not reset it. If one start hands
  // out 1 to 5, the next begins at 6, so a stale 3 finds nothing in the new table.
  ScriptingCore::CallbackId nextCallback_ = 1;
};

SpiderMonkeyEngine& engine() {
  static auto* e = new SpiderMonkeyEngine;  // torn down by shutdown() at exit
  return *e;
}

// Goes through the script core so that its event listeners and scheduled tasks are removed before
// the context is destroyed.
void shutdownAtExit() { core().shutdown(); }

// JS_Init may run only once per process, hence the static flag apart from cx_: when only the
// context fails, a later start retries that step alone. Self-hosted code must be initialised
// before the first global is made.
bool SpiderMonkeyEngine::ensureContext() {
  if (cx_) return true;
  static bool initialised = false;
  if (!initialised) {
    if (!JS_Init()) {
      core().reportError("the script engine failed to initialise");
      return false;
    }
    initialised = true;
    std::atexit(shutdownAtExit);
  }
  cx_ = JS_NewContext(JS::DefaultHeapMaxBytes);
  if (!cx_ || !JS::InitSelfHostedCode(cx_)) {
    core().reportError("no script context");
    if (cx_) JS_DestroyContext(cx_);
    cx_ = nullptr;
    return false;
  }
  return true;
}

// A failure before global_ is set leaves the core unstarted. A module that fails is reported, but
// the others still run and the global stays.
void SpiderMonkeyEngine::newGlobal(const std::vector<ScriptingCore::RegisterCallback>& modules) {
  dropGlobal();
  if (!ensureContext()) return;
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
  // Set before the modules run, since retainCallback refuses to work while global_ is null.
  global_ = new Roots(cx_, global, callbacks);
  for (ScriptingCore::RegisterCallback module : modules)
    if (!module(cx_, global)) reportPendingError();
}

// Needs a live global, which ScriptingCore::evalString checks first. False can also mean that the
// script ran but its completion value could not be converted; its effects remain.
bool SpiderMonkeyEngine::evaluate(const std::string& code, Value* result, const std::string& fileName) {
  JSAutoRealm realm(cx_, global_->global);
  JS::CompileOptions options(cx_);
  options.setFileAndLine(fileName.c_str(), 1);
  JS::SourceText<mozilla::Utf8Unit> source;
  // Borrowed means the text is not copied; code outlives the evaluation, which finishes within
  // this call.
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

// Storing the function in the callbacks object keeps it from being collected while native code
// knows only its id. No realm is entered here, so the caller must already be in the global's.
ScriptingCore::CallbackId SpiderMonkeyEngine::retainCallback(JSContext* cx, JSObject* function) {
  if (!global_ || !function) return 0;
  ScriptingCore::CallbackId id = nextCallback_++;
  JS::RootedObject callbacks(cx, global_->callbacks);
  JS::RootedValue value(cx, JS::ObjectValue(*function));
  if (!JS_DefineElement(cx, callbacks, static_cast<uint32_t>(id), value, JSPROP_ENUMERATE)) return 0;
  return id;
}

// Id 0 and ids already released are accepted quietly.
void SpiderMonkeyEngine::releaseCallback(ScriptingCore::CallbackId id) {
  if (!global_ || id == 0) return;
  JSAutoRealm realm(cx_, global_->global);
  JS::RootedObject callbacks(cx_, global_->callbacks);
  JS::ObjectOpResult ignored;
  JS_DeleteElement(cx_, callbacks, static_cast<uint32_t>(id), ignored);
}

bool SpiderMonkeyEngine::invokeCallback(ScriptingCore::CallbackId id, const Array& args) {
  if (!global_ || id == 0) return false;
  JSAutoRealm realm(cx_, global_->global);
  JS::RootedObject callbacks(cx_, global_->callbacks);
  JS::RootedValue function(cx_);
  bool found = false;
  // A released or stale id stops here without a report, instead of failing as a call to undefined.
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
  // The callback's return value is dropped. The function is rooted locally, so it may release its
  // own id while it runs.
  JS::RootedValue ignored(cx_);
  JS::RootedObject global(cx_, global_->global);
  if (!JS_CallFunctionValue(cx_, global, function, argv, &ignored)) {
    reportPendingError();
    return false;
  }
  return true;
}

void SpiderMonkeyEngine::reportPendingError() {
  if (!cx_ || !JS_IsExceptionPending(cx_)) {
    core().reportError("a script failed without an error");
    return;
  }
  // Stealing takes the exception off the context together with its stack, so later engine calls
  // start with none pending.
  JS::ExceptionStack stack(cx_);
  if (!JS::StealPendingExceptionStack(cx_, &stack)) {
    core().reportError("a script failed; its error could not be read");
    return;
  }
  JS::ErrorReportBuilder report(cx_);
  // Building the text may run the script's own toString, which can itself throw; that second error
  // is cleared.
  if (!report.init(cx_, stack, JS::ErrorReportBuilder::WithSideEffects)) {
    JS_ClearPendingException(cx_);
    core().reportError("a script failed; its error could not be read");
    return;
  }
  std::string message = report.toStringResult().c_str() ? report.toStringResult().c_str() : "unknown error";
  // With a known source the place goes in front, as in "main.js:12: ReferenceError: x is not
  // defined".
  if (const JSErrorReport* where = report.report(); where && where->filename)
    message = std::string(where->filename) + ":" + std::to_string(where->lineno) + ": " + message;
  core().reportError(message);
}

// The order matters: persistent roots go before their context, and the context before JS_ShutDown.
// The null cx_ makes a repeated call return at once.
void SpiderMonkeyEngine::shutdown() {
  if (!cx_) return;
  dropGlobal();
  JS_DestroyContext(cx_);
  cx_ = nullptr;
  JS_ShutDown();
}

}  // namespace
}  // namespace kit::game

// C linkage and default visibility keep this name findable in the module; it must match
// ScriptEngine::kEntry. Repeated calls return the same engine.
extern "C" __attribute__((visibility("default"))) kit::game::ScriptEngine* ktlo_script_engine() {
  return &kit::game::engine();
}
