/*
 * Converts values between the script engine and native code by walking them recursively in both
 * directions. toKitValue sorts a value by its type and hands doubles to numberValue and objects to
 * objectValue, which comes back to toKitValue for every element with the depth raised by one.
 * toScriptValue does the reverse, building new arrays and plain objects. Both return false when
 * the engine fails, with the error left pending on the context for the caller to pass on or
 * report.
 */
#include "ScriptValue.h"

#include <cmath>
#include <limits>

#include <js/Array.h>
#include <js/Conversions.h>
#include <js/CharacterEncoding.h>
#include <js/PropertyAndElement.h>
#include <js/String.h>

#include "foundation/Log.h"

namespace kit::game {

// Nullopt has two causes: a value that is not a string, with no error pending, and a failed
// encoding, which leaves one. No other type is turned into text.
std::optional<std::string> scriptString(JSContext* cx, JS::HandleValue value) {
  if (!value.isString()) return std::nullopt;
  JS::RootedString str(cx, value.toString());
  JS::UniqueChars chars = JS_EncodeStringToUTF8(cx, str);
  if (!chars) return std::nullopt;
  return std::string(chars.get());
}

namespace {

// Whole doubles become integers, so 3.0 arrives as 3 while 0.5 stays a double. The range test also
// keeps the cast defined, and infinities and NaN fail the first test. Negative zero stays a double
// because an integer would lose its sign.
bool numberValue(double d, Value& out) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= kExact && !(d == 0 && std::signbit(d)))
    out = Value(static_cast<long long>(d));
  else
    out = Value(d);
  return true;
}

// Arrays are tested first, then functions; whatever remains is read through its own enumerable
// properties with string keys.
bool objectValue(JSContext* cx, JS::HandleObject obj, Value& out, int depth) {
  bool isArray = false;
  if (!JS::IsArrayObject(cx, obj, &isArray)) return false;
  if (isArray) {
    uint32_t length = 0;
    if (!JS::GetArrayLength(cx, obj, &length)) return false;
    Array items;
    items.reserve(length);
    JS::RootedValue item(cx);
    for (uint32_t i = 0; i < length; ++i) {
      if (!JS_GetElement(cx, obj, i, &item)) return false;
      Value v;
      if (!toKitValue(cx, item, v, depth + 1)) return false;
      // Undefined items and holes are kept as nil, so later items keep their index: [1, undefined,
      // 3] still has three.
      items.push_back(std::move(v));
    }
    out = Value(std::move(items));
    return true;
  }
  if (JS::IsCallable(obj)) {
    out = Value();
    return true;
  }
  JS::Rooted<JS::IdVector> ids(cx, JS::IdVector(cx));
  if (!JS_Enumerate(cx, obj, &ids)) return false;
  Dictionary dict;
  JS::RootedValue key(cx), item(cx);
  JS::RootedId id(cx);
  for (size_t i = 0; i < ids.length(); ++i) {
    id = ids[i];
    if (!JS_IdToValue(cx, id, &key)) return false;
    JS::RootedString keyString(cx, JS::ToString(cx, key));
    if (!keyString) return false;
    JS::UniqueChars name = JS_EncodeStringToUTF8(cx, keyString);
    if (!name) return false;
    // Reading a property can run a script's getter, which may throw; that error stays pending.
    if (!JS_GetPropertyById(cx, obj, id, &item)) return false;
    Value v;
    if (!toKitValue(cx, item, v, depth + 1)) return false;
    // Undefined and function properties are left out: {a: 1, b: undefined} becomes a dictionary
    // holding only a.
    if (!v.isNil()) dict.set(name.get(), std::move(v));
  }
  out = Value(std::move(dict));
  return true;
}

}  // namespace

bool toKitValue(JSContext* cx, JS::HandleValue value, Value& out, int depth) {
  // The outermost value has depth 0, so depth 64 still converts and 65 is refused. An array that
  // contains itself ends here instead of exhausting the stack.
  if (depth > kMaxScriptValueDepth) {
    JS_ReportErrorUTF8(cx, "a value nested deeper than %d levels cannot go to native code", kMaxScriptValueDepth);
    return false;
  }
  if (value.isUndefined()) {
    out = Value();
    return true;
  }
  if (value.isNull()) {
    out = Value(Value::null);
    return true;
  }
  if (value.isBoolean()) {
    out = Value(value.toBoolean());
    return true;
  }
  if (value.isInt32()) {
    out = Value(value.toInt32());
    return true;
  }
  if (value.isDouble()) return numberValue(value.toDouble(), out);
  if (value.isString()) {
    auto text = scriptString(cx, value);
    // The type is already known to be a string, so a missing text means the encoding failed and
    // its error is pending.
    if (!text) return false;
    out = Value(std::move(*text));
    return true;
  }
  if (value.isObject()) {
    JS::RootedObject obj(cx, &value.toObject());
    return objectValue(cx, obj, out, depth);
  }
  out = Value();  // symbols and big integers have no native form
  return true;
}

bool toScriptValue(JSContext* cx, const Value& value, JS::MutableHandleValue out) {
  switch (value.type()) {
    case Value::Type::Nil: out.setUndefined(); return true;
    case Value::Type::Null: out.setNull(); return true;
    case Value::Type::Bool: out.setBoolean(value.asBool()); return true;
    // Script numbers are doubles, so integers beyond 2^53 may be rounded: 9007199254740993 arrives
    // as 9007199254740992.
    case Value::Type::Integer: out.setNumber(static_cast<double>(value.asInteger())); return true;
    case Value::Type::Double: out.setNumber(value.asDouble()); return true;
    // A date reaches the script as a plain number and would come back as one.
    case Value::Type::Date: out.setNumber(value.asDouble()); return true;
    case Value::Type::String: {
      const std::string& text = value.asString();
      // The new string needs no root, since nothing can trigger a collection before it is stored
      // in out.
      JSString* str = JS_NewStringCopyUTF8N(cx, JS::UTF8Chars(text.data(), text.size()));
      if (!str) return false;
      out.setString(str);
      return true;
    }
    case Value::Type::Data:
      Log::warning("game.script", "not support return type = data");
      out.setUndefined();
      return true;
    case Value::Type::Array: {
      const Array& items = value.asArray();
      // Rooted because converting the items allocates, and a collection may move or free an
      // unrooted array.
      JS::RootedObject array(cx, JS::NewArrayObject(cx, items.size()));
      if (!array) return false;
      JS::RootedValue item(cx);
      for (size_t i = 0; i < items.size(); ++i) {
        if (!toScriptValue(cx, items[i], &item)) return false;
        if (!JS_SetElement(cx, array, static_cast<uint32_t>(i), item)) return false;
      }
      out.setObject(*array);
      return true;
    }
    case Value::Type::Dictionary: {
      JS::RootedObject obj(cx, JS_NewPlainObject(cx));
      if (!obj) return false;
      JS::RootedValue item(cx);
      for (const auto& [key, v] : value.asDictionary()) {
        if (!toScriptValue(cx, v, &item)) return false;
        JS::RootedString keyString(cx, JS_NewStringCopyUTF8N(cx, JS::UTF8Chars(key.data(), key.size())));
        if (!keyString) return false;
        JS::RootedId id(cx);
        if (!JS_StringToId(cx, keyString, &id)) return false;
        if (!JS_SetPropertyById(cx, obj, id, item)) return false;
      }
      out.setObject(*obj);
      return true;
    }
  }
  out.setUndefined();
  return true;
}

}  // namespace kit::game
