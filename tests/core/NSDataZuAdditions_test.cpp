// AES-128-ECB against openssl enc -aes-128-ecb.
#include "core/NSDataZuAdditions.h"
#include "crypto/Hex.h"

namespace {

TEST(NSDataZuAdditions, UsesTheFirst16KeyBytesZeroPadded) {
  const kit::Bytes plain = kit::bytesOf("hello");
  struct Case {
    const char* key;
    const char* hex;
  };
  const Case cases[] = {
      {"abc", "775406e13dad8afa22d0a8aedcd12665"},
      {"0123456789abcdefIGNORED-PART", "674c7ef38e78cabd9cec9c125823a639"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto cipher = NSDataZuAdditions::AES256EncryptWithKey(plain, c.key);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(kit::Hex::encode(*cipher), c.hex);
    EXPECT_EQ(NSDataZuAdditions::AES256DecryptWithKey(*cipher, c.key), plain);
  }
  EXPECT_EQ(NSDataZuAdditions::AES256EncryptWithKey(plain, "0123456789abcdef"),
            NSDataZuAdditions::AES256EncryptWithKey(plain, "0123456789abcdefIGNORED-PART"));
}

TEST(NSDataZuAdditions, DecryptionRefusesBrokenCipherTexts) {
  EXPECT_EQ(NSDataZuAdditions::AES256DecryptWithKey({}, "abc"), std::nullopt);
  EXPECT_EQ(NSDataZuAdditions::AES256DecryptWithKey(kit::Bytes(15, 1), "abc"), std::nullopt);
}

}  // namespace
