#include "foundation/TextForms.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <locale.h>

#include "foundation/Strings.h"

namespace kit {

namespace {

// ---- describe ---------------------------------------------------------------

std::string describeDouble(double d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.16g", d);
  return buf;
}

std::string describeData(const Bytes& data) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "<";
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i && i % 4 == 0) out += ' ';
    out += kHex[data[i] >> 4];
    out += kHex[data[i] & 0xF];
  }
  return out + ">";
}

std::string describeDate(const Date& date) {
  const double secs = std::floor(date.secondsSince1970);
  if (!std::isfinite(secs) || std::fabs(secs) > 1e15) return describeDouble(date.secondsSince1970);
  const auto t = static_cast<std::time_t>(secs);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S +0000", &tm);
  return buf;
}

bool isPlainAlnum(std::string_view s) {
  if (s.empty()) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// Leaf texts inside a collection: bare when letters and digits only, else
// quoted with escapes, non-ASCII as \Uxxxx per UTF-16 unit.
std::string quotedIfNeeded(std::string_view s) {
  if (isPlainAlnum(s)) return std::string(s);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char16_t u : toUTF16(s)) {
    switch (u) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\t': out += "\\t"; continue;
      case '\r': out += "\\r"; continue;
      default: break;
    }
    if (u >= 0x20 && u < 0x7F) {
      out += static_cast<char>(u);
    } else {
      out += "\\U";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
    }
  }
  return out + "\"";
}

std::string describeLeaf(const Value& v) {
  switch (v.type()) {
    case Value::Type::Nil: return "(null)";
    case Value::Type::Null: return "<null>";
    case Value::Type::Bool: return v.asBool() ? "1" : "0";
    case Value::Type::Integer: return std::to_string(v.asInteger());
    case Value::Type::Double: return describeDouble(v.asDouble());
    case Value::Type::String: return v.asString();
    case Value::Type::Data: return describeData(v.asData());
    case Value::Type::Date: return describeDate(*v.asDate());
    default: return {};
  }
}

void describeInto(std::string& out, const Value& v, int level);

// An element inside a collection at the given level.
void describeElement(std::string& out, const Value& v, int level) {
  if (v.isArray() || v.isDictionary()) {
    describeInto(out, v, level);
  } else if (v.isData()) {
    out += describeLeaf(v);
  } else {
    out += quotedIfNeeded(describeLeaf(v));
  }
}

bool utf16Less(const std::string& a, const std::string& b) { return toUTF16(a) < toUTF16(b); }

// The first line carries the level's indent too, so a nested container
// starts further right than its key: "    key =     (".
void describeInto(std::string& out, const Value& v, int level) {
  const std::string indent(static_cast<std::size_t>(level) * 4, ' ');
  if (v.isArray()) {
    out += indent + "(\n";
    const Array& items = v.asArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
      out += indent + "    ";
      describeElement(out, items[i], level + 1);
      out += i + 1 < items.size() ? ",\n" : "\n";
    }
    out += indent + ")";
  } else if (v.isDictionary()) {
    out += indent + "{\n";
    std::vector<std::string> keys = v.asDictionary().keys();
    std::stable_sort(keys.begin(), keys.end(), utf16Less);
    for (const std::string& key : keys) {
      out += indent + "    " + quotedIfNeeded(key) + " = ";
      describeElement(out, v[key], level + 1);
      out += ";\n";
    }
    out += indent + "}";
  } else {
    out += describeLeaf(v);
  }
}

// ---- leading numbers --------------------------------------------------------

std::string_view skipLeadingSpace(std::string_view text, std::string& holder) {
  if (text.empty() || (static_cast<unsigned char>(text[0]) > ' ' && static_cast<unsigned char>(text[0]) < 0x80))
    return text;
  holder = trim(text, CharacterSet::WhitespaceAndNewlines);
  return holder;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and digits, saturating at the given bounds.
std::int64_t leadingInteger(std::string_view text, std::int64_t lo, std::int64_t hi) {
  std::string holder;
  text = skipLeadingSpace(text, holder);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      if (value < (lo + digit) / 10) return lo;
      value = value * 10 - digit;
    } else {
      if (value > (hi - digit) / 10) return hi;
      value = value * 10 + digit;
    }
  }
  return value;
}

