#pragma once
// Small helpers the binding modules share.
#include <optional>
#include <string>

#include <jsapi.h>

#include "foundation/Value.h"

namespace kit::game {

// The object at global[name], made when missing.
JSObject* namespaceObject(JSContext* cx, JS::HandleObject parent, const char* name);
// Argument i as a text, or a thrown TypeError naming the function.
std::optional<std::string> stringArgument(JSContext* cx, const JS::CallArgs& args, unsigned i, const char* function);
// Argument i as a kit value, nil when absent; false with a pending error.
bool valueArgument(JSContext* cx, const JS::CallArgs& args, unsigned i, Value& out);
// Argument i as a function object, or a thrown TypeError.
JSObject* functionArgument(JSContext* cx, const JS::CallArgs& args, unsigned i, const char* function);

}  // namespace kit::game
