#pragma once
// What a context fetch asks for: the objects of one entity that match the
// predicate, in the order the sort descriptors give (stable; no value sorts
// first), else in insertion order, and at most fetchLimit of them (0: all).
// A plain value; any thread.
#include <cstddef>
#include <string>
#include <vector>

#include "data/Predicate.h"

namespace kit {

struct FetchRequest {
  struct SortDescriptor {
    std::string key;
    bool ascending = true;
  };

  std::string entityName;
  Predicate predicate;
  std::vector<SortDescriptor> sortDescriptors;
  std::size_t fetchLimit = 0;

  static FetchRequest fetchRequestWithEntityName(std::string name) {
    FetchRequest request;
    request.entityName = std::move(name);
    return request;
  }
};

}  // namespace kit
