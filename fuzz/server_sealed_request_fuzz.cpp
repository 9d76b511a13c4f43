// The loopback server's readers of what clients send: the form reader
// (pairs, percent escapes, the UTF-8 check) and the sealed-request opener
// (form, Base64, DES, checksum, identity headers). The first input line is
// the header values (separated by tabs), the rest the form text. Readers
// never crash; what encodes decodes back.
#include "FuzzSupport.h"
#include "server/FormText.h"
#include "server/Seal.h"

namespace {
constexpr const char* kSessionKey = "k3y0fAlice";
constexpr const char* kHeaderKey = "KTLOmob2014";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzsupport::check;
  using loopback::FormText;
  const auto [headLine, form] = fuzzsupport::splitFirstLine(fuzzsupport::textOf(data, size));

  for (const auto& [key, value] : FormText::split(form)) {
    check(key.find('&') == std::string::npos && value.find('&') == std::string::npos);
    FormText::percentDecode(value);
  }
  const auto decoded = FormText::percentDecode(form);
  if (decoded) {
    FormText::isUtf8(*decoded);
    const std::string encoded = FormText::percentEncode(*decoded);
    check(FormText::isPercentEncoded(encoded));
    check(FormText::percentDecode(encoded) == decoded);
  }

  loopback::Seal::OpenedForm opened;
  std::string reason;
  const bool ok = loopback::Seal::openForm(
      form, [](const std::string& user) -> std::optional<std::string> {
        if (user == "alice") return std::string(kSessionKey);
        return std::nullopt;
      },
      opened, reason);
  if (!ok) check(!reason.empty());

  loopback::Headers headers;
  const char* names[] = {"deviceID", "APPVersion", "ERP", "OSInfo"};
  std::string_view rest = headLine;
  for (const char* name : names) {
    const std::size_t tab = rest.find('\t');
    headers.emplace_back(name, std::string(rest.substr(0, tab)));
    if (tab == std::string_view::npos) break;
    rest.remove_prefix(tab + 1);
  }
  loopback::IdentityHeaders identity;
  std::string why;
  if (!loopback::Seal::openIdentity(headers, kHeaderKey, identity, why)) check(!why.empty());
  loopback::Seal::Failure failure;
  loopback::Seal::decryptText(headLine, kSessionKey, failure);
  return 0;
}
