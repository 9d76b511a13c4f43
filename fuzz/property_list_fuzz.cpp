// Property lists (XML or binary) as the preferences file, the device
// identifier, the documents lists and the keychain hold them: any bytes read
// as a list or fail with a reason; a list read back writes and reads again
// alike; and the same bytes as the preferences file are set aside or loaded.
#include "FuzzSupport.h"
#include "foundation/FileSystem.h"
#include "foundation/PropertyList.h"
#include "foundation/UserDefaults.h"

namespace {
kit::FileSystem::Path gPreferences;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::useFreshSandbox();
  // The preferences file is named after the bundle: found by saving once.
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value("x"), "k");
  if (!defaults.synchronize()) std::abort();
  const auto names = kit::FileSystem::shared().list(kit::Sandbox::preferences());
  if (!names || names->size() != 1) std::abort();
  gPreferences = kit::Sandbox::preferences() / names->front();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzsupport::check;
  const std::string_view bytes = fuzzsupport::textOf(data, size);
  std::string error;
  const kit::Value list = kit::PropertyList::fromData(bytes, &error);
  if (list.isNil()) {
    check(!error.empty());
  } else if (kit::PropertyList::isPropertyListValue(list)) {
    const auto xml = kit::PropertyList::toXML(list);
    check(xml.has_value());
    const kit::Value again = kit::PropertyList::fromData(*xml);
    check(kit::PropertyList::toXML(again) == xml);
  }

  kit::FileSystem& fs = kit::FileSystem::shared();
  check(fs.writeAtomically(gPreferences, bytes, kit::FileSystem::WriteOptions{0644, false}));
  kit::UserDefaults::resetStandardUserDefaultsForTesting();
  kit::UserDefaults::standardUserDefaults().hasObjectForKey("k");
  // Loaded as a dictionary, or set aside and started empty.
  check(fs.exists(gPreferences) == list.isDictionary());
  for (const std::string& name : fs.list(kit::Sandbox::preferences()).value_or(std::vector<std::string>{}))
    if (name.find(".corrupt-") != std::string::npos) fs.remove(kit::Sandbox::preferences() / name);
  return 0;
}
