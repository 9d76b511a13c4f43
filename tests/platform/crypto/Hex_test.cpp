/*
 * Checks hex encoding in both letter cases, decoding back to bytes, and the refusal of text that
 * is not pure pairs of hex digits.
 */
#include <gtest/gtest.h>

#include "crypto/Hex.h"

namespace kit {
namespace {

TEST(Hex, EncodesTwoDigitsPerByteInEitherCase) {
  const Bytes bytes = {0x00, 0x01, 0x7f, 0x80, 0xab, 0xff};
  EXPECT_EQ(Hex::encode(bytes), "00017f80abff");
  EXPECT_EQ(Hex::encode(bytes, Hex::Case::Upper), "00017F80ABFF");
  EXPECT_EQ(Hex::encode({}), "");
}

TEST(Hex, DecodesEitherCase) {
  EXPECT_EQ(Hex::decode("00017f80ABff"), (Bytes{0x00, 0x01, 0x7f, 0x80, 0xab, 0xff}));
  // Empty text is valid and gives an empty byte list, which differs from the nullopt given for
  // malformed text.
  EXPECT_EQ(Hex::decode(""), Bytes{});
}

TEST(Hex, EveryByteRoundTrips) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(Hex::decode(Hex::encode(all)), all);
  EXPECT_EQ(Hex::decode(Hex::encode(all, Hex::Case::Upper)), all);
}

TEST(Hex, RejectsMalformedText) {
  for (std::string_view text : {"0", "abc", "0g", "g0", "0x12", "12 34", " 1", "1\n", "+1", "中文"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Hex::decode(text), std::nullopt);
  }
}

}  // namespace
}  // namespace kit
