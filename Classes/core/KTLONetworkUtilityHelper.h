#pragma once
// Small helpers of the request classes: the reply-envelope check screens
// apply to a reply, the joined parameter text that gets sealed, and the
// address of a mobile-office message. Stateless; callable from any thread.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Value.h"

class KTLONetworkUtilityHelper {
 public:
  static constexpr std::int32_t kValid = 0;
  static constexpr std::int32_t kNotADictionary = 1;
  static constexpr std::int32_t kErrorCode = 2;

  // 1 when the object is not a dictionary (nil included); 2 when its
  // "errorCode" reads as a non-zero integer (0, "0" and a missing code are
  // success) or is not a number or text at all; otherwise 0.
  static std::int32_t isValidData(const kit::Value& object);

  // Whether a reply's "errorCode" says failure, by the rule above. Missing
  // reads as success.
  static bool errorCodeSaysFailure(const kit::Value& errorCode);

  // "key=value" pairs joined by "&", in the dictionary's own order, values
  // in their "%@" text; nothing is percent-encoded, the peer parses the
  // text as it is. Empty for an empty or missing dictionary.
  static std::string getStringFromRequestParaDict(const kit::Value& dictionary);

  // "%@/kloMobile/%@?" of the base address and the message name.
  static std::string getNetInterfaceStringUsingBaseUrl_andMessageName(const std::optional<std::string>& baseUrl,
                                                                      const std::optional<std::string>& messageName);

  // The text a parameter value stands for where a text is expected: a text
  // as it is, a number in its "%@" form; nil for anything else.
  static std::optional<std::string> textOf(const kit::Value& value);
};
