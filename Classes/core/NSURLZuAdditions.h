#pragma once
// The query of an address as keys and decoded values. Stateless; any thread.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"

class NSURLZuAdditions {
 public:
  // The text after the first "?" up to any "#"; nil without a "?".
  static std::optional<std::string> query(std::string_view url);
  // The query split at "&" and each part at "="; parts of exactly two
  // pieces give key -> percent-decoded value (a later key replaces an
  // earlier one; a value that does not decode is left out). Nil without a query.
  static kit::Value queryDictionary(std::string_view url);
  // The same pairs in order as [[keys...], [values...]]; nil without a query.
  static kit::Value queryArray(std::string_view url);
};
