#pragma once
// Script values to kit::Value and back: undefined is nil, null is null;
// booleans, numbers (whole ones as integers), texts, arrays and plain
// objects convert deeply; functions and other objects become nil. Nesting
// deeper than kMaxDepth (a cycle, for one) stops with an error.
#include <string>

#include <jsapi.h>

#include "foundation/Value.h"

namespace kit::game {

inline constexpr int kMaxScriptValueDepth = 64;

// False with a pending script error when the value cannot be converted.
bool toKitValue(JSContext* cx, JS::HandleValue value, Value& out, int depth = 0);
bool toScriptValue(JSContext* cx, const Value& value, JS::MutableHandleValue out);
// A text from a script value, nullopt when it is not a string.
std::optional<std::string> scriptString(JSContext* cx, JS::HandleValue value);

}  // namespace kit::game
