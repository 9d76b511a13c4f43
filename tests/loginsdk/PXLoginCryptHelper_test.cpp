#include "loginsdk/PXLoginCryptHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/BuildSettings.h"

namespace {

TEST(PXLoginCryptHelper, DigestsAreLowercaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(PXLoginCryptHelper::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(PXLoginCryptHelper::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(PXLoginCryptHelper::md5("密码"), "a8105204604a0b11e916f3879aae3b0b");
  EXPECT_EQ(PXLoginCryptHelper::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(PXLoginCryptHelper::sha224("abc"), "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7");
  EXPECT_EQ(PXLoginCryptHelper::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(PXLoginCryptHelper::sha384("abc"),
            "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7");
  EXPECT_EQ(
      PXLoginCryptHelper::sha512("abc"),
      "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

TEST(PXLoginCryptHelper, AesIsCbcUnderTheFirstSixteenBytesAsUrlSafeText) {
  // Cipher texts from an independent AES-128-CBC implementation.
  const auto sealed = PXLoginCryptHelper::AESEncrypt_key_iv("hello 你好", "1234567890abcdef", "fedcba0987654321");
  EXPECT_EQ(sealed, "64vL-ulHu-x5bYFfSeHXyA");
  EXPECT_EQ(PXLoginCryptHelper::AESDecrypt_key_iv("64vL-ulHu-x5bYFfSeHXyA", "1234567890abcdef", "fedcba0987654321"),
            "hello 你好");
  // Longer key and IV texts use their first 16 bytes.
  EXPECT_EQ(PXLoginCryptHelper::AESEncrypt_key_iv("hello 你好", "1234567890abcdefXYZ", "fedcba0987654321++"), sealed);
}

TEST(PXLoginCryptHelper, TwoArgumentFormsTakeTheIvFromTheSetting) {
  kit::BuildSettings::override(PXLoginCryptHelper::kIVTextSetting, "pxlogin!aes!iv");
  // Key "abc" zero-filled; IV the first 16 digits of md5("pxlogin!aes!iv").
  EXPECT_EQ(PXLoginCryptHelper::AESEncrypt_key("secret", "abc"), "A40QpQH0PUWbACwoc6A4KA");
  EXPECT_EQ(PXLoginCryptHelper::AESDecrypt_key("A40QpQH0PUWbACwoc6A4KA", "abc"), "secret");
  EXPECT_EQ(PXLoginCryptHelper::AESEncrypt_key_iv("secret", "abc", "258a88c91079bd40"), "A40QpQH0PUWbACwoc6A4KA");
}

TEST(PXLoginCryptHelper, AesDecryptionGivesNilWhenTheCipherRefuses) {
  const std::string key = "1234567890abcdef", iv = "fedcba0987654321";
  EXPECT_EQ(PXLoginCryptHelper::AESDecrypt_key_iv("", key, iv), std::nullopt);
  EXPECT_EQ(PXLoginCryptHelper::AESDecrypt_key_iv("64vL-ulHu-x5bYFf", key, iv), std::nullopt) << "12 bytes";
  EXPECT_EQ(PXLoginCryptHelper::AESDecrypt_key_iv("64vL-ulHu-x5bYFfSeHXyA", "another key 1234", iv), std::nullopt)
      << "bad padding under another key";
}

}  // namespace
