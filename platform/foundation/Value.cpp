/*
 * Implements the dynamic value and its ordered dictionary, and converts both to and from JSON. A
 * value holds one alternative of a variant; readers fall back to a default or the shared nil when
 * the type does not fit, while writers first turn the value into the container they need. Arrays
 * and dictionaries sit behind shared pointers, so copying a value is cheap and detach() splits off
 * a private container before a write. JSON text is checked for depth, parsed by nlohmann and
 * converted recursively; writing goes the other way, then adjusts the text to the phone's style.
 */
#include "foundation/Value.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace kit {

// ---- Dictionary -----------------------------------------------------------

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  // Going through set() keeps keys unique: {a:1, b:2, a:3} ends as a:3, b:2, the later value in
  // the first one's place.
  for (const auto& e : entries) set(e.first, e.second);
}

const Value* Dictionary::find(std::string_view key) const {
  for (const auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

// The pointer leads into the entry vector, so an append or a removal may leave it dangling.
Value* Dictionary::find(std::string_view key) {
  for (auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

void Dictionary::set(std::string key, Value value) {
  if (Value* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool Dictionary::remove(std::string_view key) {
  // Keys are unique, so the first match is the only one; erasing shifts later entries down and
  // keeps their order.
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<std::string> Dictionary::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

// Equality ignores order, as dictionary equality does on the phone.
bool Dictionary::operator==(const Dictionary& other) const {
  // With equal sizes and unique keys, finding every entry of this side in the other is enough; no
  // reverse pass is needed.
  if (size() != other.size()) return false;
  for (const auto& e : entries_) {
    const Value* o = other.find(e.first);
    if (!o || *o != e.second) return false;
  }
  return true;
}

// ---- Value ------------------------------------------------------------------

Value::Value(const std::optional<std::string>& s) {
  if (s) v_ = *s;
}

const Value& Value::nil() {
  static const Value kNil;
  return kNil;
}

Value::Type Value::type() const {
  // The case numbers are the positions of the alternatives in Storage; reordering that variant
  // means renumbering here.
  switch (v_.index()) {
    case 0: return Type::Nil;
    case 1: return Type::Null;
    case 2: return Type::Bool;
    case 3: return Type::Integer;
    case 4: return Type::Double;
    case 5: return Type::String;
    case 6: return Type::Data;
    case 7: return Type::Date;
    case 8: return Type::Array;
    default: return Type::Dictionary;
  }
}

bool Value::isNumber() const { return isBool() || isInteger() || isDouble(); }

bool Value::asBool(bool fallback) const {
  if (auto b = std::get_if<bool>(&v_)) return *b;
  if (auto i = std::get_if<std::int64_t>(&v_)) return *i != 0;
  if (auto d = std::get_if<double>(&v_)) return *d != 0;
  return fallback;
}

std::int64_t Value::asInteger(std::int64_t fallback) const {
  if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
  if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  if (auto d = std::get_if<double>(&v_)) {
    // NaN and values outside the 64-bit range must be caught before the cast, which is undefined
    // for them. The limits lie just inside 2^63 (about 9.223e18), so 9.21e18 already gives
    // INT64_MAX, while -2.7 truncates to -2.
    if (std::isnan(*d)) return 0;
    if (*d >= 9.2e18) return INT64_MAX;
    if (*d <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(*d);
  }
  return fallback;
}

double Value::asDouble(double fallback) const {
  if (auto d = std::get_if<double>(&v_)) return *d;
  if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
  if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  return fallback;
}

const std::string& Value::asString() const {
  // A static empty text lets the accessor return a reference for any type; the data, array and
  // dictionary accessors do the same. A reference to stored content lasts only until this value is
  // changed or destroyed.
  static const std::string kEmpty;
  if (auto s = std::get_if<std::string>(&v_)) return *s;
  return kEmpty;
}

// Tells an empty text from a value that is no text, which asString() cannot.
std::optional<std::string> Value::stringOrNil() const {
  if (auto s = std::get_if<std::string>(&v_)) return *s;
  return std::nullopt;
}

const Bytes& Value::asData() const {
  static const Bytes kEmpty;
  if (auto d = std::get_if<Bytes>(&v_)) return *d;
  return kEmpty;
}

std::optional<kit::Date> Value::asDate() const {
  if (auto d = std::get_if<kit::Date>(&v_)) return *d;
  return std::nullopt;
}

const kit::Array& Value::asArray() const {
  static const kit::Array kEmpty;
  if (auto a = std::get_if<std::shared_ptr<kit::Array>>(&v_)) return **a;
  return kEmpty;
}

const kit::Dictionary& Value::asDictionary() const {
  static const kit::Dictionary kEmpty;
  if (auto d = std::get_if<std::shared_ptr<kit::Dictionary>>(&v_)) return **d;
  return kEmpty;
}

// Copies the container only when another Value shares it. The copy is one level deep: nested
// containers stay shared until they are themselves written through their own mutable access. Every
// write to a container must pass here first, or it would show in the other copies.
void Value::detach() {
  if (auto a = std::get_if<std::shared_ptr<kit::Array>>(&v_)) {
    if (a->use_count() > 1) *a = std::make_shared<kit::Array>(**a);
  } else if (auto d = std::get_if<std::shared_ptr<kit::Dictionary>>(&v_)) {
    if (d->use_count() > 1) *d = std::make_shared<kit::Dictionary>(**d);
  }
}

kit::Array& Value::mutableArray() {
  // Any other type, not only nil, is replaced by an empty array, so its old content is dropped.
  if (!isArray()) v_ = std::make_shared<kit::Array>();
  detach();
  return *std::get<std::shared_ptr<kit::Array>>(v_);
}

kit::Dictionary& Value::mutableDictionary() {
  if (!isDictionary()) v_ = std::make_shared<kit::Dictionary>();
  detach();
  return *std::get<std::shared_ptr<kit::Dictionary>>(v_);
}

const Value& Value::operator[](std::string_view key) const {
  if (!isDictionary()) return nil();
  const Value* found = asDictionary().find(key);
  return found ? *found : nil();
}

const Value& Value::operator[](std::size_t index) const {
  if (!isArray() || index >= asArray().size()) return nil();
  return asArray()[index];
}

// An int overload also makes value[0] an exact match; without it the literal 0 could equally mean
// a null key pointer or an index.
const Value& Value::operator[](int index) const {
  if (index < 0) return nil();
  return (*this)[static_cast<std::size_t>(index)];
}

// True for a key that holds null, since only an absent key counts as missing.
bool Value::contains(std::string_view key) const { return isDictionary() && asDictionary().contains(key); }

void Value::set(std::string key, Value value) {
  // Runs before the nil check, so even setting nil turns a value of another type into an empty
  // dictionary; remove() leaves such a value as it was.
  auto& dict = mutableDictionary();
  if (value.isNil()) {
    dict.remove(key);
    return;
  }
  dict.set(std::move(key), std::move(value));
}

void Value::remove(std::string_view key) {
  if (isDictionary()) mutableDictionary().remove(key);
}

void Value::append(Value value) { mutableArray().push_back(std::move(value)); }

std::size_t Value::count() const {
  if (isArray()) return asArray().size();
  if (isDictionary()) return asDictionary().size();
  return 0;
}

bool Value::operator==(const Value& other) const {
  // Numbers compare by value across kinds, as NSNumber does.
  if (isNumber() && other.isNumber()) {
    // One double is enough to compare as doubles: 1 equals 1.0 but not 1.5. Otherwise both sides
    // compare as integers, so true equals 1.
    if (isDouble() || other.isDouble()) return asDouble() == other.asDouble();
    return asInteger() == other.asInteger();
  }
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::Nil:
    case Type::Null: return true;
    case Type::String: return asString() == other.asString();
    case Type::Data: return asData() == other.asData();
    case Type::Date: return *asDate() == *other.asDate();
    case Type::Array: return asArray() == other.asArray();
    case Type::Dictionary: return asDictionary() == other.asDictionary();
    // Only number types are left here, and the branch above has already answered for them.
    default: return false;
  }
}

// ---- JSON -------------------------------------------------------------------

namespace {

using ordered_json = nlohmann::ordered_json;

Value fromNlohmann(const ordered_json& j) {
  switch (j.type()) {
    case ordered_json::value_t::null: return Value(Value::null);
    case ordered_json::value_t::boolean: return Value(j.get<bool>());
    case ordered_json::value_t::number_integer: return Value(j.get<std::int64_t>());
    // The parser gives non-negative integers as unsigned, so a plain 5 arrives here and becomes an
    // integer. Above INT64_MAX, as with 9223372036854775808, a double keeps the magnitude at the
    // cost of exact digits, where a cast would turn it negative.
    case ordered_json::value_t::number_unsigned: {
      auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<double>(u));
      return Value(static_cast<std::int64_t>(u));
    }
    case ordered_json::value_t::number_float: return Value(j.get<double>());
    case ordered_json::value_t::string: return Value(j.get<std::string>());
    case ordered_json::value_t::array: {
      kit::Array a;
      a.reserve(j.size());
      for (const auto& item : j) a.push_back(fromNlohmann(item));
      return Value(std::move(a));
    }
    case ordered_json::value_t::object: {
      kit::Dictionary d;
      for (auto it = j.begin(); it != j.end(); ++it) d.set(it.key(), fromNlohmann(it.value()));
      return Value(std::move(d));
    }
    default: return Value();
  }
}

ordered_json toNlohmann(const Value& v) {
  switch (v.type()) {
    // JSON has no absent value, so nil is written as null too; an array thus keeps its item
    // positions.
    case Value::Type::Nil:
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Integer: return v.asInteger();
    case Value::Type::Double: {
      double d = v.asDouble();
      // JSON cannot express NaN or infinity.
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case Value::Type::String: return v.asString();
    case Value::Type::Data: {
      // Data has no JSON form; written as its bytes in text so nothing is lost silently.
      return std::string(v.asData().begin(), v.asData().end());
    }
    // Reading this back gives a number, not a date.
    case Value::Type::Date: return v.asDate()->secondsSince1970;
    case Value::Type::Array: {
      ordered_json a = ordered_json::array();
      for (const auto& item : v.asArray()) a.push_back(toNlohmann(item));
      return a;
    }
    case Value::Type::Dictionary: {
      ordered_json o = ordered_json::object();
      for (const auto& [k, item] : v.asDictionary()) o[k] = toNlohmann(item);
      return o;
    }
  }
  return nullptr;
}

// Escapes "/" inside strings, so "a/b" becomes "a\/b". A backslash is copied together with the
// character after it, so an escaped quote does not end the string.
std::string escapeSlashes(const std::string& json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (inString && c == '\\') {
      out += c;
      if (i + 1 < json.size()) out += json[++i];
      continue;
    }
    if (c == '"') inString = !inString;
    if (inString && c == '/') {
      out += "\\/";
      continue;
    }
    out += c;
  }
  return out;
}

// nlohmann pretty-prints "key": value; the phone writes "key" : value.
std::string phoneSeparators(const std::string& json) {
  std::string out;
  out.reserve(json.size() + json.size() / 8);
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (inString && c == '\\') {
      out += c;
      if (i + 1 < json.size()) out += json[++i];
      continue;
    }
    if (c == '"') inString = !inString;
    if (!inString && c == ':') {
      out += " :";
      continue;
    }
    out += c;
  }
  return out;
}

// Conversion to Value recurses once per level: text from a server or a
// push nesting deeper than any reply we know is refused before parsing.
// Brackets inside strings do not count.
bool nestsDeeperThan(std::string_view text, int most) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[" passes and the third bracket of "[[[" is refused.
      if (++depth > most) return true;
    } else if (c == ']' || c == '}') {
      // Mismatched closers can take the depth below zero; such text is malformed and fails in the
      // parser, so it never reaches the recursive conversion.
      --depth;
    }
  }
  return false;
}

}  // namespace

// A nil result means failure, as the text "null" gives a null value instead. On success *error is
// left untouched, so callers should test the result and not the message.
Value Value::fromJSON(std::string_view text, std::string* error) {
  if (nestsDeeperThan(text, kMaxJSONDepth)) {
    if (error) *error = "JSON nested deeper than " + std::to_string(kMaxJSONDepth) + " levels";
    return Value();
  }
  try {
    return fromNlohmann(ordered_json::parse(text.begin(), text.end()));
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return Value();
  }
}

Value Value::fromJSONData(const Bytes& data, std::string* error) {
  return fromJSON(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
}

std::string Value::toJSON(bool pretty) const {
  ordered_json j = toNlohmann(*this);
  // By default dump() throws on text that is not UTF-8; with this handler the invalid bytes, such
  // as those of a data value, come out as U+FFFD.
  auto handler = ordered_json::error_handler_t::replace;
  std::string text = pretty ? phoneSeparators(j.dump(2, ' ', false, handler)) : j.dump(-1, ' ', false, handler);
  return escapeSlashes(text);
}

}  // namespace kit