// The leading decimal text ("-12.5e3" of "-12.5e3kg"), empty when none.
std::string leadingDecimal(std::string_view text) {
  std::string holder;
  text = skipLeadingSpace(text, holder);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return std::string(text.substr(0, i));
}

// strtod in the C locale whatever the process locale is.
locale_t cLocale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// ---- format -----------------------------------------------------------------

struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length;
  char conversion = 0;
};

class Formatter {
 public:
  Formatter(std::string_view pattern, const Value* args, std::size_t count)
      : pattern_(pattern), args_(args), count_(count) {}

  std::string run() {
    for (std::size_t i = 0; i < pattern_.size();) {
      if (pattern_[i] != '%') {
        const std::size_t next = std::min(pattern_.find('%', i), pattern_.size());
        out_ += pattern_.substr(i, next - i);
        i = next;
        continue;
      }
      i = conversion(i);
    }
    return out_;
  }

 private:
  const Value& nextArg() { return next_ < count_ ? args_[next_++] : Value::nil(); }

  // Parses the conversion starting at the "%" at `at`; returns where the text resumes.
  std::size_t conversion(std::size_t at) {
    std::size_t i = at + 1;
    Spec spec;
    while (i < pattern_.size() && std::string_view("-+ #0'").find(pattern_[i]) != std::string_view::npos) {
      if (pattern_[i] != '\'') spec.flags += pattern_[i];
      ++i;
    }
    spec.width = number(i);
    if (i < pattern_.size() && pattern_[i] == '.') {
      ++i;
      spec.precision = std::max(number(i), 0);
    }
    while (i < pattern_.size() && std::string_view("hlqLzjt").find(pattern_[i]) != std::string_view::npos)
      spec.length += pattern_[i++];
    if (i >= pattern_.size()) {
      out_ += pattern_.substr(at);
      return pattern_.size();
    }
    spec.conversion = pattern_[i++];
    if (spec.width < -1) {  // a negative "*" width means left-justified
      spec.flags += '-';
      spec.width = -spec.width;
    }
    if (!emit(spec)) out_ += pattern_.substr(at, i - at);
    return i;
  }

  // Digits or "*" (taken from the arguments); -1 when neither is there.
  int number(std::size_t& i) {
    if (i < pattern_.size() && pattern_[i] == '*') {
      ++i;
      const std::int64_t n = integerOf(nextArg());
      return static_cast<int>(std::clamp<std::int64_t>(n, -100000, 100000));
    }
    if (i >= pattern_.size() || !isDigit(pattern_[i])) return -1;
    int n = 0;
    for (; i < pattern_.size() && isDigit(pattern_[i]); ++i) n = std::min(n * 10 + (pattern_[i] - '0'), 100000);
    return n;
  }

  bool emit(const Spec& spec) {
    switch (spec.conversion) {
      case '%': out_ += '%'; return true;
      case '@': pad(spec, describe(nextArg())); return true;
      case 's': case 'S': {
        const Value& v = nextArg();
        pad(spec, v.isString() ? v.asString() : describe(v));
        return true;
      }
      case 'c': case 'C': {
        std::string ch = fromUTF16(std::u16string(1, static_cast<char16_t>(integerOf(nextArg()))));
        pad(spec, ch);
        return true;
      }
      case 'd': case 'i': signedInteger(spec); return true;
      case 'u': case 'x': case 'X': case 'o': unsignedInteger(spec); return true;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': floating(spec); return true;
      case 'p': {
        Spec hex = spec;
        hex.conversion = 'x';
        hex.length = "ll";
        out_ += "0x";
        unsignedInteger(hex);
        return true;
      }
      default: return false;
    }
  }

  static bool isWide(const std::string& length) { return !length.empty() && length != "h" && length != "hh" && length != "L"; }

