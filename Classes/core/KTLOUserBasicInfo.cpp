#include "core/KTLOUserBasicInfo.h"

#include <atomic>
#include <mutex>
#include <string_view>

#include "foundation/TestResets.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

namespace {

// A dictionary entry as a text field: texts as they are, numbers in their
// text form; anything else (null, containers) holds no text.
KTLOUserBasicInfo::Text textOf(const kit::Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNumber()) return kit::describe(value);
  return std::nullopt;
}

void setIfPresent(const kit::Value& dict, std::string_view key, KTLOUserBasicInfo::Text& field) {
  if (dict.contains(key)) field = textOf(dict[key]);
}

}  // namespace

KTLOUserBasicInfo& KTLOUserBasicInfo::shareUserInfo() {
  static std::once_flag once;
  static KTLOUserBasicInfo* shared = nullptr;  // lives for the process
  // Set between two tests of one process: the next use loads afresh, from
  // the defaults that test has stored by then.
  static std::atomic<bool> forgotten{false};
  std::call_once(once, [] {
    shared = new KTLOUserBasicInfo();
    shared->loadFromUserDefaults();
    kit::addResetForTesting([] { forgotten = true; });
  });
  if (forgotten.exchange(false)) {
    *shared = KTLOUserBasicInfo();
    shared->loadFromUserDefaults();
  }
  return *shared;
}

void KTLOUserBasicInfo::loadFromUserDefaults() {
  kit::UserDefaults& defaults = kit::UserDefaults::standardUserDefaults();
  userType_ = defaults.stringForKey("isAttendance");
  realName_ = defaults.stringForKey("realName");
  userImageUrl_ = defaults.stringForKey("userIcon");
  sex_ = defaults.stringForKey("sex");
  userName_ = defaults.stringForKey("userName");
  // "userName" is read again for each key; with none stored the key holds
  // "(null)" and normally finds nothing.
  auto perUser = [&defaults](std::string_view pattern) {
    return defaults.stringForKey(kit::format(pattern, {defaults.objectForKey("userName")}));
  };
  workPlaceID_ = perUser("%@workPlaceID");
  workPlaceName_ = perUser("%@workPlaceName");
  userSystemID_ = perUser("%@systemID");
  zbIDForLocation_ = perUser("%@zbIDForLocation");
  zbNameForLocation_ = perUser("%@zbNameForLocation");
}

void KTLOUserBasicInfo::setUSerBasicInfoWithDict(const kit::Value& dict) {
  KTLOUserBasicInfo& shared = shareUserInfo();
  setIfPresent(dict, "userName", shared.userName_);
  setIfPresent(dict, "userType", shared.userType_);
  setIfPresent(dict, "userImageUrl", shared.userImageUrl_);
  setIfPresent(dict, "accessKey", shared.accessKey_);
  setIfPresent(dict, "realName", shared.realName_);
  setIfPresent(dict, "sex", shared.sex_);
  shared.fromLoginPage_ = "1";
}

void KTLOUserBasicInfo::clearUserInfo() {
  KTLOUserBasicInfo& shared = shareUserInfo();
  for (Text* field : {&shared.userName_, &shared.userType_, &shared.userImageUrl_, &shared.accessKey_,
                      &shared.realName_, &shared.sex_, &shared.fromLoginPage_, &shared.workPlaceID_,
                      &shared.workPlaceName_, &shared.userSystemID_, &shared.locationWorkPlaceID_,
                      &shared.zbIDForLocation_, &shared.zbNameForLocation_})
    field->reset();
}
