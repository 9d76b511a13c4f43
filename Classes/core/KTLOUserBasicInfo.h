#pragma once
// The signed-in employee, one record for the process (shareUserInfo). It
// fills itself once, at first use, from the standard user defaults that the
// login screens write; later changes of the defaults reach it only through
// the setters below. The record itself never writes to the user defaults.
//
// The work-place fields come from per-user keys ("%@workPlaceID" and the
// like, with the stored "userName" in place of %@), so each employee who
// signs in on the device keeps their own work place.
//
// Other instances may be made, but the three mutating operations
// (setUserInfoWithLoginData, setUSerBasicInfoWithDict, clearUserInfo) always
// act on the shared record. Creation is thread-safe; the fields are read and
// written on the main thread.
#include <optional>
#include <string>

#include "foundation/Value.h"

class KTLOUserBasicInfo {
 public:
  using Text = std::optional<std::string>;

  // An empty record; only shareUserInfo() loads from the user defaults.
  KTLOUserBasicInfo() = default;

  // The one shared record, loaded on first use; lives for the process.
  static KTLOUserBasicInfo& shareUserInfo();

  // Copies isAttendance, realName, userIcon and sex of a login reply record
  // to userType, realName, userImageUrl and sex (absent values become nil).
  template <class LoginData>
  void setUserInfoWithLoginData(const LoginData& data) {
    KTLOUserBasicInfo& shared = shareUserInfo();
    shared.userType_ = data.isAttendance();
    shared.realName_ = data.realName();
    shared.userImageUrl_ = data.userIcon();
    shared.sex_ = data.sex();
  }
  // Sets userName, userType, userImageUrl, accessKey, realName and sex from
  // the keys of those names, each only when the key is present, then
  // fromLoginPage to "1".
  void setUSerBasicInfoWithDict(const kit::Value& dict);
  // Empties every field except wpIDsPossible and locationCity.
  void clearUserInfo();

  // ---- fields (plain accessors; setting stores the value, nothing more)
  const Text& userName() const { return userName_; }
  void setUserName(Text value) { userName_ = std::move(value); }
  const Text& userType() const { return userType_; }
  void setUserType(Text value) { userType_ = std::move(value); }
  const Text& userImageUrl() const { return userImageUrl_; }
  void setUserImageUrl(Text value) { userImageUrl_ = std::move(value); }
  const Text& accessKey() const { return accessKey_; }
  void setAccessKey(Text value) { accessKey_ = std::move(value); }
  const Text& realName() const { return realName_; }
  void setRealName(Text value) { realName_ = std::move(value); }
  const Text& sex() const { return sex_; }
  void setSex(Text value) { sex_ = std::move(value); }
  const Text& fromLoginPage() const { return fromLoginPage_; }
  void setFromLoginPage(Text value) { fromLoginPage_ = std::move(value); }
  const Text& workPlaceID() const { return workPlaceID_; }
  void setWorkPlaceID(Text value) { workPlaceID_ = std::move(value); }
  const Text& workPlaceName() const { return workPlaceName_; }
  void setWorkPlaceName(Text value) { workPlaceName_ = std::move(value); }
  const Text& userSystemID() const { return userSystemID_; }
  void setUserSystemID(Text value) { userSystemID_ = std::move(value); }
  const Text& locationWorkPlaceID() const { return locationWorkPlaceID_; }
  void setLocationWorkPlaceID(Text value) { locationWorkPlaceID_ = std::move(value); }
  // A list of work-place codes, or nil.
  const kit::Value& wpIDsPossible() const { return wpIDsPossible_; }
  void setWpIDsPossible(kit::Value value) { wpIDsPossible_ = std::move(value); }
  const Text& zbIDForLocation() const { return zbIDForLocation_; }
  void setZbIDForLocation(Text value) { zbIDForLocation_ = std::move(value); }
  const Text& zbNameForLocation() const { return zbNameForLocation_; }
  void setZbNameForLocation(Text value) { zbNameForLocation_ = std::move(value); }
  const Text& locationCity() const { return locationCity_; }
  void setLocationCity(Text value) { locationCity_ = std::move(value); }

 private:
  void loadFromUserDefaults();

  Text userName_;
  Text userType_;
  Text userImageUrl_;
  Text accessKey_;
  Text realName_;
  Text sex_;
  Text fromLoginPage_;
  Text workPlaceID_;
  Text workPlaceName_;
  Text userSystemID_;
  Text locationWorkPlaceID_;
  kit::Value wpIDsPossible_;
  Text zbIDForLocation_;
  Text zbNameForLocation_;
  Text locationCity_;
};
