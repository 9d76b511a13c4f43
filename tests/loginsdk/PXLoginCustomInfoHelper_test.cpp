#include "loginsdk/PXLoginCustomInfoHelper.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/Date.h"
#include "net/Reachability.h"
#include "testing/AppHarness.h"

namespace {

TEST(PXLoginCustomInfoHelper, PacksVersionPartsLastPartHighest) {
  struct Case {
    std::optional<std::string> text;
    std::uint32_t packed;
  };
  const Case cases[] = {
      {"9.2", 0x02090000},     {"8.1.2", 0x02010800}, {"10", 0x0A000000},
      {"1.2.3.4", 0x04030201}, {"1.2.3.4.5", 0},      {"", 0},
      {std::nullopt, 0},       {"9.x", 0x00090000},   {"12.0.1b", 0x01000C00},
      {"300.1", 0x012C0000},  // parts aren't limited to 8 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(PXLoginCustomInfoHelper::getIntFromString_separator(c.text, ".")), c.packed)
        << c.text.value_or("(nil)");
  }
  EXPECT_EQ(static_cast<std::uint32_t>(PXLoginCustomInfoHelper::getIntFromString_separator("7_1", "_")), 0x01070000u);
}

TEST(PXLoginCustomInfoHelper, NetworkTypeIsWifiAnyCellularLinkOrNone) {
  using kit::NetworkStatus;
  const std::pair<NetworkStatus, const char*> cases[] = {
      {NetworkStatus::ReachableViaWiFi, "WIFI"}, {NetworkStatus::ReachableViaWWAN, "3G"},
      {NetworkStatus::ReachableVia2G, "3G"},     {NetworkStatus::ReachableVia3G, "3G"},
      {NetworkStatus::ReachableVia4G, "3G"},     {NetworkStatus::NotReachable, "Newwork Not Connected"},
  };
  for (const auto& [status, text] : cases) {
    kit::Reachability::setNetworkStatus(status);
    EXPECT_EQ(PXLoginCustomInfoHelper::getNetworkType(), text) << static_cast<int>(status);
  }
}

TEST(PXLoginCustomInfoHelper, DateTextIsInTheDeviceTimeZone) {
  // The device's zone is Asia/Shanghai, eight hours ahead of UTC.
  const kit::Date start = kit::Date::fromSeconds(kit::testing::AppHarness::kStartTime);
  EXPECT_EQ(PXLoginCustomInfoHelper::stringFromDate(start), "2026-01-05 17:00:00");
  EXPECT_EQ(PXLoginCustomInfoHelper::dateFromString("2026-01-05 17:00:00"), start);
  EXPECT_EQ(PXLoginCustomInfoHelper::stringFromDate(std::nullopt), std::nullopt);
  EXPECT_EQ(PXLoginCustomInfoHelper::dateFromString(std::nullopt), std::nullopt);
  EXPECT_EQ(PXLoginCustomInfoHelper::dateFromString(""), std::nullopt);
  EXPECT_EQ(PXLoginCustomInfoHelper::dateFromString("2026-01-05"), std::nullopt);
}

TEST(PXLoginCustomInfoHelper, Ip4TextsAndNetworkOrderNumbers) {
  EXPECT_EQ(PXLoginCustomInfoHelper::getIntFromIP4("192.168.1.2"), htonl(0xC0A80102));
  EXPECT_EQ(PXLoginCustomInfoHelper::getIP4FromInt(htonl(0x7F000001)), "127.0.0.1");
  EXPECT_EQ(PXLoginCustomInfoHelper::getIP4FromInt(PXLoginCustomInfoHelper::getIntFromIP4("10.0.0.254")), "10.0.0.254");
  for (const auto& text :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("256.1.1.1"),
        std::optional<std::string>("host"), std::optional<std::string>(std::string("1.2.3.4\0x", 9))}) {
    EXPECT_EQ(PXLoginCustomInfoHelper::getIntFromIP4(text), 0u) << text.value_or("(nil)");
  }
}

TEST(PXLoginCustomInfoHelper, FastClickIsMeasuredFromTheLastAcceptedCall) {
  auto& clock = kit::testing::AppHarness::shared().clock();
  EXPECT_FALSE(PXLoginCustomInfoHelper::fastClicked());
  clock.advance(0.2);
  EXPECT_TRUE(PXLoginCustomInfoHelper::fastClicked());
  clock.advance(0.4);  // 600 ms after the accepted call, 400 ms after the refused one
  EXPECT_FALSE(PXLoginCustomInfoHelper::fastClicked());
  clock.advance(0.05);
  EXPECT_FALSE(PXLoginCustomInfoHelper::fastClicked(40));
  clock.advance(0.3);
  EXPECT_TRUE(PXLoginCustomInfoHelper::fastClicked(-1)) << "a negative interval counts as 500 ms";
}

}  // namespace
