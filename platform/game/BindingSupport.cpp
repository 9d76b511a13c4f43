/*
 * Helpers for native functions called from script: they find or create namespace objects and check
 * arguments. A null, nullopt or false result means failure, and the native should then return
 * false to its caller.
 */
#include "BindingSupport.h"

#include <js/CallAndConstruct.h>
#include <js/PropertyAndElement.h>

#include "ScriptValue.h"

namespace kit::game {

JSObject* namespaceObject(JSContext* cx, JS::HandleObject parent, const char* name) {
  JS::RootedValue existing(cx);
  if (!JS_GetProperty(cx, parent, name, &existing)) return nullptr;
  // An existing object is reused, so several bindings can add to one namespace.
  if (existing.isObject()) return &existing.toObject();
  JS::RootedObject made(cx, JS_NewPlainObject(cx));
  if (!made || !JS_DefineProperty(cx, parent, name, made, JSPROP_ENUMERATE)) return nullptr;
  return made;
}

std::optional<std::string> stringArgument(JSContext* cx, const JS::CallArgs& args, unsigned i, const char* function) {
  auto text = i < args.length() ? scriptString(cx, args[i]) : std::nullopt;
  if (!text) JS_ReportErrorUTF8(cx, "%s: argument %u must be a string", function, i + 1);
  return text;
}

bool valueArgument(JSContext* cx, const JS::CallArgs& args, unsigned i, Value& out) {
  // A missing argument reads as nil and is no error.
  if (i >= args.length()) {
    out = Value();
    return true;
  }
  return toKitValue(cx, args[i], out);
}

JSObject* functionArgument(JSContext* cx, const JS::CallArgs& args, unsigned i, const char* function) {
  // The returned pointer is unrooted; root it before anything that may collect garbage.
  if (i < args.length() && args[i].isObject() && JS::IsCallable(&args[i].toObject())) return &args[i].toObject();
  JS_ReportErrorUTF8(cx, "%s: argument %u must be a function", function, i + 1);
  return nullptr;
}

}  // namespace kit::game
