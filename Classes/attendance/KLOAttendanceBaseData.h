#pragma once
// The base of the attendance records: texts kept by field name, filled by
// key-value assignment from reply dictionaries and given back in their
// dictionary form (properties_aps) for the save and submit bodies.
//
// A class names its own fields (ownFields) and, through its base, the
// inherited ones (allFields); keys that name no field are ignored. A field
// holds a text or nothing: a null or a value that is neither text nor
// number counts as missing, a number is kept in its text form.
// Records are shared (std::make_shared) and changed in place by the screens
// that show them. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

class KLOAttendanceBaseData : public kit::Object {
 public:
  using Text = std::optional<std::string>;

  // Each field declared by the receiver's own class that holds a value
  // (an empty text counts), under its name; inherited fields are left out.
  virtual kit::Value properties_aps() const;

  // Every key of the dictionary that names a field, inherited ones included.
  void setValuesForKeysWithDictionary(const kit::Value& dictionary);
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  Text text(std::string_view field) const;
  void setText(std::string_view field, Text value);

 protected:
  // The fields the class itself declares, in declaration order.
  virtual std::vector<std::string_view> ownFields() const { return {}; }
  // Own and inherited fields; a derived class adds its own to its base's.
  virtual std::vector<std::string_view> allFields() const { return ownFields(); }

 private:
  bool names(std::string_view field) const;
  std::map<std::string, std::string, std::less<>> values_;
};
