// The hardware address as the device profile gives it, and the identifiers
// made from it (digests checked against values computed outside this code
// base with a stock MD5).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/DeviceProfile.h"
#include "shell/UIDeviceZuAdditions.h"

namespace {

// The profile is shared and keeps what was last set, so each test sets or resets the address
// before it reads anything.
kit::DeviceProfile& profile() { return kit::DeviceProfile::current(); }

TEST(DeviceIdentifiers, TheAddressIsTheProfilesInUpperCaseAndTheDigestsFollowIt) {
  // Given in lower case on purpose: the digests are taken over the upper-case form, so a change of
  // letter case would change both identifiers.
  profile().setMacAddress("a1:b2:c3:d4:e5:f6");
  EXPECT_EQ(UIDeviceZuAdditions::macaddress(), std::optional<std::string>("A1:B2:C3:D4:E5:F6"));
  // md5("A1:B2:C3:D4:E5:F6")
  EXPECT_EQ(UIDeviceZuAdditions::uniqueGlobalDeviceIdentifier(),
            std::optional<std::string>("6e39ae2c99a5bfca69fd7de320fe1b1b"));
  // md5("A1:B2:C3:D4:E5:F6" "com.KT.KTLO"), the bundle identifier of the info list
  EXPECT_EQ(UIDeviceZuAdditions::uniqueDeviceIdentifier(),
            std::optional<std::string>("2fbba9ab5acf681d2865f0351ad164b4"));
}

TEST(DeviceIdentifiers, ByDefaultTheAddressIsTheHostInterfaces) {
  profile().reset();
  // A host may have no address at all; then both sides are nil, and the check on the printed text
  // expects a message instead of silence.
  const auto host = profile().macAddress();
  ::testing::internal::CaptureStdout();
  const auto address = UIDeviceZuAdditions::macaddress();
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(address, host);
  EXPECT_EQ(printed.empty(), host.has_value());
}

TEST(DeviceIdentifiers, WithoutAnUsableAddressEachCallIsNilAndSaysWhy) {
  struct Case {
    std::optional<std::string> address;
    const char* printed;
  };
  // The second address has five groups instead of six, and the third has the right shape but a
  // group that is not hexadecimal.
  const Case cases[] = {
      {std::nullopt, "Error: if_nametoindex error\n"},
      {"a1:b2:c3:d4:e5", "Error: sysctl, take 2"},
      {"zz:b2:c3:d4:e5:f6", "Error: sysctl, take 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.value_or("none"));
    profile().setMacAddress(c.address);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(UIDeviceZuAdditions::macaddress(), std::nullopt);
    EXPECT_EQ(UIDeviceZuAdditions::uniqueGlobalDeviceIdentifier(), std::nullopt);
    EXPECT_EQ(UIDeviceZuAdditions::uniqueDeviceIdentifier(), std::nullopt);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // Three calls, three messages: each identifier looks up the address anew and fails with the
    // same text. The second message has no newline, so its copies run together.
    EXPECT_EQ(printed, std::string(c.printed) + c.printed + c.printed);
  }
}

}  // namespace
