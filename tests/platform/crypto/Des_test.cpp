#include <gtest/gtest.h>

#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Hex.h"

namespace kit {
namespace {

Bytes hex(std::string_view text) { return Hex::decode(text).value(); }

Des::Key keyOfHex(std::string_view text) {
  const Bytes bytes = hex(text);
  Des::Key key{};
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

struct DesVector {
  const char* name;
  const char* key;
  Bytes plain;
  // The published ECB blocks followed by the block that PKCS#7 padding adds.
  const char* cipher;
};

void PrintTo(const DesVector& v, std::ostream* os) { *os << v.name; }

class DesKnownAnswer : public ::testing::TestWithParam<DesVector> {};

TEST_P(DesKnownAnswer, EncryptsToTheVectorAndDecryptsBack) {
  const DesVector& v = GetParam();
  const Des::Key key = keyOfHex(v.key);
  EXPECT_EQ(Hex::encode(Des::encryptEcb(v.plain, key)), v.cipher);
  EXPECT_EQ(Des::decryptEcb(hex(v.cipher), key), v.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Published, DesKnownAnswer,
    ::testing::Values(
        // FIPS 81, ECB example.
        DesVector{"fips81", "0123456789abcdef", bytesOf("Now is the time for all "),
                  "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53086f9a1d74c94d4e"},
        DesVector{"textbook", "133457799bbcdff1", hex("0123456789abcdef"), "85e813540f0ab405fdf2e174492922f8"},
        // NBS variable-plaintext test under the weak key 0101...: weak keys still work.
        DesVector{"weakKey", "0101010101010101", hex("95f8a5e5dd31d900"), "80000000000000007e422822773666c0"},
        DesVector{"empty", "0123456789abcdef", {}, "086f9a1d74c94d4e"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Des, KeyTextGivesItsFirstEightBytesZeroFilled) {
  EXPECT_EQ(Des::keyFromText("12345678901"), Des::keyFromText("12345678"));
  EXPECT_EQ(Des::keyFromText("abc"), (Des::Key{'a', 'b', 'c', 0, 0, 0, 0, 0}));
  EXPECT_EQ(Des::keyFromText(""), Des::Key{});
  // UTF-8 bytes, cut in the middle of the third character.
  EXPECT_EQ(Des::keyFromText("中文密钥"), (Des::Key{0xe4, 0xb8, 0xad, 0xe6, 0x96, 0x87, 0xe5, 0xaf}));
}

TEST(Des, SealingTextsUnderKeyTexts) {
  // An 11-character key seals like its first 8 characters.
  const Des::Key longKey = Des::keyFromText("12345678901");
  EXPECT_EQ(Base64::encode(Des::encryptEcb(bytesOf("a=1&token=t"), longKey)), "zYgJYnjbIniqA+7R7S59XA==");
  // The empty text is one block of padding: 12 Base64 characters.
  EXPECT_EQ(Base64::encode(Des::encryptEcb({}, longKey)), "/rlZt9RkL8s=");
  // A short key is zero-filled.
  EXPECT_EQ(Hex::encode(Des::encryptEcb(bytesOf("a=1&token=t"), Des::keyFromText("abc"))),
            "973b6801b4bd891dfd8c934e1c220290");
}

TEST(Des, PaddingRoundTripsAtBlockBoundaries) {
  const Des::Key key = Des::keyFromText("randomNu");
  for (std::size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 9023}) {
    SCOPED_TRACE(n);
    Bytes plain(n);
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const Bytes cipher = Des::encryptEcb(plain, key);
    EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8);
    EXPECT_EQ(Des::decryptEcb(cipher, key), plain);
  }
}

TEST(Des, MalformedCipherTextFailsCleanly) {
  const Des::Key key = Des::keyFromText("12345678");
  const Bytes good = Des::encryptEcb(bytesOf("userName=zhangsan"), key);
  ASSERT_EQ(good.size(), 24u);

  EXPECT_EQ(Des::decryptEcb({}, key), std::nullopt);
  EXPECT_EQ(Des::decryptEcb(Bytes(good.begin(), good.end() - 1), key), std::nullopt);
  EXPECT_EQ(Des::decryptEcb(Bytes(good.begin(), good.begin() + 7), key), std::nullopt);
  Bytes longer = good;
  longer.push_back(0);
  EXPECT_EQ(Des::decryptEcb(longer, key), std::nullopt);
}

TEST(Des, BadPaddingFails) {
  // In ECB a lone block decrypts to exactly its plain block, so each of these
  // final blocks reaches the padding check as written.
  const Des::Key key = Des::keyFromText("12345678");
  for (const char* lastBlock : {"4142434445464700", "4142434445464709", "4142434445460203",
                                "0808080808080807", "ffffffffffffffff"}) {
    SCOPED_TRACE(lastBlock);
    const Bytes encrypted = Des::encryptEcb(hex(lastBlock), key);
    const Bytes block(encrypted.begin(), encrypted.begin() + 8);
    EXPECT_EQ(Des::decryptEcb(block, key), std::nullopt);
  }
  // A whole block of padding is valid and gives the empty text.
  const Bytes pad = Des::encryptEcb(hex("0808080808080808"), key);
  EXPECT_EQ(Des::decryptEcb(Bytes(pad.begin(), pad.begin() + 8), key), Bytes{});
}

TEST(Des, WrongKeyDoesNotGiveThePlainTextBack) {
  const Bytes plain = bytesOf("cookieValue=abc123");
  const Bytes cipher = Des::encryptEcb(plain, Des::keyFromText("rightkey"));
  const std::optional<Bytes> other = Des::decryptEcb(cipher, Des::keyFromText("wrongkey"));
  EXPECT_NE(other, plain);
}

}  // namespace
}  // namespace kit
