#include "server/Seal.h"

#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Digest.h"
#include "server/FormText.h"

namespace loopback {

namespace {

const std::string* firstField(const FormText::Pairs& pairs, std::string_view name) {
  for (const auto& [key, value] : pairs) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "is not Base64", "does not open under <key>", "does not open to UTF-8 text".
std::string phrase(Seal::Failure failure, const std::string& keyName) {
  switch (failure) {
    case Seal::Failure::NotBase64: return "is not Base64";
    case Seal::Failure::WrongKey: return "does not open under " + keyName;
    case Seal::Failure::NotUtf8: return "does not open to UTF-8 text";
  }
  return "does not open";
}

}  // namespace

std::optional<std::string> Seal::decryptText(std::string_view base64, const std::string& keyText, Failure& failure) {
  auto cipher = kit::Base64::decode(base64);
  if (!cipher) {
    failure = Failure::NotBase64;
    return std::nullopt;
  }
  auto plain = kit::Des::decryptEcb(*cipher, kit::Des::keyFromText(keyText));
  if (!plain) {
    failure = Failure::WrongKey;
    return std::nullopt;
  }
  std::string text = kit::textOf(*plain);
  if (!FormText::isUtf8(text)) {
    failure = Failure::NotUtf8;
    return std::nullopt;
  }
  return text;
}

bool Seal::openForm(std::string_view formText, const KeyLookup& sessionKeyFor, OpenedForm& out, std::string& reason,
                    bool valuesEncoded) {
  const FormText::Pairs form = FormText::split(formText);
  for (const char* name : {"encrypt", "checksum", "userName", "equipNo"}) {
    if (!firstField(form, name)) {
      reason = "missing form field " + quoted(name);
      return false;
    }
  }
  out.userName = *firstField(form, "userName");
  out.equipNo = *firstField(form, "equipNo");
  if (valuesEncoded) {
    for (auto [name, value] : {std::pair{"userName", &out.userName}, std::pair{"equipNo", &out.equipNo}}) {
      auto decoded = FormText::percentDecode(*value);
      if (!decoded) {
        reason = "form field " + quoted(name) + " has a malformed percent escape";
        return false;
      }
      *value = std::move(*decoded);
    }
  }

  std::string fields[2];
  const char* names[2] = {"encrypt", "checksum"};
  for (int i = 0; i < 2; ++i) {
    const std::string& raw = *firstField(form, names[i]);
    std::optional<std::string> decoded;
    if (FormText::isPercentEncoded(raw)) decoded = FormText::percentDecode(raw);
    if (!decoded) {
      reason = "form field " + quoted(names[i]) + " is not percent-encoded";
      return false;
    }
    fields[i] = std::move(*decoded);
  }

  auto key = sessionKeyFor ? sessionKeyFor(out.userName) : std::nullopt;
  if (!key) {
    reason = "no session for user " + quoted(out.userName);
    return false;
  }
  Failure failure{};
  auto plain = decryptText(fields[0], *key, failure);
  if (!plain) {
    reason = "form field \"encrypt\" " + phrase(failure, "the session key of " + quoted(out.userName));
    return false;
  }
  out.plainText = *plain;
  if (fields[1] != kit::Digest::md5Hex(out.plainText)) {
    reason = "checksum does not match the sealed text";
    return false;
  }

  FormText::Pairs pairs = FormText::split(out.plainText);
  int tokenAt = -1;
  for (int i = static_cast<int>(pairs.size()) - 1; i >= 0; --i) {
    if (pairs[static_cast<std::size_t>(i)].first == "token") {
      tokenAt = i;
      break;
    }
  }
  kit::Dictionary params;
  for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
    if (i != tokenAt) params.set(pairs[static_cast<std::size_t>(i)].first, pairs[static_cast<std::size_t>(i)].second);
  }
  out.params = kit::Value(std::move(params));
  if (tokenAt < 0) {
    reason = "the sealed text carries no token";
    return false;
  }
  out.token = pairs[static_cast<std::size_t>(tokenAt)].second;
  return true;
}

bool Seal::openIdentity(const Headers& headers, const std::string& headerKey, IdentityHeaders& out,
                        std::string& reason) {
  struct Field {
    const char* name;
    std::optional<std::string> IdentityHeaders::*slot;
  };
  static const Field kFields[] = {{"deviceID", &IdentityHeaders::deviceID},
                                  {"APPVersion", &IdentityHeaders::APPVersion},
                                  {"ERP", &IdentityHeaders::ERP},
                                  {"OSInfo", &IdentityHeaders::OSInfo}};
  reason.clear();
  for (const Field& field : kFields) {
    if (!hasHeader(headers, field.name)) {
      if (reason.empty()) reason = "missing identity header " + quoted(field.name);
      continue;
    }
    Failure failure{};
    auto text = decryptText(headerValue(headers, field.name), headerKey, failure);
    if (!text) {
      if (reason.empty()) reason = "identity header " + quoted(field.name) + " " + phrase(failure, "the header key");
      continue;
    }
    out.*field.slot = std::move(*text);
  }
  return reason.empty();
}

}  // namespace loopback
