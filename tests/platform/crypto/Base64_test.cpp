/*
 * Checks Base64 encoding and decoding with the published vectors, both alphabets, line breaks and
 * malformed text. Encoding takes its alphabet, padding, line length and line ending from options,
 * while decoding is told only the alphabet and must cope with the rest. The strict decoder answers
 * malformed text with an empty optional; the lenient one skips what it cannot use and still
 * returns bytes. The last test compares the combined Base64 and percent-encoding call with the two
 * steps done in turn.
 */
#include <gtest/gtest.h>

#include "crypto/Base64.h"
#include "foundation/PercentEncoding.h"

namespace kit {
namespace {

using Alphabet = Base64::Alphabet;
using LineEnding = Base64::LineEnding;

// The value wraps after 255, so 256 bytes hold every value once and longer runs repeat them.
Bytes counting(std::size_t n) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

struct Rfc4648Vector {
  const char* plain;
  const char* padded;
  const char* unpadded;
};

// The quotes keep the empty vector visible in the test output.
void PrintTo(const Rfc4648Vector& v, std::ostream* os) { *os << '"' << v.plain << '"'; }

class Base64Rfc4648 : public ::testing::TestWithParam<Rfc4648Vector> {};

TEST_P(Base64Rfc4648, EncodesAndDecodesBothPaddingStyles) {
  const Rfc4648Vector& v = GetParam();
  const Bytes plain = bytesOf(v.plain);
  EXPECT_EQ(Base64::encode(plain), v.padded);
  EXPECT_EQ(Base64::encode(plain, {.padding = false}), v.unpadded);
  EXPECT_EQ(Base64::decode(v.padded), plain);
  // The strict decoder accepts text without any padding, and needs no option for it.
  EXPECT_EQ(Base64::decode(v.unpadded), plain);
  EXPECT_EQ(Base64::decodeLenient(v.padded), plain);
  EXPECT_EQ(Base64::decodeLenient(v.unpadded), plain);
}

// RFC 4648, section 10.
INSTANTIATE_TEST_SUITE_P(Section10, Base64Rfc4648,
                         ::testing::Values(Rfc4648Vector{"", "", ""}, Rfc4648Vector{"f", "Zg==", "Zg"},
                                           Rfc4648Vector{"fo", "Zm8=", "Zm8"}, Rfc4648Vector{"foo", "Zm9v", "Zm9v"},
                                           Rfc4648Vector{"foob", "Zm9vYg==", "Zm9vYg"},
                                           Rfc4648Vector{"fooba", "Zm9vYmE=", "Zm9vYmE"},
                                           Rfc4648Vector{"foobar", "Zm9vYmFy", "Zm9vYmFy"}));

TEST(Base64, UrlSafeAlphabetReplacesPlusAndSlash) {
  // These 16 bits split into 62, 63 and, with two zero bits added, 60: the two characters in which
  // the alphabets differ, then "8".
  const Bytes bytes = {0xfb, 0xff};
  EXPECT_EQ(Base64::encode(bytes), "+/8=");
  EXPECT_EQ(Base64::encode(bytes, {.alphabet = Alphabet::UrlSafe, .padding = false}), "-_8");
  EXPECT_EQ(Base64::decode("+/8="), bytes);
  EXPECT_EQ(Base64::decode("-_8", Alphabet::UrlSafe), bytes);
  EXPECT_EQ(Base64::encode(counting(256), {.alphabet = Alphabet::UrlSafe}).find_first_of("+/"), std::string::npos);

  // Each alphabet refuses the other's two characters...
  EXPECT_EQ(Base64::decode("-_8", Alphabet::Standard), std::nullopt);
  EXPECT_EQ(Base64::decode("+/8=", Alphabet::UrlSafe), std::nullopt);
  // ...and the lenient decoder skips them: only "8" is left, which gives nothing.
  EXPECT_EQ(Base64::decodeLenient("+/8=", Alphabet::UrlSafe), Bytes{});
}

TEST(Base64, LineBreaksFollowTheChosenLengthAndEnding) {
  struct Case {
    std::size_t bytes;
    Base64::Options options;
    std::string expected;
  };
  // The first 60 counting bytes encoded without breaks, 80 characters in all. Lines of 64
  // therefore leave 16 characters for the second line, and lines of 76 leave 4.
  const std::string flat80 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7";
  // A break stands only between two lines: 48 bytes fill 64 characters exactly and get none. With
  // 58 bytes the last one, 0x39, goes alone to the second line as "OQ==". Where no ending is
  // named, CR LF is expected.
  const std::vector<Case> cases = {
      {60, {.lineLength = 64}, flat80.substr(0, 64) + "\r\n" + flat80.substr(64)},
      {60, {.lineLength = 76, .lineEnding = LineEnding::Lf}, flat80.substr(0, 76) + "\n" + flat80.substr(76)},
      {60, {.lineLength = 76, .lineEnding = LineEnding::Cr}, flat80.substr(0, 76) + "\r" + flat80.substr(76)},
      // 57 bytes fill one 76-character line exactly: no break at the end.
      {57, {.lineLength = 76}, flat80.substr(0, 76)},
      {48, {.lineLength = 64}, flat80.substr(0, 64)},
      {58,
       {.lineLength = 76, .lineEnding = LineEnding::Lf},
       "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\nOQ=="},
      {0, {.lineLength = 64}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Base64::encode(counting(c.bytes), c.options), c.expected);
    EXPECT_EQ(Base64::decode(c.expected), counting(c.bytes));
  }
}

TEST(Base64, LongTextsBreakEveryLineAndDecodeBack) {
  const Bytes bytes = counting(1000);
  const std::string text = Base64::encode(bytes, {.lineLength = 64});
  std::size_t at = 0, lines = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", at);
    const std::size_t length = (end == std::string::npos ? text.size() : end) - at;
    ++lines;
    // Only the last line has no break after it and may be shorter; each line before it must have
    // exactly 64 characters.
    if (end == std::string::npos) {
      EXPECT_LE(length, 64u);
      break;
    }
    EXPECT_EQ(length, 64u);
    at = end + 2;
  }
  // 1000 bytes make 334 groups of four characters, which is 1336. Rounded up, that is 21 lines: 20
  // full ones and a last one of 56 characters.
  EXPECT_EQ(lines, (1336u + 63) / 64);
  EXPECT_EQ(Base64::decode(text), bytes);
  EXPECT_EQ(Base64::decodeLenient(text), bytes);
}

TEST(Base64, StrictDecodingSkipsWhiteSpaceOnly) {
  EXPECT_EQ(Base64::decode(" Zm9v\r\nYmFy\n"), bytesOf("foobar"));
  EXPECT_EQ(Base64::decode("Zm9v YmE= "), bytesOf("fooba"));
  // White space is skipped even inside a group and in front of the padding.
  EXPECT_EQ(Base64::decode("Zm9\tvYg\n=="), bytesOf("foob"));
  // These cover foreign characters, a single left-over character, which carries only six bits, too
  // little or too much padding, and padding in front of or between the data.
  for (std::string_view text : {"Zm9v!", "Zm9vY", "Z", "Zg=", "Zg===", "Z===", "====", "=Zg", "Zg==Zg==", "Zm9v.YmFy",
                                "Zm9v中文", "Zm9v\x01", "Zm8==", "Zm=8", "Z=m8"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Base64::decode(text), std::nullopt);
  }
}

TEST(Base64, LenientDecodingSkipsEverythingOutsideTheAlphabet) {
  EXPECT_EQ(Base64::decodeLenient("Zm9v YmFy"), bytesOf("foobar"));
  EXPECT_EQ(Base64::decodeLenient("Zm9v !Ym*Fy=="), bytesOf("foobar"));
  // The six-bit values 25, 32, 25 and 32 join across the skipped padding into three bytes, where
  // the strict decoder refuses the same text.
  EXPECT_EQ(Base64::decodeLenient("Zg==Zg=="), (Bytes{0x66, 0x06, 0x60}));  // "ZgZg" once "=" is skipped
  // A lone left-over character gives nothing.
  EXPECT_EQ(Base64::decodeLenient("Zm9vY"), bytesOf("foo"));
  EXPECT_EQ(Base64::decodeLenient("Z"), Bytes{});
  EXPECT_EQ(Base64::decodeLenient("!!!"), Bytes{});
}

TEST(Base64, EveryByteValueRoundTripsInEveryForm) {
  const Bytes bytes = counting(256);
  for (Alphabet alphabet : {Alphabet::Standard, Alphabet::UrlSafe}) {
    for (bool padding : {true, false}) {
      for (std::size_t lineLength : {0, 64, 76}) {
        // The small lengths cover each remainder of a division by three, which decides the
        // padding; 255 leaves none and 256 leaves one byte.
        for (std::size_t n : {0, 1, 2, 3, 4, 255, 256}) {
          const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
          const std::string text =
              Base64::encode(part, {.alphabet = alphabet, .padding = padding, .lineLength = lineLength});
          EXPECT_EQ(Base64::decode(text, alphabet), part) << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kit

// The form value: the same text as percent-encoding the Base64, for every
// length's padding and for cipher-like bytes full of "+" and "/".
TEST(Base64, PercentEncodedFormMatchesEncodingThenEscaping) {
  EXPECT_EQ(kit::Base64::encodePercentEncoded({}), "");
  // The Base64 text is "+/8="; all but the "8" turn into three characters each.
  EXPECT_EQ(kit::Base64::encodePercentEncoded({0xfb, 0xff}), "%2B%2F8%3D");
  EXPECT_EQ(kit::Base64::encodePercentEncoded({0xff}), "%2Fw%3D%3D");
  for (std::size_t length = 0; length < 70; ++length) {
    kit::Bytes bytes(length);
    // The cast keeps the low eight bits, so the values jump around the whole range. The first byte
    // is 0xf8, whose upper six bits are 62, so every non-empty text begins with "+".
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(0xf8 + i * 37);
    SCOPED_TRACE(length);
    EXPECT_EQ(kit::Base64::encodePercentEncoded(bytes),
              kit::percentEncode(kit::Base64::encode(bytes), kit::PercentSet::Unreserved));
  }
}
