#include "core/NSStringParseCategory.h"

#include "foundation/Strings.h"

kit::Value NSStringParseCategory::explodeToDictionaryInnerGlue_outterGlue(std::string_view text,
                                                                         std::string_view innerGlue,
                                                                         std::string_view outterGlue) {
  kit::Value dictionary{kit::Dictionary()};
  for (const auto& part : kit::split(text, outterGlue)) {
    const auto pieces = kit::split(part, innerGlue);
    if (pieces.size() == 2) dictionary.set(pieces[0], kit::Value(pieces[1]));
  }
  return dictionary;
}
