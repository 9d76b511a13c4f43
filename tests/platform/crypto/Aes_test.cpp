/*
 * Checks AES encryption and decryption in ECB and CBC mode against published vectors, round trips
 * and inputs that must be refused. The parameterized test takes each vector to its expected hex
 * text and back to the plain bytes, with a flag choosing the mode. The single tests cover keys
 * made from text, the IV left out, padding around block boundaries, and wrong sizes or damaged
 * cipher text. A refusal shows as an empty optional, so results are asserted before they are
 * dereferenced. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "crypto/Aes.h"
#include "crypto/Hex.h"

namespace kit {
namespace {

// Takes the decoded result with value(), so every literal passed in has to be valid hex.
Bytes hex(std::string_view text) { return Hex::decode(text).value(); }

// NIST SP 800-38A, appendix F: the four plain blocks of every example.
const char* const kSp800Plain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

// All values are hex text, two digits a byte, and the IV is used only when cbc is set. The key's
// length picks the AES variant: 32, 48 or 64 digits for 128, 192 or 256 bits. The long plain text
// has 64 bytes, so its expected cipher text has 80, or 160 digits.
struct AesVector {
  const char* name;
  bool cbc;
  const char* key;
  const char* iv;
  const char* plain;
  // The published cipher blocks followed by the block that PKCS#7 padding adds.
  const char* cipher;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the struct's raw bytes, so it has to stay beside the type.
void PrintTo(const AesVector& v, std::ostream* os) { *os << v.name; }

class AesKnownAnswer : public ::testing::TestWithParam<AesVector> {};

TEST_P(AesKnownAnswer, EncryptsToTheVectorAndDecryptsBack) {
  const AesVector& v = GetParam();
  const Bytes key = hex(v.key), iv = hex(v.iv), plain = hex(v.plain);
  const std::optional<Bytes> cipher = v.cbc ? Aes::encryptCbc(plain, key, iv) : Aes::encryptEcb(plain, key);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(Hex::encode(*cipher), v.cipher);
  // An optional equals the plain bytes only when it holds a value, so a failed decryption fails
  // here as well.
  EXPECT_EQ(v.cbc ? Aes::decryptCbc(hex(v.cipher), key, iv) : Aes::decryptEcb(hex(v.cipher), key), plain);
}

// The function at the end turns each vector's name into part of the test name, so names must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Published, AesKnownAnswer,
    ::testing::Values(
        // FIPS 197, appendix C.
        AesVector{"fips197_128", false, "000102030405060708090a0b0c0d0e0f", "", "00112233445566778899aabbccddeeff",
                  "69c4e0d86a7b0430d8cdb78070b4c55a954f64f2e4e86e9eee82d20216684899"},
        AesVector{"fips197_192", false, "000102030405060708090a0b0c0d0e0f1011121314151617", "",
                  "00112233445566778899aabbccddeeff",
                  "dda97ca4864cdfe06eaf70a0ec0d71913fe7286abde5f03943d5777020259626"},
        AesVector{"fips197_256", false, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "",
                  "00112233445566778899aabbccddeeff",
                  "8ea2b7ca516745bfeafc49904b4960899f3b7504926f8bd36e3118e903a4cd4a"},
        // SP 800-38A F.1.1, F.1.3 (ECB) and F.2.1, F.2.5 (CBC).
        AesVector{"ecb_aes128", false, "2b7e151628aed2a6abf7158809cf4f3c", "", kSp800Plain,
                  "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                  "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"
                  "a254be88e037ddd9d79fb6411c3f9df8"},
        AesVector{"ecb_aes192", false, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "", kSp800Plain,
                  "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                  "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"
                  "daa0af074bd8083c8a32d4fc563c55cc"},
        AesVector{"cbc_aes128", true, "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
                  kSp800Plain,
                  "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                  "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"
                  "8cb82807230e1321d3fae00d18cc2012"},
        AesVector{"cbc_aes256", true, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                  "000102030405060708090a0b0c0d0e0f", kSp800Plain,
                  "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                  "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
                  "3f461796d6b0d6b2e0c2a72b4d80e644"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Aes, TextKeyAndIvAreTheirFirstSixteenBytesZeroFilled) {
  // Twenty characters are cut to sixteen, while "abc" gets thirteen zero bytes behind it. The
  // optional second argument sets another length, as for a 24-byte key.
  EXPECT_EQ(Aes::bytesFromText("0123456789abcdef0123"), bytesOf("0123456789abcdef"));
  EXPECT_EQ(Aes::bytesFromText("abc"), hex("61626300000000000000000000000000"));
  EXPECT_EQ(Aes::bytesFromText("", 24), Bytes(24, 0));

  // The text has 12 bytes in UTF-8, so four padding bytes fill one block and the expected cipher
  // text has 32 digits.
  const std::optional<Bytes> cipher = Aes::encryptCbc(bytesOf("hello 世界"), Aes::bytesFromText("0123456789abcdef0123"),
                                                      Aes::bytesFromText("abc"));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(Hex::encode(*cipher), "0efd0dfbf4ef00e7e3fcb7f3798784a8");
}

TEST(Aes, MissingIvIsAllZeros) {
  const Bytes key = hex("2b7e151628aed2a6abf7158809cf4f3c");
  // The text has 31 bytes, so one byte of padding completes the second block.
  const Bytes plain = bytesOf("two blocks of plain text here!!");
  const std::optional<Bytes> withoutIv = Aes::encryptCbc(plain, key);
  ASSERT_TRUE(withoutIv);
  EXPECT_EQ(withoutIv, Aes::encryptCbc(plain, key, Bytes(16, 0)));
  // Under a zero IV the first CBC block is the plain ECB block.
  const std::optional<Bytes> ecb = Aes::encryptEcb(plain, key);
  ASSERT_TRUE(ecb);
  EXPECT_TRUE(std::equal(ecb->begin(), ecb->begin() + 16, withoutIv->begin()));
  // The first blocks are equal, so the difference lies in the second, where CBC mixes in the first
  // cipher block before encrypting.
  EXPECT_NE(*ecb, *withoutIv);
  EXPECT_EQ(Aes::decryptCbc(*withoutIv, key), plain);
}

TEST(Aes, PaddingRoundTripsAtBlockBoundaries) {
  const Bytes key = bytesOf("sixteen byte key");
  const Bytes iv = bytesOf("initial vector!!");
  // The lengths lie on and beside the block boundaries, together with the empty text.
  for (std::size_t n : {0, 1, 15, 16, 17, 31, 32, 33}) {
    SCOPED_TRACE(n);
    Bytes plain(n);
    // Counts down from 255, so with at most 33 bytes every value stays at 223 or above and none
    // could pass for a padding count, which is at most 16.
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(255 - i);
    const std::optional<Bytes> ecb = Aes::encryptEcb(plain, key);
    const std::optional<Bytes> cbc = Aes::encryptCbc(plain, key, iv);
    ASSERT_TRUE(ecb && cbc);
    // Padding is added even to whole blocks: 15 bytes give 16, but 16 bytes give 32, and an empty
    // text gives 16.
    EXPECT_EQ(ecb->size(), (n / 16 + 1) * 16);
    EXPECT_EQ(cbc->size(), ecb->size());
    EXPECT_EQ(Aes::decryptEcb(*ecb, key), plain);
    EXPECT_EQ(Aes::decryptCbc(*cbc, key, iv), plain);
  }
}

TEST(Aes, WrongKeyOrIvSizeFails) {
  const Bytes plain = bytesOf("text");
  // The valid key sizes of 16, 24 and 32 are left out on purpose. Decryption gets one whole block,
  // so the cipher text's length cannot be the cause of the refusal.
  for (std::size_t size : {0, 8, 15, 17, 31, 33}) {
    SCOPED_TRACE(size);
    const Bytes key(size, 1);
    EXPECT_EQ(Aes::encryptEcb(plain, key), std::nullopt);
    EXPECT_EQ(Aes::encryptCbc(plain, key), std::nullopt);
    EXPECT_EQ(Aes::decryptEcb(Bytes(16, 0), key), std::nullopt);
    EXPECT_EQ(Aes::decryptCbc(Bytes(16, 0), key), std::nullopt);
  }
  const Bytes key(16, 1);
  // With a valid key, an IV of the wrong size is refused; unlike text passed to bytesFromText, it
  // is neither filled up nor cut.
  EXPECT_EQ(Aes::encryptCbc(plain, key, Bytes(8, 0)), std::nullopt);
  EXPECT_EQ(Aes::decryptCbc(Bytes(16, 0), key, Bytes(17, 0)), std::nullopt);
}

TEST(Aes, MalformedCipherTextFailsCleanly) {
  const Bytes key = bytesOf("sixteen byte key");
  const std::optional<Bytes> good = Aes::encryptCbc(bytesOf("account=13800000000"), key);
  ASSERT_TRUE(good);
  ASSERT_EQ(good->size(), 32u);
  // None of these is a whole, non-zero number of blocks. Zero is refused too, since even an empty
  // text encrypts to one block.
  for (std::size_t length : {0, 1, 15, 17, 31, 33}) {
    SCOPED_TRACE(length);
    // The filler matters only for length 33, where one extra byte follows the 32 good ones.
    Bytes cut(length, 0x5a);
    std::copy_n(good->begin(), std::min(length, good->size()), cut.begin());
    EXPECT_EQ(Aes::decryptCbc(cut, key), std::nullopt);
    EXPECT_EQ(Aes::decryptEcb(cut, key), std::nullopt);
  }
}

TEST(Aes, BadPaddingFails) {
  // In ECB a lone block decrypts to exactly its plain block.
  const Bytes key = bytesOf("sixteen byte key");
  // The last byte gives the padding count, and each block breaks a different rule: a count of 0, a
  // count of 17, a count of 3 without three equal bytes, and a count of 16 whose first byte is 0f.
  for (const char* lastBlock : {"000102030405060708090a0b0c0d0e00", "000102030405060708090a0b0c0d0e11",
                                "000102030405060708090a0b0c0d0203", "0f101010101010101010101010101010"}) {
    SCOPED_TRACE(lastBlock);
    const std::optional<Bytes> encrypted = Aes::encryptEcb(hex(lastBlock), key);
    ASSERT_TRUE(encrypted);
    // Encrypting added a whole padding block; keeping only the first 16 bytes drops it, so the
    // prepared block is the one whose padding is read.
    EXPECT_EQ(Aes::decryptEcb(Bytes(encrypted->begin(), encrypted->begin() + 16), key), std::nullopt);
  }
}

}  // namespace
}  // namespace kit
