#include "core/NSStringParseCategory.h"

namespace {

TEST(NSStringParseCategory, KeepsPartsOfExactlyTwoPiecesUndecoded) {
  const kit::Value cookies = NSStringParseCategory::explodeToDictionaryInnerGlue_outterGlue(
      "sid=a%20b; lone; x=1=2; sid2=; user=张", "=", "; ");
  EXPECT_EQ(cookies, kit::Value::dictionary({{"sid", "a%20b"}, {"sid2", ""}, {"user", "张"}}));
  EXPECT_EQ(NSStringParseCategory::explodeToDictionaryInnerGlue_outterGlue("", "=", "&"),
            kit::Value(kit::Dictionary()));
}

}  // namespace
