/*
 * Flattens nested parameters into "key=value" pairs by recursion, then joins them with "&".
 */
#include "net/FormEncoding.h"

#include <vector>

#include "foundation/PercentEncoding.h"
#include "foundation/TextForms.h"

namespace kit {

namespace {

// The key grows on the way down and is encoded only at a leaf, brackets included: {a: {b: ["x",
// "y"]}} gives "a%5Bb%5D%5B%5D=x" and the same key with "y". An empty dictionary or array adds no
// pair.
void appendPairs(const std::string& key, const Value& value, std::vector<std::string>& out) {
  if (value.isDictionary()) {
    for (const auto& [inner, v] : value.asDictionary()) appendPairs(key + "[" + inner + "]", v, out);
  } else if (value.isArray()) {
    for (const auto& v : value.asArray()) appendPairs(key + "[]", v, out);
  } else {
    const std::string text = (value.isNil() || value.isNull()) ? std::string() : describe(value);
    out.push_back(percentEncode(key) + "=" + percentEncode(text));
  }
}

}  // namespace

std::string FormEncoding::encode(const Dictionary& parameters) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : parameters) appendPairs(key, value, pairs);
  std::string out;
  for (const auto& p : pairs) {
    if (!out.empty()) out.push_back('&');
    out += p;
  }
  return out;
}

}  // namespace kit
