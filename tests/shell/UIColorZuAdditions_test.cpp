/*
 * Turns hex text and number components into colours and checks the results, with black as the
 * answer to text that cannot be used. One reader drops hashes and then cuts pairs by position,
 * ignoring what follows; the other strips blanks and a prefix and then insists on six digits. Both
 * results rest on pairs of digits, whose scanning is tested separately.
 */
#include "shell/KTLOColorAndDateTool.h"
#include "shell/UIColorZuAdditions.h"

namespace {

const kit::Color kBlue = kit::Color::rgb255(0x15, 0x9B, 0xE6);

TEST(UIColorZuAdditions, ColorWithHexStringReadsSixDigitsAfterTheHashes) {
  struct Case {
    const char* text;
    double alpha;
    kit::Color colour;
  };
  // In the last row the first six characters are "15#9BE", cut into "15", "#9" and "BE", which
  // gives 0x15, 0 and 0xBE.
  const Case cases[] = {
      {"#159BE6", 1, kBlue},
      {"159be6", 0.5, kBlue.withAlpha(0.5)},
      {"#159BE6FF", 1, kBlue},        // only characters 0-5 are read
      {"#15#9BE6", 1, kBlue},         // every "#" goes when the text starts with one
      {"#159BE", 1, kit::Color::black()},  // "#" and five digits
      {"15#9BE6", 1, kit::Color::rgb255(0x15, 0, 0xBE)},  // no leading "#": "#9" scans as nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(UIColorZuAdditions::colorWithHexString_alpha(c.text, c.alpha), c.colour) << c.text;
  EXPECT_EQ(UIColorZuAdditions::colorWithHexString("#159BE6"), kBlue);
}

TEST(UIColorZuAdditions, MyColorWithStringTakesAPrefixAndBlanks) {
  // Blanks go first, then "0x", then "#", so "0X#159BE6" loses both prefixes.
  const std::pair<const char*, kit::Color> cases[] = {
      {"#159BE6", kBlue},
      {"0x159be6", kBlue},
      {" \t159BE6\n", kBlue},
      {"0X#159BE6", kBlue},
      {"#159BE6FF", kit::Color::black()},  // eight digits
      {"#FFF", kit::Color::black()},
      {"", kit::Color::black()},
  };
  for (const auto& [text, colour] : cases) EXPECT_EQ(UIColorZuAdditions::myColorWithString(text), colour) << text;
}

TEST(UIColorZuAdditions, HexPairsScanTheirLeadingDigits) {
  EXPECT_EQ(UIColorZuAdditions::hexPairValue("fF"), 255);
  // Scanning stops at the first character that is not a hex digit and keeps what it has.
  EXPECT_EQ(UIColorZuAdditions::hexPairValue("1G"), 1);
  EXPECT_EQ(UIColorZuAdditions::hexPairValue("G1"), 0);
}

TEST(KTLOColorAndDateTool, ComponentsOver255AndTheAlphaAsGiven) {
  EXPECT_EQ(KTLOColorAndDateTool::clolorWithR_G_B_alpha(0x15, 0x9B, 0xE6, 1), kBlue);
  EXPECT_EQ(KTLOColorAndDateTool::clolorWithR_G_B_alpha(255, 0, 0, 0), kit::Color::rgba(1, 0, 0, 0));
  EXPECT_EQ(KTLOColorAndDateTool::colorWithHex("#159BE6"), std::nullopt);
}

}  // namespace
