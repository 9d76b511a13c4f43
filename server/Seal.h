#pragma once
// Opens what the app seals: the form of a mobile-office request
//   "encrypt=" E "&checksum=" C "&userName=" U "&equipNo=" N
// where E is the percent-encoded Base64 of the DES-ECB cipher (under the
// user's session key) of the plain text S = pairs + "&token=" + token, and C
// the percent-encoded MD5 (lower-case hex) of S; and the four identity
// headers, each the Base64 of DES-ECB under the header key. Stateless.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"
#include "server/HttpRequest.h"
#include "server/RecordedRequest.h"

namespace loopback {

class Seal {
 public:
  struct OpenedForm {
    std::string userName;
    std::string equipNo;
    std::string plainText;  // S
    kit::Value params;      // the pairs of S in order, without the trailing token pair
    std::string token;      // the value of the last "token" pair
  };
  using KeyLookup = std::function<std::optional<std::string>(const std::string& userName)>;

  // False with a plain reason when the form is not sealed as the app seals
  // it; `out` then holds what could be read before the fault.
  // `valuesEncoded`: the form is a URL query, so "userName" and "equipNo"
  // are percent-decoded before the session is looked up.
  static bool openForm(std::string_view formText, const KeyLookup& sessionKeyFor, OpenedForm& out, std::string& reason,
                       bool valuesEncoded = false);

  // False with a reason on the first identity header that is missing or does
  // not open; `out` holds every header that did open.
  static bool openIdentity(const Headers& headers, const std::string& headerKey, IdentityHeaders& out,
                           std::string& reason);

  enum class Failure { NotBase64, WrongKey, NotUtf8 };
  // Base64 text -> DES-ECB-PKCS#7 decryption under the key text -> UTF-8
  // text; nullopt with what failed. A wrong key shows as bad padding, as a rule.
  static std::optional<std::string> decryptText(std::string_view base64, const std::string& keyText, Failure& failure);
};

}  // namespace loopback
