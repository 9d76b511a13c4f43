#include <string>

#include "core/KTLONsstringTool.h"
#include "core/NSStringZuAdditions.h"

namespace {

using Encoding = NSStringZuAdditions::Encoding;

TEST(NSStringZuAdditions, PercentEncodesInTheGivenEncoding) {
  struct Case {
    const char* text;
    Encoding encoding;
    const char* escaped;
  };
  const Case cases[] = {
      {"a b&c=d/e+f", Encoding::UTF8, "a%20b%26c%3Dd%2Fe%2Bf"},
      {"张三", Encoding::UTF8, "%E5%BC%A0%E4%B8%89"},
      {"张三", Encoding::GB18030, "%D5%C5%C8%FD"},
      {"x-y_z.~", Encoding::GB18030, "x-y_z.~"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NSStringZuAdditions::urlEncodeUsingEncoding(c.text, c.encoding), c.escaped) << c.text;
  EXPECT_EQ(NSStringZuAdditions::urlEncodeWithEncodingUTF8("张三 1"), "%E5%BC%A0%E4%B8%89%201");
  // Bytes that are not a text cannot be taken into another encoding.
  EXPECT_EQ(NSStringZuAdditions::urlEncodeUsingEncoding("\xFF", Encoding::GB18030), std::nullopt);
}

TEST(NSStringZuAdditions, DigestsOfTheEmptyTextDifferBetweenTheTwoHelpers) {
  EXPECT_EQ(NSStringZuAdditions::stringFromMD5("a=1&token=t"), "346e24edfa88664dde4c25a114c60a55");
  EXPECT_EQ(NSStringZuAdditions::stringFromMD5(""), std::nullopt);
  EXPECT_EQ(KTLONsstringTool::strWithMD5("a=1&token=t"), "346e24edfa88664dde4c25a114c60a55");
  EXPECT_EQ(KTLONsstringTool::strWithMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
