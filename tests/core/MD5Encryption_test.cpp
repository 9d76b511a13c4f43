// Checksums against md5sum.
#include <string>

#include "core/MD5Encryption.h"

namespace {

// The third text contains 张三, so hashing anything but its UTF-8 bytes would give another digest.
// The comparison is exact, which makes upper-case hex fail.
TEST(MD5Encryption, GivesLowerCaseHexOfTheUTF8Bytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"a=1&token=t", "346e24edfa88664dde4c25a114c60a55"},
      {"a=42&token=t", "35b38e151b6470fdfc6ad97943556f8b"},
      {"userName=张三&type=0&token=t", "23f1ca8d00cae6b506efb9d9aec95320"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(MD5Encryption::strWithMD5(std::string(text)), digest) << text;
}

// Empty text counts as missing and does not give the digest of zero bytes.
TEST(MD5Encryption, GivesNilForEmptyOrMissingText) {
  EXPECT_EQ(MD5Encryption::strWithMD5(std::string()), std::nullopt);
  EXPECT_EQ(MD5Encryption::strWithMD5(std::nullopt), std::nullopt);
}

}  // namespace
