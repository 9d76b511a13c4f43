// The core module: logging, loading more scripts, the director's clock and
// the custom events.
#include <map>

#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>

#include "BindingSupport.h"
#include "Director.h"
#include "FileUtils.h"
#include "ScriptBindings.h"
#include "ScriptValue.h"
#include "foundation/Log.h"
#include "ui/Window.h"

namespace kit::game {
namespace {

ScriptingCore& core() { return ScriptingCore::getInstance(); }

// Script callback id -> what it was handed to, so the script can take it back.
std::map<ScriptingCore::CallbackId, EventDispatcher::ListenerId>& listeners() {
  // Keyed by the id the script holds, since removal needs the dispatcher's own id, which the
  // script never sees. tasks() does the same for the director.
  static std::map<ScriptingCore::CallbackId, EventDispatcher::ListenerId> map;
  return map;
}
std::map<ScriptingCore::CallbackId, Director::TaskId>& tasks() {
  static std::map<ScriptingCore::CallbackId, Director::TaskId> map;
  return map;
}

// Joins the arguments with single spaces into one line, so log("a", 1) writes "a 1".
bool log(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  std::string line;
  for (unsigned i = 0; i < args.length(); ++i) {
    JS::RootedString text(cx, JS::ToString(cx, args[i]));
    // Turning an object into text can run script code that throws. Returning false hands that
    // pending exception to the caller, and nothing is logged.
    if (!text) return false;
    JS::RootedValue v(cx, JS::StringValue(text));
    if (i) line += ' ';
    line += scriptString(cx, v).value_or("");
  }
  Log::info("game.script", line);
  args.rval().setUndefined();
  return true;
}

// Evaluates the file in the current global on each call, with no record of files already loaded:
// requiring one twice runs it twice. The script gets back the value of the file's last expression,
// not an exports object.
bool require(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto name = stringArgument(cx, args, 0, "require");
  if (!name) return false;
  std::string error;
  auto text = FileUtils::getInstance().getStringFromFile(*name, &error);
  if (!text) {
    JS_ReportErrorUTF8(cx, "require: %s", error.c_str());
    return false;
  }
  JS::CompileOptions options(cx);
  // Errors and stack traces name the script and count its lines from 1.
  options.setFileAndLine(name->c_str(), 1);
  JS::SourceText<mozilla::Utf8Unit> source;
  // Borrowed means the engine reads the bytes in place, so text has to live until Evaluate
  // returns.
  if (!source.init(cx, text->data(), text->size(), JS::SourceOwnership::Borrowed)) return false;
  return JS::Evaluate(cx, options, source, args.rval());
}

bool getWinSize(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto& view = Director::getInstance().getOpenGLView();
  // Before a surface is set, the script gets the screen's size instead.
  Size size = view ? view->getFrameSize() : Screen::bounds().size;
  return toScriptValue(cx, Value::dictionary({{"width", size.width}, {"height", size.height}}), args.rval());
}

bool getTotalFrames(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  args.rval().setNumber(static_cast<double>(Director::getInstance().getTotalFrames()));
  return true;
}

// Retains the function in the core, gives the director a task that calls it by id, and returns
// that id to the script for unschedule.
bool schedule(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // Rooted, because the calls below may allocate, and a collection could then move or free an
  // object held by a bare pointer.
  JS::RootedObject function(cx, functionArgument(cx, args, 0, "schedule"));
  if (!function) return false;
  // A missing or non-numeric interval becomes 0, which makes the task due on every frame.
  double interval = args.length() > 1 && args[1].isNumber() ? args[1].toNumber() : 0;
  auto id = core().retainCallback(cx, function);
  // The task captures the id, not the function, which the garbage collector may move. Passing the
  // core as owner lets unscheduleAllForOwner drop the scripts' tasks together.
  tasks()[id] = Director::getInstance().schedule([id] { core().invokeCallback(id); }, interval, &core());
  args.rval().setNumber(static_cast<double>(id));
  return true;
}

bool unschedule(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto id = args.length() && args[0].isNumber() ? static_cast<ScriptingCore::CallbackId>(args[0].toNumber()) : 0;
  // An id not in the map, such as one already taken back, changes nothing. The director's task
  // goes first, so no later frame calls a released callback, and it->second is read before erase
  // ends the iterator.
  if (auto it = tasks().find(id); it != tasks().end()) {
    Director::getInstance().unschedule(it->second);
    tasks().erase(it);
    core().releaseCallback(id);
  }
  args.rval().setUndefined();
  return true;
}

// Works like schedule: the id returned is the retained callback's, and listeners() maps it to the
// dispatcher's id for removeListener.
bool addCustomListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto name = stringArgument(cx, args, 0, "addCustomListener");
  if (!name) return false;
  JS::RootedObject function(cx, functionArgument(cx, args, 1, "addCustomListener"));
  if (!function) return false;
  auto id = core().retainCallback(cx, function);
  listeners()[id] = Director::getInstance().getEventDispatcher().addCustomEventListener(
      *name,
      [id](const std::string& event, const Value& data) {
        // The script's function receives one object with "name" and "data", not two arguments.
        core().invokeCallback(id, {Value::dictionary({{"name", event}, {"data", data}})});
      },
      &core());
  args.rval().setNumber(static_cast<double>(id));
  return true;
}

// Looks only in listeners(), so an id from schedule finds nothing here and leaves its task
// running.
bool removeListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto id = args.length() && args[0].isNumber() ? static_cast<ScriptingCore::CallbackId>(args[0].toNumber()) : 0;
  if (auto it = listeners().find(id); it != listeners().end()) {
    Director::getInstance().getEventDispatcher().removeEventListener(it->second);
    listeners().erase(it);
    core().releaseCallback(id);
  }
  args.rval().setUndefined();
  return true;
}

