/*
 * Checks percent-encoding and decoding against tables of inputs and exact results, with no state
 * shared between the tests.
 */
#include <string>

#include "core/UTF8Transcoding.h"

namespace {

TEST(UTF8Transcoding, EscapesEverythingButUnreservedCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"lAEd+h0m+/U0BT8y10x3OA==", "lAEd%2Bh0m%2B%2FU0BT8y10x3OA%3D%3D"},
      {"a&b%c#d e?f", "a%26b%25c%23d%20e%3Ff"},
      {"!*'\"();:@$,[]", "%21%2A%27%22%28%29%3B%3A%40%24%2C%5B%5D"},
      {"-._~AZaz09", "-._~AZaz09"},
      {"张", "%E5%BC%A0"},
      {"", ""},
  };
  for (const auto& [text, escaped] : cases)
    EXPECT_EQ(UTF8Transcoding::urlEncodeUsingEncoding(text), escaped) << text;
}

// A plus sign stays a plus sign and lower-case hex digits are accepted. "%FF" is a well-formed
// escape, but its byte is not valid UTF-8, so it is refused too.
TEST(UTF8Transcoding, DecodesEscapesAndRefusesMalformedOnes) {
  EXPECT_EQ(UTF8Transcoding::decodeString("0000%23%E4%BC%9A%E8%AF%9D%E5%B7%B2%E8%BF%87%E6%9C%9F"), "0000#会话已过期");
  EXPECT_EQ(UTF8Transcoding::decodeString("a+b%2b"), "a+b+");
  EXPECT_EQ(UTF8Transcoding::decodeString("plain"), "plain");
  for (const char* bad : {"%", "%4", "%G1", "abc%zz", "%FF"})
    EXPECT_EQ(UTF8Transcoding::decodeString(bad), std::nullopt) << bad;
}

}  // namespace
