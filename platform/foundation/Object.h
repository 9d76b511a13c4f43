#pragma once
// The root of objects that are shared by reference and can be reached by
// class name: screens, views, requests. Gives the class name the phone's
// runtime would report and a key-value door for callers that only know a
// class by name.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace kit {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // The class's own name ("KTLOBaseRequest", "View" for kit::View), taken
  // from the dynamic type; placeholders answer the name they stand for.
  virtual std::string className() const;
  bool isMemberOfClass(std::string_view name) const { return className() == name; }

  // Setting by key, for code that holds an object made by class name.
  // Returns false when the class has no such key.
  virtual bool setValue_forKey(const Value& value, const std::string& key);
  virtual Value valueForKey(const std::string& key) const;
  // Whether the object implements an optional operation by selector name.
  virtual bool respondsToSelector(std::string_view selector) const { return false; }
};

// Demangled name of a C++ type, without the "kit::" prefix.
std::string demangledClassName(const std::type_info& type);

}  // namespace kit
