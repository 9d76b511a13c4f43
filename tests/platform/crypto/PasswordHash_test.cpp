/*
 * Checks password hashing from the key derivation up to the stored text. Known PBKDF2 answers pin
 * the derivation, and a fixed salt then pins the stored form of scheme, rounds, salt and digest
 * joined by dollar signs. The remaining tests hash with a fresh salt and verify, then damage a
 * good stored text in one place after another and expect verification to answer false.
 */
#include <gtest/gtest.h>

#include "crypto/Base64.h"
#include "crypto/Hex.h"
#include "crypto/PasswordHash.h"

namespace kit {
namespace {

using namespace std::string_literals;

// Password and salt are std::string so that a vector can carry zero bytes, which the "s" literals
// keep.
struct Pbkdf2Vector {
  std::string password;
  std::string salt;
  unsigned iterations;
  const char* derived;
};

void PrintTo(const Pbkdf2Vector& v, std::ostream* os) { *os << v.password.size() << "-byte password, " << v.iterations << " rounds"; }

class Pbkdf2KnownAnswer : public ::testing::TestWithParam<Pbkdf2Vector> {};

TEST_P(Pbkdf2KnownAnswer, DerivesTheVector) {
  const Pbkdf2Vector& v = GetParam();
  // The expected hex decides how many bytes to ask for. The 80-digit vector asks for 40 bytes,
  // more than one 32-byte SHA-256 output, and the 32-digit one asks for 16, less than one.
  const std::size_t length = std::string_view(v.derived).size() / 2;
  EXPECT_EQ(Hex::encode(PasswordHash::pbkdf2Sha256(v.password, bytesOf(v.salt), v.iterations, length)), v.derived);
}

INSTANTIATE_TEST_SUITE_P(
    // The RFC 6070 inputs under HMAC-SHA-256, and RFC 7914 section 11.
    Published, Pbkdf2KnownAnswer,
    ::testing::Values(
        Pbkdf2Vector{"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        Pbkdf2Vector{"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        Pbkdf2Vector{"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        Pbkdf2Vector{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                     "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        Pbkdf2Vector{"pass\0word"s, "sa\0lt"s, 4096, "89b69d0516f829893c696226650a8687"},
        Pbkdf2Vector{"passwd", "salt", 1,
                     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"}));

TEST(PasswordHash, StoredTextHasTheSchemeIterationsSaltAndDigest) {
  EXPECT_EQ(PasswordHash::hashWithSalt("0,1,2,5,8", bytesOf("saltsaltsaltsalt"), 1000),
            "pbkdf2-sha256$1000$c2FsdHNhbHRzYWx0c2FsdA==$LsJ4G5wy8OLWBfuROnQCcVwsbV9SxQeFjiKThiz1fGE=");
}

TEST(PasswordHash, DefaultHashVerifiesOnlyTheSameGesture) {
  const std::string stored = PasswordHash::hash("0,1,2,5,8");
  EXPECT_TRUE(stored.starts_with("pbkdf2-sha256$100000$"));
  EXPECT_EQ(stored.find("0,1,2,5,8"), std::string::npos);
  EXPECT_TRUE(PasswordHash::verify("0,1,2,5,8", stored));
  EXPECT_FALSE(PasswordHash::verify("0,1,2,5", stored));
  EXPECT_FALSE(PasswordHash::verify("8,5,2,1,0", stored));
  EXPECT_FALSE(PasswordHash::verify("", stored));
}

TEST(PasswordHash, EachHashHasItsOwnSalt) {
  const std::string first = PasswordHash::hash("0,3,6", 10);
  const std::string second = PasswordHash::hash("0,3,6", 10);
  EXPECT_NE(first, second);
  EXPECT_TRUE(PasswordHash::verify("0,3,6", first));
  EXPECT_TRUE(PasswordHash::verify("0,3,6", second));
  // The scheme and its dollar sign take 14 characters, so the search from index 14 finds the
  // dollar sign after the round count. The 24 characters behind it are the Base64 form of 16 salt
  // bytes.
  const std::string salt = first.substr(first.find('$', 14) + 1, 24);
  EXPECT_EQ(Base64::decode(salt).value().size(), PasswordHash::kSaltSize);
}

TEST(PasswordHash, MalformedOrTamperedStoredTextDoesNotVerify) {
  const std::string good = PasswordHash::hashWithSalt("0,4,8", bytesOf("saltsaltsaltsalt"), 10);
  ASSERT_TRUE(PasswordHash::verify("0,4,8", good));
  const std::string digest = good.substr(good.rfind('$') + 1);

  std::string flipped = good;
  // The digest ends in one "=", and the character before that carries two unused bits. The third
  // from the end carries six real bits, so changing it surely changes the digest.
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
  // The salt stays well formed but its last byte goes from 0x74 to 0x75, as "dA==" becomes "dQ==".
  const std::string otherSalt = "pbkdf2-sha256$10$c2FsdHNhbHRzYWx0c2FsdQ==$" + digest;
  // Zero rounds is no count the hasher writes, even beside a one-round digest.
  const std::string oneRound = PasswordHash::hashWithSalt("0,4,8", bytesOf("saltsaltsaltsalt"), 1);
  const std::string zeroRounds = "pbkdf2-sha256$0$" + oneRound.substr(std::string_view("pbkdf2-sha256$1$").size());
  // A well-formed count that does not belong to the digest, which was made with 10 rounds.
  const std::string otherCount = "pbkdf2-sha256$11$c2FsdHNhbHRzYWx0c2FsdA==$" + digest;

  for (const std::string& stored :
       {std::string(), "0,4,8"s, "pbkdf2-sha256"s, flipped, otherSalt, otherCount, zeroRounds,
        "pbkdf2-sha1$10$c2FsdHNhbHRzYWx0c2FsdA==$" + digest, "pbkdf2-sha256$0$c2FsdHNhbHRzYWx0c2FsdA==$" + digest,
        "pbkdf2-sha256$-1$c2FsdHNhbHRzYWx0c2FsdA==$" + digest, "pbkdf2-sha256$1e3$c2FsdHNhbHRzYWx0c2FsdA==$" + digest,
        "pbkdf2-sha256$99999999999$c2FsdHNhbHRzYWx0c2FsdA==$" + digest,
        "pbkdf2-sha256$10000001$c2FsdHNhbHRzYWx0c2FsdA==$" + digest, "pbkdf2-sha256$10$!!!!$" + digest,
        "pbkdf2-sha256$10$c2FsdHNhbHRzYWx0c2FsdA==$" + digest.substr(0, 40),
        "pbkdf2-sha256$10$c2FsdHNhbHRzYWx0c2FsdA==$" + digest + "$", good + "AAAA"}) {
    SCOPED_TRACE(stored);
    // Malformed text must give false and not throw, since an escaping exception would fail the
    // test too.
    EXPECT_FALSE(PasswordHash::verify("0,4,8", stored));
  }
}

}  // namespace
}  // namespace kit
