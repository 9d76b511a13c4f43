#include "loginsdk/PXLoginCryptHelper.h"

#include "crypto/Aes.h"
#include "crypto/Digest.h"
#include "foundation/BuildSettings.h"
#include "foundation/Strings.h"
#include "loginsdk/PXLoginBase64.h"

namespace {

using Algorithm = kit::Digest::Algorithm;

std::string defaultIV() { return PXLoginCryptHelper::md5(kit::BuildSettings::get(PXLoginCryptHelper::kIVTextSetting)); }

}  // namespace

std::string PXLoginCryptHelper::md5(std::string_view text) { return kit::Digest::hexOf(Algorithm::Md5, text); }
std::string PXLoginCryptHelper::sha1(std::string_view text) { return kit::Digest::hexOf(Algorithm::Sha1, text); }
std::string PXLoginCryptHelper::sha224(std::string_view text) { return kit::Digest::hexOf(Algorithm::Sha224, text); }
std::string PXLoginCryptHelper::sha256(std::string_view text) { return kit::Digest::hexOf(Algorithm::Sha256, text); }
std::string PXLoginCryptHelper::sha384(std::string_view text) { return kit::Digest::hexOf(Algorithm::Sha384, text); }
std::string PXLoginCryptHelper::sha512(std::string_view text) { return kit::Digest::hexOf(Algorithm::Sha512, text); }

std::optional<std::string> PXLoginCryptHelper::AESEncrypt_key_iv(std::string_view text, std::string_view key,
                                                                 std::string_view iv) {
  const auto cipher =
      kit::Aes::encryptCbc(kit::bytesOf(text), kit::Aes::bytesFromText(key), kit::Aes::bytesFromText(iv));
  if (!cipher) return std::nullopt;
  return PXLoginBase64::base64StringFromData_flags(*cipher, kPXLoginBase64UrlText);
}

std::optional<std::string> PXLoginCryptHelper::AESDecrypt_key_iv(std::string_view text, std::string_view key,
                                                                 std::string_view iv) {
  const kit::Bytes cipher = PXLoginBase64::dataFromBase64String_flags(text, kPXLoginBase64UrlText);
  const auto plain = kit::Aes::decryptCbc(cipher, kit::Aes::bytesFromText(key), kit::Aes::bytesFromText(iv));
  if (!plain) return std::nullopt;
  std::string result = kit::textOf(*plain);
  if (!kit::isValidUTF8(result)) return std::nullopt;
  return result;
}

std::optional<std::string> PXLoginCryptHelper::AESEncrypt_key(std::string_view text, std::string_view key) {
  return AESEncrypt_key_iv(text, key, defaultIV());
}

std::optional<std::string> PXLoginCryptHelper::AESDecrypt_key(std::string_view text, std::string_view key) {
  return AESDecrypt_key_iv(text, key, defaultIV());
}
