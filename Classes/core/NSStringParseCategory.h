#pragma once
// Splitting "k=v;k=v" style texts. Stateless; any thread.
#include <string_view>

#include "foundation/Value.h"

class NSStringParseCategory {
 public:
  // Split at the outer glue, each part at the inner glue; parts of exactly
  // two pieces give key -> value, not decoded (a later key replaces an
  // earlier one).
  static kit::Value explodeToDictionaryInnerGlue_outterGlue(std::string_view text, std::string_view innerGlue,
                                                           std::string_view outterGlue);
};
