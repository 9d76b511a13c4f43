/*
 * Checks that makeUrlWithstr percent-encodes spaces, braces, quotes, non-ASCII text and a bare %
 * in a whole address, while leaving delimiters such as ?, & and # in place.
 */
#include "core/KTLOUrlTools.h"

namespace {

TEST(KTLOUrlTools, EscapesOnlyWhatAnAddressCannotHold) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/a b?x=1&y=张#top", "http://h/a%20b?x=1&y=%E5%BC%A0#top"},
      {"http://h/p?q=50%", "http://h/p?q=50%25"},
      {"http://h/{a}|\"b\"", "http://h/%7Ba%7D%7C%22b%22"},
      {"http://h/;:@$,+!*'()", "http://h/;:@$,+!*'()"},
  };
  for (const auto& [text, url] : cases) EXPECT_EQ(KTLOUrlTools::makeUrlWithstr(text), url) << text;
}

}  // namespace
