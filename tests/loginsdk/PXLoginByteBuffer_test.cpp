#include "loginsdk/PXLoginByteBuffer.h"

#include <gtest/gtest.h>

#include "crypto/Hex.h"

namespace {

std::string hexOf(const PXLoginByteBuffer& buffer) { return kit::Hex::encode(buffer.getBuffer()); }

TEST(PXLoginByteBuffer, IntegersAreBigEndianTwosComplementAndReadBack) {
  PXLoginByteBuffer buffer;
  buffer.pushByte(0xAB);
  buffer.pushInt16(-2);
  buffer.pushInt32(0x01020304);
  buffer.pushInt64(-2);
  buffer.pushInt16(0x7FFF);
  EXPECT_EQ(hexOf(buffer),
            "ab"
            "fffe"
            "01020304"
            "fffffffffffffffe"
            "7fff");
  EXPECT_EQ(buffer.getLength(), 17u);

  EXPECT_EQ(buffer.popByteAtLoc(0), 0xAB);
  EXPECT_EQ(buffer.popInt16AtLoc(1), -2);
  EXPECT_EQ(buffer.popInt32AtLoc(3), 0x01020304);
  EXPECT_EQ(buffer.popInt64(7), -2);
  EXPECT_EQ(buffer.popInt16AtLoc(15), 0x7FFF);
  EXPECT_EQ(buffer.getLength(), 17u) << "reads consume nothing";
}

TEST(PXLoginByteBuffer, TextsAreUtf8WithoutLengthOrTerminatorAndNilAppendsNothing) {
  PXLoginByteBuffer buffer;
  buffer.pushString(std::nullopt);
  buffer.pushString(std::string());
  EXPECT_EQ(buffer.getLength(), 0u);
  buffer.pushString(std::string("a你"));
  buffer.pushData(kit::Bytes{0xff, 0x00});
  EXPECT_EQ(hexOf(buffer), "61e4bda0ff00");

  EXPECT_EQ(buffer.popStringAtLoc_length(0, 4), "a你");
  EXPECT_EQ(buffer.popStringAtLoc_length(0, 2), std::nullopt) << "cut through a character";
  EXPECT_EQ(buffer.popStringAtLoc(4), std::nullopt) << "0xff is not UTF-8";
  EXPECT_EQ(buffer.popStringAtLoc(6), "") << "an empty text at the end";
  EXPECT_EQ(buffer.popDataAtLoc_length(1, 3), (kit::Bytes{0xe4, 0xbd, 0xa0}));
  EXPECT_EQ(buffer.popDataAtLoc(4), (kit::Bytes{0xff, 0x00}));
}

TEST(PXLoginByteBuffer, ReplaceOverwritesInPlaceAndKeepsTheLength) {
  PXLoginByteBuffer buffer(kit::Bytes(8, 0));
  buffer.replaceWithInt16_atLoc(-3, 0);
  buffer.replaceWithInt32_atLoc(0x0A0B0C0D, 4);
  EXPECT_EQ(hexOf(buffer), "fffd00000a0b0c0d");
  EXPECT_EQ(buffer.getLength(), 8u);
}

TEST(PXLoginByteBuffer, ReadsAndReplacesOutsideTheBufferTouchNothing) {
  PXLoginByteBuffer buffer(kit::Bytes{1, 2, 3});
  EXPECT_TRUE(buffer.containsRange_length(0, 3));
  EXPECT_TRUE(buffer.containsRange_length(3, 0));
  EXPECT_FALSE(buffer.containsRange_length(2, 2));
  EXPECT_FALSE(buffer.containsRange_length(0xFFFFFFFF, 2)) << "position + count must not wrap";
  EXPECT_FALSE(buffer.containsRange_length(1, 0xFFFFFFFF));

  EXPECT_EQ(buffer.popByteAtLoc(3), 0);
  EXPECT_EQ(buffer.popInt16AtLoc(2), 0);
  EXPECT_EQ(buffer.popInt32AtLoc(0), 0);
  EXPECT_EQ(buffer.popInt64(0xFFFFFFFC), 0);
  EXPECT_EQ(buffer.popStringAtLoc_length(1, 5), std::nullopt);
  EXPECT_EQ(buffer.popStringAtLoc(4), std::nullopt);
  EXPECT_EQ(buffer.popDataAtLoc_length(2, 0xFFFFFFFF), kit::Bytes{});
  EXPECT_EQ(buffer.popDataAtLoc(9), kit::Bytes{});

  buffer.replaceWithInt16_atLoc(-1, 2);
  buffer.replaceWithInt32_atLoc(-1, 0);
  EXPECT_EQ(hexOf(buffer), "010203");
}

}  // namespace
