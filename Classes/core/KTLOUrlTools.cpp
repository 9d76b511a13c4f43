/*
 * Percent-escapes a text using kit's set of URL-legal characters.
 */
#include "core/KTLOUrlTools.h"

#include "foundation/PercentEncoding.h"

std::string KTLOUrlTools::makeUrlWithstr(std::string_view text) {
  return kit::percentEncode(text, kit::PercentSet::URLLegal);
}
