/*
 * Answers questions about the application and the device from two sources: the main bundle's info
 * dictionary for the version strings and kit::DeviceProfile for the rest. The hardware identifier
 * is the key to both the marketing name and the Touch ID answer. Nothing is kept but the name
 * table.
 */
#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"

#include <map>

#include "foundation/Bundle.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"

namespace {

std::optional<std::string> infoText(const char* key) {
  return kit::Bundle::mainBundle().objectForInfoDictionaryKey(key).stringOrNil();
}

// Built once, on the first call, and shared afterwards; C++ makes that first initialization safe
// when several threads arrive together. Keys are whole identifiers, and several may share a name,
// as "iPhone5,3" and "iPhone5,4" do.
const std::map<std::string, std::string>& modelNames() {
  static const std::map<std::string, std::string> names = {
      {"iPhone1,1", "iPhone 1G"},
      {"iPhone1,2", "iPhone 3G"},
      {"iPhone2,1", "iPhone 3GS"},
      {"iPhone3,1", "iPhone 4(GSM)"},
      {"iPhone3,2", "iPhone 4(8G)"},
      {"iPhone3,3", "iPhone 4 (CDMA)"},
      {"iPhone4,1", "iPhone 4s"},
      {"iPhone5,1", "iPhone 5 (GSM/WCDMA)"},
      {"iPhone5,2", "iPhone 5 (CDMA)"},
      {"iPhone5,3", "iPhone 5c"},
      {"iPhone5,4", "iPhone 5c"},
      {"iPhone6,1", "iPhone 5s"},
      {"iPhone6,2", "iPhone 5s"},
      {"iPhone7,1", "iPhone 6P"},
      {"iPhone7,2", "iPhone 6"},
      {"iPod1,1", "iPod Touch 1G"},
      {"iPod2,1", "iPod Touch 2G"},
      {"iPod3,1", "iPod Touch 3G"},
      {"iPod4,1", "iPod Touch 4G"},
      {"iPod5,1", "iPod Touch 5G"},
      {"iPad1,1", "iPad"},
      {"iPad2,1", "iPad 2 (WiFi)"},
      {"iPad2,2", "iPad 2 (GSM)"},
      {"iPad2,3", "iPad 2 (CDMA)"},
      {"iPad2,4", "iPad 2 New"},
      {"iPad2,5", "iPad Mini (WiFi)"},
      {"iPad3,1", "iPad 3 (WiFi)"},
      {"iPad3,2", "iPad 3 (CDMA)"},
      {"iPad3,3", "iPad 3 (GSM)"},
      {"iPad3,4", "iPad 4 (WiFi)"},
      {"i386", "Simulator"},
      {"x86_64", "Simulator"},
  };
  return names;
}

}  // namespace

std::optional<std::string> KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions() {
  return infoText("CFBundleShortVersionString");
}

std::optional<std::string> KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersionsOfBuild() {
  return infoText("CFBundleVersion");
}

std::string KTLOSimpleAnalyzeAndStatisticTool::getDeviceVersion() { return kit::DeviceProfile::current().machine(); }

// An identifier missing from the table, such as "iPhone8,1", is returned unchanged, so the result
// is not always a readable name.
std::string KTLOSimpleAnalyzeAndStatisticTool::getPlatformString() {
  const std::string machine = getDeviceVersion();
  auto found = modelNames().find(machine);
  return found == modelNames().end() ? machine : found->second;
}

bool KTLOSimpleAnalyzeAndStatisticTool::checkPhoneTypeIsHaveTouchID() {
  const std::string machine = getDeviceVersion();
  const bool model =
      machine == "iPhone6,1" || machine == "iPhone6,2" || machine == "iPhone7,1" || machine == "iPhone7,2";
  // The version is compared as a number because as text "10.2" would sort before "8".
  return model && kit::doubleValue(kit::DeviceProfile::current().systemVersion()) >= 8;
}

// Only a height of exactly 480 gives 0; 568, for example, gives 1.
int KTLOSimpleAnalyzeAndStatisticTool::getPhoneType() {
  return kit::DeviceProfile::current().screenHeight() == 480 ? 0 : 1;
}
