/*
 * Checks the digest functions against known answers, then against each other. Each vector goes
 * through one parameterised test that hashes the same input as text and as bytes, so both forms
 * must agree with one expected hex string. Two suites feed that test, one with MD5 vectors and one
 * with the SHA family. The plain tests after them tie the named shortcuts to the general form and
 * cover input with a zero byte inside.
 */
#include <gtest/gtest.h>

#include "crypto/Digest.h"

namespace kit {
namespace {

using Algorithm = Digest::Algorithm;

struct DigestVector {
  Algorithm algorithm;
  std::string text;
  const char* hex;
};

// Googletest calls this to name a failing vector. The cut at 24 bytes keeps the million-letter
// input out of the log, and the algorithm appears as its enum number.
void PrintTo(const DigestVector& v, std::ostream* os) {
  *os << static_cast<int>(v.algorithm) << " \"" << v.text.substr(0, 24) << (v.text.size() > 24 ? "...\"" : "\"");
}

class DigestKnownAnswer : public ::testing::TestWithParam<DigestVector> {};

TEST_P(DigestKnownAnswer, TextAndBytesGiveTheVector) {
  const DigestVector& v = GetParam();
  EXPECT_EQ(Digest::hexOf(v.algorithm, v.text), v.hex);
  EXPECT_EQ(Digest::hexOf(v.algorithm, bytesOf(v.text)), v.hex);
  // The raw digest must have the length the class reports for the algorithm, for example 20 bytes
  // for SHA-1, whose hex form has 40 digits.
  EXPECT_EQ(Digest::of(v.algorithm, v.text).size(), Digest::size(v.algorithm));
}

INSTANTIATE_TEST_SUITE_P(
    Md5Rfc1321, DigestKnownAnswer,
    ::testing::Values(
        DigestVector{Algorithm::Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        DigestVector{Algorithm::Md5, "a", "0cc175b9c0f1b6a831c399e269772661"},
        DigestVector{Algorithm::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        DigestVector{Algorithm::Md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        DigestVector{Algorithm::Md5, "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        DigestVector{Algorithm::Md5, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                     "d174ab98d277d9f5a5611c2c9f419d9f"},
        DigestVector{Algorithm::Md5,
                     "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                     "57edf4a22be3c955ac49da2e2107b67a"},
        // A text is digested as its UTF-8 bytes.
        DigestVector{Algorithm::Md5, "密码", "a8105204604a0b11e916f3879aae3b0b"}));

// The 56-letter input makes the padding spill over: 56 bytes plus the 0x80 byte and the 8-byte
// length come to 65, one more than a 64-byte SHA-1 or SHA-256 block.
INSTANTIATE_TEST_SUITE_P(
    ShaFips180, DigestKnownAnswer,
    ::testing::Values(
        DigestVector{Algorithm::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        DigestVector{Algorithm::Sha1, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        DigestVector{Algorithm::Sha1, std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        DigestVector{Algorithm::Sha224, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        DigestVector{Algorithm::Sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestVector{Algorithm::Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestVector{Algorithm::Sha256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestVector{Algorithm::Sha384, "abc",
                     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
                     "8086072ba1e7cc2358baeca134c825a7"},
        DigestVector{Algorithm::Sha512, "abc",
                     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"}));

TEST(Digest, ShortcutsMatchTheGeneralForm) {
  EXPECT_EQ(Digest::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Digest::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Digest::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Digest::md5("abc"), Digest::of(Algorithm::Md5, bytesOf("abc")));
  EXPECT_EQ(Digest::sha1("abc").size(), 20u);
  // The first raw byte equals the first two hex digits, ba, so the bytes come in the order in
  // which the hex prints them.
  EXPECT_EQ(Digest::sha256("abc").front(), 0xba);
}

TEST(Digest, BytesWithZerosAreDigestedWhole) {
  const Bytes withZero = {'a', 0, 'b'};
  EXPECT_NE(Digest::hexOf(Algorithm::Md5, withZero), Digest::md5Hex("a"));
  // The explicit length 3 is needed, because a string_view made from the bare literal would end at
  // the zero and hold just "a".
  EXPECT_EQ(Digest::hexOf(Algorithm::Md5, withZero), Digest::hexOf(Algorithm::Md5, std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace kit