  void signedInteger(const Spec& spec) {
    std::int64_t n = integerOf(nextArg());
    if (spec.length == "hh") n = static_cast<std::int8_t>(n);
    else if (spec.length == "h") n = static_cast<std::int16_t>(n);
    else if (!isWide(spec.length)) n = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    printNumber(spec, "ll", static_cast<long long>(n));
  }

  void unsignedInteger(const Spec& spec) {
    auto n = static_cast<std::uint64_t>(integerOf(nextArg()));
    if (spec.length == "hh") n = static_cast<std::uint8_t>(n);
    else if (spec.length == "h") n = static_cast<std::uint16_t>(n);
    else if (!isWide(spec.length)) n = static_cast<std::uint32_t>(n);
    printNumber(spec, "ll", static_cast<unsigned long long>(n));
  }

  void floating(const Spec& spec) { printNumber(spec, "", doubleOf(nextArg())); }

  template <class T>
  void printNumber(const Spec& spec, const char* length, T value) {
    std::string f = "%" + spec.flags;
    if (spec.width >= 0) f += std::to_string(spec.width);
    if (spec.precision >= 0) f += "." + std::to_string(spec.precision);
    f += length;
    f += spec.conversion;
    const int n = std::snprintf(nullptr, 0, f.c_str(), value);
    if (n <= 0) return;
    std::string buf(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(buf.data(), buf.size(), f.c_str(), value);
    buf.resize(static_cast<std::size_t>(n));
    out_ += buf;
  }

  // Width for texts counts UTF-16 units, as the phone's strings measure.
  void pad(const Spec& spec, const std::string& text) {
    const std::size_t len = spec.width > 0 ? utf16Length(text) : 0;
    const std::size_t fill = spec.width > 0 && len < static_cast<std::size_t>(spec.width) ? spec.width - len : 0;
    if (spec.flags.find('-') != std::string::npos) {
      out_ += text;
      out_.append(fill, ' ');
    } else {
      out_.append(fill, ' ');
      out_ += text;
    }
  }

  std::string_view pattern_;
  const Value* args_;
  std::size_t count_;
  std::size_t next_ = 0;
  std::string out_;
};

}  // namespace

std::string describe(const Value& value) {
  std::string out;
  describeInto(out, value, 0);
  return out;
}

std::string format(std::string_view pattern, std::initializer_list<Value> args) {
  return Formatter(pattern, args.begin(), args.size()).run();
}

std::string format(std::string_view pattern, const Array& args) {
  return Formatter(pattern, args.data(), args.size()).run();
}

std::int32_t intValue(std::string_view text) {
  return static_cast<std::int32_t>(
      leadingInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t integerValue(std::string_view text) {
  return leadingInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

double doubleValue(std::string_view text) {
  const std::string number = leadingDecimal(text);
  if (number.empty()) return 0;
  return strtod_l(number.c_str(), nullptr, cLocale());
}

float floatValue(std::string_view text) {
  const std::string number = leadingDecimal(text);
  if (number.empty()) return 0;
  return strtof_l(number.c_str(), nullptr, cLocale());
}

bool boolValue(std::string_view text) {
  std::string holder;
  text = skipLeadingSpace(text, holder);
  if (text.empty()) return false;
  if (std::string_view("YyTt").find(text[0]) != std::string_view::npos) return true;
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  while (i < text.size() && text[i] == '0') ++i;
  return i < text.size() && text[i] >= '1' && text[i] <= '9';
}

std::int32_t intOf(const Value& value) {
  if (value.isString()) return intValue(value.asString());
  if (value.isDouble()) {
    const double d = value.asDouble();
    if (std::isnan(d)) return 0;
    return static_cast<std::int32_t>(std::clamp(d, -2147483648.0, 2147483647.0));
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.asInteger()));
}

std::int64_t integerOf(const Value& value) {
  if (value.isString()) return integerValue(value.asString());
  return value.asInteger();
}

double doubleOf(const Value& value) {
  if (value.isString()) return doubleValue(value.asString());
  return value.asDouble();
}

bool boolOf(const Value& value) {
  if (value.isString()) return boolValue(value.asString());
  return value.asBool();
}

}  // namespace kit
