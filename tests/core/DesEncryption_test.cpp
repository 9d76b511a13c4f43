// DES texts against vectors made outside this code base (openssl enc
// -des-ecb -provider legacy, base64).
#include <string>

#include "core/DesEncryption.h"
#include "crypto/Base64.h"
#include "crypto/Des.h"

namespace {

// Each row is used in both directions. For example, the 11 bytes of "a=1&token=t" are padded to
// 16, which makes 24 Base64 characters.
struct Vector {
  const char* plain;
  const char* key;
  const char* base64;
};

// Keys: the 11-character header key, its first 8 characters (the same
// cipher), a key of 3 bytes filled with zero bytes, and a session key.
constexpr Vector kVectors[] = {
    {"a=1&token=t", "KTLOmob2014", "8fyLChmP/YMefPz8XWP7Wg=="},
    {"a=1&token=t", "KTLOmob2", "8fyLChmP/YMefPz8XWP7Wg=="},
    {"", "KTLOmob2014", "XAZSz19AxaY="},
    {"abc", "abc", "tc7X0V3fn6U="},
    {"a=1&token=t", "abc", "lztoAbS9iR39jJNOHCICkA=="},
    {"张三&token=t", "KTLOmob2014", "EXs4qlAv6y+AkbLGQlg7Ow=="},
    {"a=42&token=t", "k3y0fAlice", "lAEd+h0m+/U0BT8y10x3OA=="},
};

TEST(DesEncryption, EncryptsAndDecryptsKnownVectors) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(std::string(v.plain) + " / " + v.key);
    EXPECT_EQ(DesEncryption::encryptUseDES_key(v.plain, v.key), v.base64);
    EXPECT_EQ(DesEncryption::decryptUseDES_key(v.base64, v.key), v.plain);
  }
}

TEST(DesEncryption, TheEmptyTextIsOneBlockOfPadding) {
  const auto sealed = DesEncryption::encryptUseDES_key("", "any key");
  // Stops the test on an empty result, since the lines below dereference it.
  ASSERT_TRUE(sealed);
  // Padding is added even when there is nothing to pad: 0 bytes become one full block of 8, and 8
  // bytes take 12 Base64 characters.
  EXPECT_EQ(sealed->size(), 12u);
  EXPECT_EQ(kit::Base64::decode(*sealed)->size(), 8u);
}

TEST(DesEncryption, SealsAtMost9023Bytes) {
  // One byte of padding brings 9023 to 9024, which is exactly 1128 blocks of 8.
  const std::string longest(9023, 'a');
  const auto sealed = DesEncryption::encryptUseDES_key(longest, "KTLOmob2014");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(kit::Base64::decode(*sealed)->size(), 9024u);

  // One byte over the limit gives no result at all; the text is not cut to fit.
  EXPECT_EQ(DesEncryption::encryptUseDES_key(std::string(9024, 'a'), "KTLOmob2014"), std::nullopt);
  // The limit counts UTF-8 bytes, not characters: 9021 + 3 bytes.
  EXPECT_EQ(DesEncryption::encryptUseDES_key(std::string(9021, 'a') + "张", "KTLOmob2014"), std::nullopt);
  // 9020 + 3 bytes is 9023, just within the limit.
  EXPECT_TRUE(DesEncryption::encryptUseDES_key(std::string(9020, 'a') + "张", "KTLOmob2014"));
}

TEST(DesEncryption, DropsBytesThatAreNotUTF8BeforeEncrypting) {
  // 0xFF cannot occur in UTF-8. Once it is dropped the text equals the first vector's, and so does
  // the cipher.
  EXPECT_EQ(DesEncryption::encryptUseDES_key("a=1\xFF&token=t", "KTLOmob2014"), "8fyLChmP/YMefPz8XWP7Wg==");
  // A lone surrogate encoded in UTF-8 form and a cut-off sequence.
  EXPECT_EQ(DesEncryption::utf8Only("a\xED\xA0\x80" "b\xE5\xBC"), "ab");
  EXPECT_EQ(DesEncryption::utf8Only("张三"), "张三");
}

TEST(DesEncryption, DecryptionRefusesWhatDoesNotOpenCleanly) {
  const kit::Des::Key key = kit::Des::keyFromText("KTLOmob2014");
  // Sealed with the raw cipher, because encryptUseDES_key() would drop the invalid bytes before
  // encrypting and the case would test nothing.
  const std::string notUtf8 = kit::Base64::encode(kit::Des::encryptEcb(kit::Bytes{0xFF, 0xFE, 0x41}, key));
  // 1023 bytes and 1 of padding make 1024, the largest cipher that opens. The next line's 1024
  // bytes need a whole extra block, 1032 in all, and are refused.
  const std::string cipherOf1024 = *DesEncryption::encryptUseDES_key(std::string(1023, 'x'), "KTLOmob2014");
  const std::string cipherOf1032 = *DesEncryption::encryptUseDES_key(std::string(1024, 'x'), "KTLOmob2014");

  // The Base64 text is a std::string because some of the cases are computed above.
  struct Case {
    const char* what;
    std::string base64;
    const char* key;
  };
  const Case refused[] = {
      {"not Base64", "@@@@", "KTLOmob2014"},
      {"empty", "", "KTLOmob2014"},
      {"not whole blocks", "QUJD", "KTLOmob2014"},
      {"wrong key", "8fyLChmP/YMefPz8XWP7Wg==", "wrongkey"},
      {"not UTF-8 inside", notUtf8, "KTLOmob2014"},
      {"cipher over 1024 bytes", cipherOf1032, "KTLOmob2014"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DesEncryption::decryptUseDES_key(c.base64, c.key), std::nullopt);
  }
  // Decrypting stops at 1024 cipher bytes while encrypting goes on to 9024, so a longer sealed
  // text does not open through this call.
  EXPECT_EQ(DesEncryption::decryptUseDES_key(cipherOf1024, "KTLOmob2014"), std::string(1023, 'x'));
}

}  // namespace
