/*
 * Looks up seven keys in one mixed dictionary and checks the text each gives: strings pass
 * unchanged, numbers and booleans are written out, and null, a list or an absent key give empty
 * text.
 */
#include "shell/NSDictionaryZuAdditions.h"

namespace {

TEST(NSDictionaryZuAdditions, StringForKeyGivesTextsNumbersOrEmpty) {
  const kit::Value reply = kit::Value::dictionary({{"name", "张三"},
                                                   {"count", 12},
                                                   {"rate", 0.5},
                                                   {"flag", true},
                                                   {"null", kit::Value::null},
                                                   {"list", kit::Value::array({"a"})}});
  const std::pair<const char*, const char*> cases[] = {
      {"name", "张三"}, {"count", "12"}, {"rate", "0.5"}, {"flag", "1"}, {"null", ""}, {"list", ""}, {"missing", ""},
  };
  for (const auto& [key, text] : cases) EXPECT_EQ(NSDictionaryZuAdditions::stringForKey(reply, key), text) << key;
  // A value that is no dictionary gives empty text too, without failing.
  EXPECT_EQ(NSDictionaryZuAdditions::stringForKey(kit::Value("not a dictionary"), "name"), "");
}

}  // namespace
