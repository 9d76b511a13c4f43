#include "loginsdk/PXLoginTEA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginRequestCryptor.h"

namespace {

const kit::Bytes kKey = kit::bytesOf("0123456789abcdef");

kit::Bytes unhex(std::string_view text) { return kit::Hex::decode(text).value(); }

kit::Bytes encrypt(const kit::Bytes& plain, const kit::Bytes& key, const kit::Bytes* noise = nullptr) {
  kit::Bytes out(teaEncryptedLength(plain.size()));
  std::size_t length = 0;
  if (noise) {
    teaEncrypt(plain.data(), plain.size(), key.data(), out.data(), &length, [&](std::span<std::uint8_t> bytes) {
      ASSERT_EQ(bytes.size(), noise->size()) << "head, pad and two salt bytes";
      std::copy(noise->begin(), noise->end(), bytes.begin());
    });
  } else {
    teaEncrypt(plain.data(), plain.size(), key.data(), out.data(), &length);
  }
  EXPECT_EQ(length, out.size());
  return out;
}

// The plain bytes, or nullopt when teaDecrypt refuses.
std::optional<kit::Bytes> decrypt(const kit::Bytes& cipher, const kit::Bytes& key, std::size_t capacity) {
  kit::Bytes out(capacity);
  std::size_t length = capacity;
  if (teaDecrypt(cipher.data(), cipher.size(), key.data(), out.data(), &length) != 1) return std::nullopt;
  out.resize(length);
  return out;
}

std::optional<kit::Bytes> decrypt(const kit::Bytes& cipher, const kit::Bytes& key) {
  return decrypt(cipher, key, cipher.size());
}

TEST(PXLoginTEA, EncryptedLengthIsPlainPlusTenRoundedUpToEight) {
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 16},  {1, 16},  {6, 16}, {7, 24},
                                                       {14, 24}, {22, 32}, {23, 40}};
  for (const auto& [plain, cipher] : cases) EXPECT_EQ(teaEncryptedLength(plain), cipher) << plain;
}

TEST(PXLoginTEA, BlockCipherIsSixteenRoundsOnBigEndianWords) {
  struct Case {
    kit::Bytes key, plain;
    const char* cipher;
  };
  const Case cases[] = {
      {kit::Bytes(16, 0), kit::Bytes(8, 0), "a889f798182d8083"},
      {kKey, unhex("0001020304050607"), "f783ddbec83c64f9"},
  };
  for (const Case& c : cases) {
    std::uint8_t block[8];
    teaEncryptBlock(c.plain.data(), c.key.data(), block);
    EXPECT_EQ(kit::Hex::encode(kit::Bytes(block, block + 8)), c.cipher);
    teaDecryptBlock(block, c.key.data(), block);  // in place
    EXPECT_EQ(kit::Bytes(block, block + 8), c.plain);
  }
}

TEST(PXLoginTEA, ChainedCipherWithFixedPadsGivesKnownBytes) {
  struct Case {
    kit::Bytes plain, noise;
    const char* cipher;
  };
  const Case cases[] = {
      // 0 bytes: pad 6, head 0xAA -> 0xAE.
      {{}, kit::Bytes(9, 0xAA), "e5e4525d1d367a5b1cd1238f3b978677"},
      // 5 bytes: pad 1.
      {kit::bytesOf("hello"), {1, 2, 3, 4}, "a305f35803f07c904bfc172d079138db"},
      // 14 bytes: pad 0, three blocks.
      {unhex("000102030405060708090a0b0c0d"), {0xFF, 0xFF, 0xFF}, "638cff2b1d9d7a6efaca438459097c865d3a703e2ef01168"},
  };
  for (const Case& c : cases) {
    const kit::Bytes cipher = encrypt(c.plain, kKey, &c.noise);
    EXPECT_EQ(kit::Hex::encode(cipher), c.cipher);
    EXPECT_EQ(decrypt(cipher, kKey), c.plain);
  }
}

TEST(PXLoginTEA, EveryLengthRoundTripsUnderRandomKeysAndPads) {
  for (std::size_t n = 0; n <= 200; ++n) {
    const kit::Bytes key = kit::SecureRandom::bytes(16);
    const kit::Bytes plain = kit::SecureRandom::bytes(n);
    const kit::Bytes cipher = encrypt(plain, key);
    ASSERT_EQ(cipher.size() % 8, 0u);
    ASSERT_EQ(decrypt(cipher, key), plain) << n;
    ASSERT_EQ(decrypt(cipher, key, n), plain) << "an exact capacity is enough";
  }
}

