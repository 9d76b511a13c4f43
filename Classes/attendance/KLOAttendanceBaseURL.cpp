/*
 * Works out which server address to use from user defaults, falling back to the build settings,
 * and hands it to a callback because the choice may have to wait for a network probe.
 */
#include "attendance/KLOAttendanceBaseURL.h"

#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

namespace {

std::string stored(const char* key, const char* setting) {
  // An empty stored text counts as missing.
  auto value = kit::UserDefaults::standardUserDefaults().stringForKey(key);
  return value && !value->empty() ? *value : kit::BuildSettings::get(setting);
}

}  // namespace

std::string KLOAttendanceBaseURL::outer() { return stored("serverWai", "ServerOuterBase"); }

std::string KLOAttendanceBaseURL::inner() { return stored("serverNei", "ServerInnerBase"); }

void KLOAttendanceBaseURL::choose(std::function<void(const std::string& baseUrl)> use) {
  const kit::Value flag = kit::UserDefaults::standardUserDefaults().objectForKey("isInnner");
  const int value = kit::intOf(flag);
  if (flag.isNil() || value == 0) {
    use(outer());
    return;
  }
  if (value == 1) {
    use(inner());
    return;
  }
  // A flag of 2, for example, ends here; the address is read when the probe answers, not when it
  // is asked.
  PublicMethods::networkInner_notInner([use] { use(inner()); }, [use] { use(outer()); });
}
