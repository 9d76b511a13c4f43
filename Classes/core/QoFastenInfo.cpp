/*
 * Answers device and client facts, read from the device profile or the main bundle on each call,
 * apart from the fixed empty identifier. The numeric version is derived from the system version
 * text, with its conversion to int guarded.
 */
#include "core/QoFastenInfo.h"

#include <cmath>
#include <limits>

#include "foundation/Bundle.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"

std::string QoFastenInfo::getDeviceId() { return ""; }

std::string QoFastenInfo::getSystemName() { return kit::DeviceProfile::current().systemName(); }

std::string QoFastenInfo::getSystemVersion() { return kit::DeviceProfile::current().systemVersion(); }

std::string QoFastenInfo::getModel() { return kit::DeviceProfile::current().model(); }

std::string QoFastenInfo::getLocalizedModel() { return kit::DeviceProfile::current().model(); }

std::string QoFastenInfo::getMobileName() { return kit::DeviceProfile::current().model(); }

std::string QoFastenInfo::getClientVersion() {
  const kit::Value& version = kit::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
  if (version.isString()) return version.asString();
  // A version stored as a number is turned into text; any other kind falls through to "".
  if (version.isNumber()) return kit::describe(version);
  return "";
}

int QoFastenInfo::getOSVersionNumber() {
  // In float, as the phone multiplies: 8.4f * 10 rounds to 84, not 83.99...
  const float version = kit::floatValue(getSystemVersion());
  const float tenfold = version * 10.0f;
  // NaN would pass both range tests below, and converting it or an out-of-range float to int is
  // undefined.
  if (std::isnan(tenfold)) return 0;
  if (tenfold >= 2147483647.0f) return std::numeric_limits<int>::max();  // a version text out of all range
  if (tenfold <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(tenfold);
}
