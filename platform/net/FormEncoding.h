#pragma once
// The standard form encoding of parameters ("a=1&b=x%20y"), as the request
// serializer applies it to a dictionary. Pairs follow the dictionary's own
// order; a nested dictionary becomes "key[inner]=", an array "key[]=".
// Keys and values are percent-encoded (all but letters, digits and "-._~");
// a value is sent as its "%@" text, nil and null as "".
#include <string>

#include "foundation/Value.h"

namespace kit {

class FormEncoding {
 public:
  static std::string encode(const Dictionary& parameters);
};

}  // namespace kit
