// Device facts: the system readings, the network kind, the model names and
// the keys held for the process.
#include "analytics/KLADeviceInfo.h"

#include "AnalyticsTestSupport.h"
#include "analytics/KLAReachability.h"
#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "foundation/DeviceProfile.h"

namespace {

TEST(KLAUtilFacts, SystemScreenAndIdentifier) {
  auto& profile = kit::DeviceProfile::current();
  profile.setSystemVersion("8.4");
  profile.setScreenSize(375, 667);
  EXPECT_EQ(KLAUtil::getOSVersion(), "iOS|8.4");
  EXPECT_EQ(KLAUtil::getScreenResolution(), "667x375");
  profile.setScreenSize(0, 0);
  EXPECT_EQ(KLAUtil::getScreenResolution(), "0x0");

  const std::string udid = KLAUtil::getUDID();
  EXPECT_EQ(udid.size(), 40u);
  EXPECT_EQ(udid.find_first_not_of("0123456789abcdef"), std::string::npos) << udid;
  EXPECT_EQ(KLAUtil::getUDID(), udid);
  EXPECT_EQ(KLAUtil::getSdkVersion(), "1.2.3");
}

TEST(KLAUtilFacts, CarrierNumbers) {
  const std::pair<std::optional<std::string>, int> cases[] = {
      {"中国电信", 0}, {"中国移动", 1}, {"中国联通", 2}, {"中国铁通", -1}, {std::nullopt, -1}};
  for (const auto& [name, number] : cases) {
    kit::DeviceProfile::current().setCarrierName(name);
    EXPECT_EQ(KLAUtil::getCarrier(), number) << name.value_or("no carrier");
  }
}

TEST(KLAUtilFacts, NetworkKinds) {
  analyticstest::useKeySettings();
  const std::pair<kit::NetworkStatus, const char*> cases[] = {
      {kit::NetworkStatus::NotReachable, "-1"},     {kit::NetworkStatus::ReachableViaWiFi, "WIFI"},
      {kit::NetworkStatus::ReachableViaWWAN, "-1"}, {kit::NetworkStatus::ReachableVia2G, "2G"},
      {kit::NetworkStatus::ReachableVia3G, "3G"},   {kit::NetworkStatus::ReachableVia4G, "4G"}};
  for (const auto& [status, kind] : cases) {
    kit::Reachability::setNetworkStatus(status);
    EXPECT_EQ(KLAUtil::getNetworkInfo(), kind) << static_cast<int>(status);
    EXPECT_EQ(KLAReachability::reachabilityForInternetConnection().isReachable(),
              status != kit::NetworkStatus::NotReachable);
  }
}

TEST(KLADeviceInfo, TheFirstAppKeyStaysTheAccessKeyIsReplaced) {
  auto& device = KLADeviceInfo::getDevice();
  EXPECT_EQ(&device, &KLADeviceInfo::getDevice());
  EXPECT_FALSE(device.APP_KEY());
  device.setAPP_KEY("11111");
  device.setAPP_KEY("22222");
  device.setAccessKey("first");
  device.setAccessKey("second");
  EXPECT_EQ(device.APP_KEY(), "11111");
  EXPECT_EQ(device.AccessKey(), "second");
  EXPECT_EQ(device.APP_VERSION(), "3.2.0");
  EXPECT_EQ(device.SDK_VERSION(), "1.2.3");
}

TEST(KTLOSimpleAnalyzeAndStatisticTool, ModelNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"iPhone2,1", "iPhone 3GS"},  {"iPhone3,3", "iPhone 4 (CDMA)"}, {"iPhone5,4", "iPhone 5c"},
      {"iPhone6,1", "iPhone 5s"},   {"iPhone7,1", "iPhone 6P"},       {"iPhone7,2", "iPhone 6"},
      {"iPod3,1", "iPod Touch 3G"}, {"iPad2,5", "iPad Mini (WiFi)"},  {"iPad3,4", "iPad 4 (WiFi)"},
      {"i386", "Simulator"},        {"x86_64", "Simulator"},          {"iPhone8,1", "iPhone8,1"},
      {"iPhone2,1 ", "iPhone2,1 "}};
  for (const auto& [machine, name] : cases) {
    kit::DeviceProfile::current().setMachine(machine);
    EXPECT_EQ(KTLOSimpleAnalyzeAndStatisticTool::getPlatformString(), name) << machine;
  }
}

TEST(KTLOSimpleAnalyzeAndStatisticTool, TouchIDModels) {
  struct Case {
    const char* machine;
    const char* system;
    bool touchID;
  } cases[] = {{"iPhone6,1", "8.0", true},
               {"iPhone7,2", "9.3", true},
               {"iPhone7,2", "7.1.2", false},
               {"iPhone5,1", "9.3", false},
               {"iPhone7,1", "10", true}};
  for (const auto& c : cases) {
    kit::DeviceProfile::current().setMachine(c.machine);
    kit::DeviceProfile::current().setSystemVersion(c.system);
    EXPECT_EQ(KTLOSimpleAnalyzeAndStatisticTool::checkPhoneTypeIsHaveTouchID(), c.touchID)
        << c.machine << " " << c.system;
  }
}

TEST(KTLOSimpleAnalyzeAndStatisticTool, VersionsAndPhoneType) {
  EXPECT_EQ(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions(), "3.2.0");
  EXPECT_EQ(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersionsOfBuild(), "320");
  kit::DeviceProfile::current().setScreenSize(320, 480);
  EXPECT_EQ(KTLOSimpleAnalyzeAndStatisticTool::getPhoneType(), 0);
  kit::DeviceProfile::current().setScreenSize(320, 568);
  EXPECT_EQ(KTLOSimpleAnalyzeAndStatisticTool::getPhoneType(), 1);
}

}  // namespace