// Synchronous: the listeners have run by the time the script's call returns. Without a second
// argument they get nil as data.
bool dispatchCustomEvent(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto name = stringArgument(cx, args, 0, "dispatchCustomEvent");
  if (!name) return false;
  Value data;
  if (!valueArgument(cx, args, 1, data)) return false;
  Director::getInstance().getEventDispatcher().dispatchCustomEvent(*name, data);
  args.rval().setUndefined();
  return true;
}

}  // namespace

// Puts require on the global object and the rest under cc. The parents are made before the objects
// that hang on them, and the first failure ends the registration with false.
bool registerCoreBindings(JSContext* cx, JSObject* globalObject) {
  JS::RootedObject global(cx, globalObject);
  if (!JS_DefineFunction(cx, global, "require", require, 1, JSPROP_ENUMERATE)) return false;
  JS::RootedObject cc(cx, namespaceObject(cx, global, "cc"));
  if (!cc || !JS_DefineFunction(cx, cc, "log", log, 1, JSPROP_ENUMERATE)) return false;
  JS::RootedObject director(cx, namespaceObject(cx, cc, "director"));
  if (!director || !JS_DefineFunction(cx, director, "getWinSize", getWinSize, 0, JSPROP_ENUMERATE) ||
      !JS_DefineFunction(cx, director, "getTotalFrames", getTotalFrames, 0, JSPROP_ENUMERATE) ||
      !JS_DefineFunction(cx, director, "schedule", schedule, 2, JSPROP_ENUMERATE) ||
      !JS_DefineFunction(cx, director, "unschedule", unschedule, 1, JSPROP_ENUMERATE))
    return false;
  JS::RootedObject events(cx, namespaceObject(cx, cc, "eventManager"));
  return events && JS_DefineFunction(cx, events, "addCustomListener", addCustomListener, 2, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, events, "removeListener", removeListener, 1, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, events, "dispatchCustomEvent", dispatchCustomEvent, 2, JSPROP_ENUMERATE);
}

}  // namespace kit::game