TEST(PXLoginTEA, RefusesDamagedShortMisalignedOrForeignCipherTexts) {
  const kit::Bytes plain = kit::bytesOf("a packet of some length");
  const kit::Bytes cipher = encrypt(plain, kKey);

  kit::Bytes lastBlockAltered = cipher;
  lastBlockAltered.back() ^= 0x01;
  EXPECT_EQ(decrypt(lastBlockAltered, kKey), std::nullopt);

  EXPECT_EQ(decrypt(kit::Bytes(cipher.begin(), cipher.end() - 1), kKey), std::nullopt) << "not a multiple of 8";
  EXPECT_EQ(decrypt(kit::Bytes(cipher.begin(), cipher.begin() + 8), kKey), std::nullopt) << "below 16";
  EXPECT_EQ(decrypt(kit::Bytes{}, kKey), std::nullopt);
  EXPECT_EQ(decrypt(cipher, kit::bytesOf("fedcba9876543210")), std::nullopt) << "another key";
  EXPECT_EQ(decrypt(cipher, kKey, plain.size() - 1), std::nullopt) << "one byte short of room";
}

TEST(PXLoginTEA, APadCountThatLeavesNoRoomIsRefused) {
  // Two blocks whose head says pad 7: 16 - 7 - 10 < 0. Build the head block
  // by hand so the first block decrypts to a head byte of 0x07.
  std::uint8_t head[8] = {0x07, 0, 0, 0, 0, 0, 0, 0};
  std::uint8_t c1[8];
  teaEncryptBlock(head, kKey.data(), c1);
  kit::Bytes cipher(c1, c1 + 8);
  cipher.resize(16, 0);
  EXPECT_EQ(decrypt(cipher, kKey), std::nullopt);
}

TEST(PXLoginRequestCryptor, KeysAreSixteenCharactersOfTheSixtyTwo) {
  const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::set<std::string> keys;
  std::set<char> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string key = PXLoginRequestCryptor::getRandomKey();
    ASSERT_EQ(key.size(), 16u);
    ASSERT_EQ(key.find_first_not_of(alphabet), std::string::npos) << key;
    keys.insert(key);
    seen.insert(key.begin(), key.end());
  }
  EXPECT_EQ(keys.size(), 200u) << "keys made in the same second differ";
  EXPECT_EQ(seen.size(), alphabet.size()) << "3,200 draws reach every character";
}

TEST(PXLoginRequestCryptor, RequestBodyIsTheKeyInClearThenTheCipherText) {
  const std::string key = "Ab3dEf7hIj1lMn0p";
  const std::string empty = PXLoginRequestCryptor::encryptMsg_key({}, key).value();
  const kit::Bytes decoded = PXLoginBase64::dataFromBase64String_flags(empty, kPXLoginBase64Packet);
  ASSERT_EQ(decoded.size(), 32u);
  EXPECT_EQ(kit::textOf(kit::Bytes(decoded.begin(), decoded.begin() + 16)), key);

  // What the account service does with a body: the key from the front, then
  // the cipher text after it.
  const kit::Bytes packet = kit::bytesOf(std::string_view("\x00\x1f packet bytes \xff", 17));
  const std::string body = PXLoginRequestCryptor::encryptMsg_key(packet, key).value();
  EXPECT_EQ(body.find_first_of("-_\r\n"), std::string::npos) << "standard alphabet, one line";
  const kit::Bytes sealed = PXLoginBase64::dataFromBase64String_flags(body, kPXLoginBase64Packet);
  const kit::Bytes frontKey(sealed.begin(), sealed.begin() + 16);
  EXPECT_EQ(decrypt(kit::Bytes(sealed.begin() + 16, sealed.end()), frontKey), packet);
}

TEST(PXLoginRequestCryptor, ReplyBodiesDecryptUnderTheRequestKeyOnly) {
  const std::string key = PXLoginRequestCryptor::getRandomKey();
  const kit::Bytes packet = kit::SecureRandom::bytes(77);
  const std::string reply = PXLoginRequestCryptor::encryptData_key(packet, key).value();

  EXPECT_EQ(PXLoginRequestCryptor::decryptMsg_key(reply, key), packet);
  EXPECT_EQ(PXLoginRequestCryptor::decryptMsg_key(reply, "0000000000000000"), std::nullopt);
  EXPECT_EQ(PXLoginRequestCryptor::decryptMsg_key("", key), std::nullopt);
  EXPECT_EQ(PXLoginRequestCryptor::decryptMsg_key("not base64 at all!", key), std::nullopt);
  EXPECT_EQ(PXLoginRequestCryptor::decryptMsg_key(reply.substr(0, reply.size() - 4), key), std::nullopt);
}

}  // namespace
