#include "data/Predicate.h"

namespace kit {

Predicate Predicate::equal(std::string attribute, Value value) {
  Predicate p;
  p.comparisons_.push_back({std::move(attribute), std::move(value)});
  return p;
}

Predicate Predicate::operator&&(const Predicate& other) const {
  Predicate p = *this;
  p.comparisons_.insert(p.comparisons_.end(), other.comparisons_.begin(), other.comparisons_.end());
  return p;
}

Predicate Predicate::andEqual(std::string attribute, Value value) const {
  return *this && equal(std::move(attribute), std::move(value));
}

}  // namespace kit
