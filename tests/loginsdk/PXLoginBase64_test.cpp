#include "loginsdk/PXLoginBase64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

kit::Bytes counting(std::size_t n) {
  kit::Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

struct FlagCase {
  kit::Bytes bytes;
  int flags;
  std::string text;
};

class PXLoginBase64Flags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(PXLoginBase64Flags, EncodesToTheTextAndDecodesBackWithTheSameFlags) {
  const FlagCase& c = GetParam();
  EXPECT_EQ(PXLoginBase64::base64StringFromData_flags(c.bytes, c.flags), c.text);
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags(c.text, c.flags), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, PXLoginBase64Flags,
    ::testing::Values(FlagCase{{}, kPXLoginBase64Packet, ""}, FlagCase{{}, kPXLoginBase64UrlText, ""},
                      FlagCase{{'f'}, kPXLoginBase64Packet, "Zg=="}, FlagCase{{'f'}, kPXLoginBase64UrlText, "Zg"},
                      FlagCase{{'f', 'o'}, 0, "Zm8="}, FlagCase{{'f', 'o', 'o'}, kPXLoginBase64UrlText, "Zm9v"},
                      FlagCase{{0xfb, 0xff}, kPXLoginBase64Packet, "+/8="},
                      FlagCase{{0xfb, 0xff}, kPXLoginBase64UrlText, "-_8"},
                      FlagCase{{0xfb, 0xff}, kPXLoginBase64OneLine | kPXLoginBase64NoPadding, "+/8"},
                      FlagCase{{0xfb, 0xff}, kPXLoginBase64OneLine | kPXLoginBase64UrlSafe, "-_8="},
                      FlagCase{{0xfb, 0xff}, kPXLoginBase64CrLf | kPXLoginBase64UrlSafe, "-_8="}));

TEST(PXLoginBase64, OneArgumentFormsAreUrlSafeUnpaddedOneLine) {
  const kit::Bytes bytes = counting(100);
  EXPECT_EQ(PXLoginBase64::base64StringFromData(bytes),
            PXLoginBase64::base64StringFromData_flags(bytes, kPXLoginBase64UrlText));
  EXPECT_EQ(PXLoginBase64::base64StringFromData(kit::Bytes{0xfb, 0xff}), "-_8");
  EXPECT_EQ(PXLoginBase64::dataFromBase64String("-_8"), (kit::Bytes{0xfb, 0xff}));
}

TEST(PXLoginBase64, EveryFlagCombinationRoundTripsEveryLength) {
  for (int flags = 0; flags < 16; ++flags) {
    for (std::size_t n = 0; n <= 130; ++n) {
      const kit::Bytes bytes = counting(n);
      const std::string text = PXLoginBase64::base64StringFromData_flags(bytes, flags);
      ASSERT_EQ(PXLoginBase64::dataFromBase64String_flags(text, flags), bytes) << "flags " << flags << " n " << n;
      if (flags & kPXLoginBase64NoPadding) {
        ASSERT_EQ(text.find('='), std::string::npos);
      }
      if (flags & kPXLoginBase64OneLine) {
        ASSERT_EQ(text.find_first_of("\r\n"), std::string::npos);
      }
      if (flags & kPXLoginBase64UrlSafe) {
        ASSERT_EQ(text.find_first_of("+/"), std::string::npos);
      }
    }
  }
}

TEST(PXLoginBase64, WithoutOneLineBreaksAfterEach76CharactersThatHaveMoreAfterThem) {
  // 57 bytes fill one line exactly: no break at the end.
  EXPECT_EQ(PXLoginBase64::base64StringFromData_flags(counting(57), 0).size(), 76u);

  const std::string lf = PXLoginBase64::base64StringFromData_flags(counting(58), 0);
  ASSERT_EQ(lf.size(), 76u + 1 + 4);
  EXPECT_EQ(lf[76], '\n');
  EXPECT_EQ(lf.substr(77), "kg==");  // the 58th byte, (3 + 57 * 7) mod 256 = 0x92
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags(lf, 0), counting(58));

  const std::string crlf = PXLoginBase64::base64StringFromData_flags(counting(114), kPXLoginBase64CrLf);
  ASSERT_EQ(crlf.size(), 76u + 2 + 76);
  EXPECT_EQ(crlf.substr(76, 2), "\r\n");
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags(crlf, kPXLoginBase64CrLf), counting(114));
}

TEST(PXLoginBase64, DecodingSkipsWhatIsOutsideTheAlphabet) {
  // The packet text of FB FF read as URL-safe keeps only "8": one left-over
  // character gives nothing.
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("+/8=", kPXLoginBase64UrlText), kit::Bytes{});
  // Spaces after every fourth character, line breaks and padding in the middle.
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("Zm9v YmFy ", kPXLoginBase64Packet),
            (kit::Bytes{'f', 'o', 'o', 'b', 'a', 'r'}));
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("Zm\r\n9v=Y*g", kPXLoginBase64Packet),
            (kit::Bytes{'f', 'o', 'o', 'b'}));
  // Three left-over characters give 2 bytes, two give 1, one gives none.
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("QUJDRA", 0).size(), 4u);
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("QUJDRE", 0).size(), 4u);
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("QUJDREU", 0).size(), 5u);
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("QUJDR", 0), (kit::Bytes{'A', 'B', 'C'}));
}

TEST(PXLoginBase64, ATextWithNonAsciiCharactersDecodesToNothing) {
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags("Zm9v好", kPXLoginBase64Packet), kit::Bytes{});
  EXPECT_EQ(PXLoginBase64::dataFromBase64String_flags(std::string("Zm9v\xff", 5), kPXLoginBase64Packet), kit::Bytes{});
}

}  // namespace
