/*
 * Derives class names from C++ run-time type information and supplies the default key-value
 * answers: setting is refused, reading yields an empty Value.
 */
#include "foundation/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace kit {

std::string demangledClassName(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : type.name();
  // The demangler allocates with malloc, so its text is copied first and freed here; null is fine.
  std::free(raw);
  if (name.rfind("kit::", 0) == 0) name.erase(0, 5);
  return name;
}

std::string Object::className() const { return demangledClassName(typeid(*this)); }

bool Object::setValue_forKey(const Value&, const std::string&) { return false; }

Value Object::valueForKey(const std::string&) const { return Value(); }

}  // namespace kit
