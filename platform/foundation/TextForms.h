#pragma once
// Text forms of values, in one place: the "%@" text of a value, printf-style
// formatting over kit::Value arguments, and the phone's leading-number
// readings of texts (intValue, doubleValue, boolValue...). Stateless and safe
// to call from any thread.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace kit {

// The "%@" text: a text as it is; integers plainly; doubles as "%.16g"
// (0.5 -> "0.5", 3.0 -> "3", 1e20 -> "1e+20"); bools "1"/"0"; nil "(null)";
// null "<null>"; data "<0102abcd 05>"; dates "2015-01-31 08:00:00 +0000";
// arrays "(\n    1,\n    2\n)" and dictionaries "{\n    key = value;\n}",
// keys sorted, nested containers indented four spaces a level, and leaf
// texts quoted with \" \\ \n \t \r and \Uxxxx escapes unless they are
// ASCII letters and digits only.
std::string describe(const Value& value);

// printf-style formatting, one Value per conversion, in order:
//   %@        describe() of the argument
//   %d %i     as a 32-bit int (with l, ll, q, z, j or t: 64-bit); h and hh narrow
//   %u %x %X %o  the same widths, unsigned
//   %f %F %e %E %g %G %a %A  as a double (l and L accepted)
//   %c %C     the code point, written as UTF-8
//   %s        the text (nil "(null)", other values their describe())
//   %%        a "%"
// Flags "-+ #0", widths, precisions and "*" work as in printf. Numeric
// conversions take numbers and texts alike (a text by its leading number);
// nil and a missing argument read as 0, or "(null)" for %@ and %s. An
// unknown conversion is copied through as written.
std::string format(std::string_view pattern, std::initializer_list<Value> args = {});
std::string format(std::string_view pattern, const Array& args);

// Leading-number readings of a text: skip leading white space and line ends,
// an optional sign, then digits up to the first non-digit ("12abc" -> 12,
// "abc" -> 0, "3.9" -> 3). intValue clamps to the 32-bit range and
// integerValue (also the phone's longLongValue) to the 64-bit range.
std::int32_t intValue(std::string_view text);
std::int64_t integerValue(std::string_view text);
// A leading decimal with optional fraction and exponent ("1e3" -> 1000,
// ".5" -> 0.5); +-HUGE_VAL on overflow, 0 when there is none.
double doubleValue(std::string_view text);
float floatValue(std::string_view text);
// True when, after white space, the text starts with Y, y, T or t, or with
// a digit 1-9 after an optional sign and zeros ("YES", "true", "007", "-1").
bool boolValue(std::string_view text);

// The same readings of a value that may be a number or a text, as reply
// fields arrive either way ("errorCode": 0 or "0"). Numbers give their own
// value (intOf of a wider integer keeps its low 32 bits, as the phone's
// intValue does; doubles truncate toward zero and clamp); any other value
// (nil, null, containers) gives 0 / false.
std::int32_t intOf(const Value& value);
std::int64_t integerOf(const Value& value);
double doubleOf(const Value& value);
bool boolOf(const Value& value);

}  // namespace kit
