// JSON of replies and pushes to kit::Value: any bytes parse or fail with a
// reason, never crash (deep nesting included), and what parses writes back
// as JSON that parses to the same value.
#include "FuzzSupport.h"
#include "foundation/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzsupport::check;
  std::string error;
  const kit::Value value = kit::Value::fromJSON(fuzzsupport::textOf(data, size), &error);
  if (value.isNil()) {
    check(!error.empty());
    return 0;
  }
  const kit::Value again = kit::Value::fromJSON(value.toJSON());
  // Numbers may change kind (1.0 reads back as 1), so compare through the text.
  check(!again.isNil());
  check(again.toJSON() == value.toJSON());
  check(!value.toJSON(true).empty());
  return 0;
}
