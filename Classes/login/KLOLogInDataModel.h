#pragma once
// A login reply record (isAttendance, realName, sex, userIcon) that the
// sign-in screens do not use: they read the request layer's records.
// Plain value; any thread.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"

class KLOLogInDataModel {
 public:
  // The texts of the keys of the same names; a key that is missing or not
  // a text leaves its field nil.
  static std::shared_ptr<KLOLogInDataModel> paraDataFromDictionary(const kit::Value& dictionary);

  std::optional<std::string> isAttendance;
  std::optional<std::string> realName;
  std::optional<std::string> sex;
  std::optional<std::string> userIcon;
};
