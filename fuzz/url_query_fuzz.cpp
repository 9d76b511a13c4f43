// Percent-decoding and the query helpers on addresses from servers and
// pages: decoding inverts encoding, and the query readers never crash.
#include "FuzzSupport.h"
#include "core/KTLOUrlTools.h"
#include "core/NSStringParseCategory.h"
#include "core/NSURLZuAdditions.h"
#include "foundation/PercentEncoding.h"
#include "foundation/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzsupport::check;
  const std::string_view text = fuzzsupport::textOf(data, size);
  // Decoding gives text only: what is not UTF-8 does not come back.
  for (kit::PercentSet set : {kit::PercentSet::Unreserved, kit::PercentSet::URLLegal}) {
    const std::optional<std::string> back = kit::percentDecode(kit::percentEncode(text, set));
    if (kit::isValidUTF8(text)) check(back && *back == text);
    else check(!back);
  }
  if (auto decoded = kit::percentDecode(text)) check(decoded->size() <= text.size());

  NSURLZuAdditions::query(text);
  const kit::Value pairs = NSURLZuAdditions::queryDictionary(text);
  check(pairs.isNil() || pairs.isDictionary());
  NSURLZuAdditions::queryArray(text);
  NSStringParseCategory::explodeToDictionaryInnerGlue_outterGlue(text, "=", "&");
  KTLOUrlTools::makeUrlWithstr(text);
  return 0;
}
