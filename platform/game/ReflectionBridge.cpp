// jsb.reflection.callStaticMethod: the one way from a script to native code,
// over the registry of class operations. An unknown class or selector
// throws in the script and calls nothing.
#include <exception>

#include <js/PropertyAndElement.h>

#include "BindingSupport.h"
#include "ScriptBindings.h"
#include "ScriptValue.h"
#include "StaticMethodRegistry.h"

namespace kit::game {
namespace {

// As a SpiderMonkey native, this returns false with an error pending on the context, which the
// script can catch. Both names are looked up before the remaining arguments are converted, so a
// wrong name is reported first.
bool callStaticMethod(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto className = stringArgument(cx, args, 0, "callStaticMethod");
  if (!className) return false;
  auto selector = stringArgument(cx, args, 1, "callStaticMethod");
  if (!selector) return false;
  auto& registry = StaticMethodRegistry::shared();
  if (!registry.hasClass(*className)) {
    JS_ReportErrorUTF8(cx, "callStaticMethod: no class \"%s\"", className->c_str());
    return false;
  }
  if (!registry.has(*className, *selector)) {
    JS_ReportErrorUTF8(cx, "callStaticMethod: class \"%s\" has no method \"%s\"", className->c_str(),
                       selector->c_str());
    return false;
  }
  Array arguments;
  // Arguments after the class and selector keep their order: ("A", "b", 1, "x") passes [1, "x"].
  for (unsigned i = 2; i < args.length(); ++i) {
    Value v;
    if (!toKitValue(cx, args[i], v)) return false;
    arguments.push_back(std::move(v));
  }
  std::optional<Value> result;
  // A C++ exception must not unwind through the engine's own frames, so it is caught here and
  // becomes a script error naming the class and selector.
  try {
    result = registry.call(*className, *selector, arguments);
  } catch (const std::exception& e) {
    JS_ReportErrorUTF8(cx, "callStaticMethod: %s.%s failed: %s", className->c_str(), selector->c_str(), e.what());
    return false;
  }
  // An operation that returns no value gives the script undefined.
  return toScriptValue(cx, result.value_or(Value()), args.rval());
}

}  // namespace

bool registerReflectionBridge(JSContext* cx, JSObject* globalObject) {
  JS::RootedObject global(cx, globalObject);
  JS::RootedObject jsb(cx, namespaceObject(cx, global, "jsb"));
  if (!jsb) return false;
  JS::RootedObject reflection(cx, namespaceObject(cx, jsb, "reflection"));
  if (!reflection) return false;
  // The 2 is the function's script-visible length, not a limit; further arguments still arrive.
  return JS_DefineFunction(cx, reflection, "callStaticMethod", callStaticMethod, 2, JSPROP_ENUMERATE) != nullptr;
}

}  // namespace kit::game
