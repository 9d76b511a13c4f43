#pragma once
// Which objects a fetch answers: attribute == value comparisons joined by
// AND (no comparison matches everything). A nil value matches objects with
// no value for the attribute. Values are always bound to the query, never
// written into its text, and attributes must be in the entity's model, so
// a predicate cannot change what the query does. A plain value; any thread.
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace kit {

class Predicate {
 public:
  struct Comparison {
    std::string attribute;
    Value value;
  };

  Predicate() = default;  // matches every object
  static Predicate equal(std::string attribute, Value value);

  // Both this and other.
  Predicate operator&&(const Predicate& other) const;
  Predicate andEqual(std::string attribute, Value value) const;

  const std::vector<Comparison>& comparisons() const { return comparisons_; }
  bool matchesEverything() const { return comparisons_.empty(); }

 private:
  std::vector<Comparison> comparisons_;
};

}  // namespace kit
