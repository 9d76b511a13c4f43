#pragma once
// The dynamic value of replies, payloads, parameter dictionaries and user
// defaults: nil (absent), null, bool, integer, double, text, data, array and
// an ordered dictionary. Nil and null differ: a missing key reads as nil, a
// JSON null as null.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Date.h"

namespace kit {

class Value;

// Keys keep their insertion order, as the JSON writer and the parameter
// joining rely on it; lookup is linear, dictionaries here are small.
class Dictionary {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;
  using iterator = std::vector<Entry>::iterator;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries);

  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // Replaces in place (keeping the key's position) or appends.
  void set(std::string key, Value value);
  bool remove(std::string_view key);
  void clear();
  std::vector<std::string> keys() const;

  // Defined below Value: they need it complete.
  std::size_t size() const;
  bool empty() const;
  const_iterator begin() const;
  const_iterator end() const;
  iterator begin();
  iterator end();

  bool operator==(const Dictionary& other) const;

 private:
  std::vector<Entry> entries_;
};

using Array = std::vector<Value>;

class Value {
 public:
  enum class Type { Nil, Null, Bool, Integer, Double, String, Data, Date, Array, Dictionary };
  struct NullTag {};
  static constexpr NullTag null{};

  Value() = default;
  Value(NullTag) : v_(NullTag{}) {}
  Value(bool b) : v_(b) {}
  Value(int i) : v_(static_cast<std::int64_t>(i)) {}
  Value(long i) : v_(static_cast<std::int64_t>(i)) {}
  Value(long long i) : v_(static_cast<std::int64_t>(i)) {}
  Value(unsigned i) : v_(static_cast<std::int64_t>(i)) {}
  Value(unsigned long i) : v_(static_cast<std::int64_t>(i)) {}
  Value(unsigned long long i) : v_(static_cast<std::int64_t>(i)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(Bytes data) : v_(std::move(data)) {}
  Value(kit::Date date) : v_(date) {}
  Value(kit::Array a) : v_(std::make_shared<kit::Array>(std::move(a))) {}
  Value(kit::Dictionary d) : v_(std::make_shared<kit::Dictionary>(std::move(d))) {}
  Value(const std::optional<std::string>& s);

  static Value array(std::initializer_list<Value> items = {}) { return Value(kit::Array(items)); }
  static Value dictionary(std::initializer_list<Dictionary::Entry> entries = {}) {
    return Value(kit::Dictionary(entries));
  }
  // The shared nil returned by lookups that find nothing.
  static const Value& nil();

  Type type() const;
  bool isNil() const { return type() == Type::Nil; }
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Bool; }
  bool isInteger() const { return type() == Type::Integer; }
  bool isDouble() const { return type() == Type::Double; }
  // A number in the phone's sense: bools, integers and doubles.
  bool isNumber() const;
  bool isString() const { return type() == Type::String; }
  bool isData() const { return type() == Type::Data; }
  bool isDate() const { return type() == Type::Date; }
  bool isArray() const { return type() == Type::Array; }
  bool isDictionary() const { return type() == Type::Dictionary; }
  explicit operator bool() const = delete;

  // Exact accessors: the stored value, or the fallback when of another type.
  bool asBool(bool fallback = false) const;
  std::int64_t asInteger(std::int64_t fallback = 0) const;  // doubles truncate
  double asDouble(double fallback = 0) const;               // integers widen
  const std::string& asString() const;                      // "" unless a text
  std::optional<std::string> stringOrNil() const;
  const Bytes& asData() const;
  std::optional<kit::Date> asDate() const;
  const kit::Array& asArray() const;            // empty unless an array
  const kit::Dictionary& asDictionary() const;  // empty unless a dictionary
  // Mutable access; turns a nil value into an empty container first.
  kit::Array& mutableArray();
  kit::Dictionary& mutableDictionary();

  // Dictionary lookup: nil when this is not a dictionary or lacks the key.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  // Array index: nil when out of range or not an array.
  const Value& operator[](std::size_t index) const;
  const Value& operator[](int index) const;
  bool contains(std::string_view key) const;
  // Setting nil removes the key (the phone's setValue:forKey: with nil).
  void set(std::string key, Value value);
  void remove(std::string_view key);
  void append(Value value);
  std::size_t count() const;  // items of an array or dictionary, else 0

  // Deep copies: containers are shared between copies until written, so
  // writes go through copy-on-write.
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  // JSON. Dates are written as seconds since 1970. Parsing returns nil on malformed text (with the reason in *error),
  // and on text nesting arrays and objects deeper than kMaxJSONDepth.
  static constexpr int kMaxJSONDepth = 512;
  static Value fromJSON(std::string_view text, std::string* error = nullptr);
  static Value fromJSONData(const Bytes& data, std::string* error = nullptr);
  // Compact form as NSJSONSerialization writes it ("/" escaped as "\/"),
  // or pretty-printed with two-space indent and " : " separators.
  std::string toJSON(bool pretty = false) const;

 private:
  using Storage = std::variant<std::monostate, NullTag, bool, std::int64_t, double, std::string, Bytes, kit::Date,
                               std::shared_ptr<kit::Array>, std::shared_ptr<kit::Dictionary>>;
  void detach();
  Storage v_;
};

inline std::size_t Dictionary::size() const { return entries_.size(); }
inline bool Dictionary::empty() const { return entries_.empty(); }
inline Dictionary::const_iterator Dictionary::begin() const { return entries_.begin(); }
inline Dictionary::const_iterator Dictionary::end() const { return entries_.end(); }
inline Dictionary::iterator Dictionary::begin() { return entries_.begin(); }
inline Dictionary::iterator Dictionary::end() { return entries_.end(); }
inline void Dictionary::clear() { entries_.clear(); }

}  // namespace kit
