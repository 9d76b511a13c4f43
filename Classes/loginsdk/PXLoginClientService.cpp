#include "loginsdk/PXLoginClientService.h"

#include <array>

#include "crypto/SecureRandom.h"
#include "foundation/BuildSettings.h"
#include "foundation/Date.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Dispatch.h"
#include "foundation/UserDefaults.h"
#include "loginsdk/PXLoginCustomInfoHelper.h"
#include "loginsdk/PXLoginResponseInfo.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"
#include "loginsdk/PXLoginServiceBase.h"
#include "loginsdk/PXLoginServiceFactory.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A random 32-bit number taken modulo 0xFFFFFFFF.
std::int32_t newSeq() {
  std::array<std::uint8_t, 4> bytes{};
  kit::SecureRandom::fill(bytes);
  std::uint32_t value = 0;
  for (const std::uint8_t b : bytes) value = (value << 8) | b;
  return static_cast<std::int32_t>(value % 0xFFFFFFFFu);
}

}  // namespace

// ---- creation ----------------------------------------------------------------

std::shared_ptr<PXLoginClientService> PXLoginClientService::sharedLoginServiceWithCustomInfo(
    const PXLoginCustomInfo& customInfo) {
  static std::once_flag once;
  static std::shared_ptr<PXLoginClientService> shared;
  kit::dispatchOnce(once, [&] { shared = initWithCustomInfo(customInfo); });
  return shared;
}

std::shared_ptr<PXLoginClientService> PXLoginClientService::initWithCustomInfo(const PXLoginCustomInfo& customInfo) {
  return std::shared_ptr<PXLoginClientService>(new PXLoginClientService(customInfo));
}

PXLoginClientService::PXLoginClientService(const PXLoginCustomInfo& customInfo) {
  requestBlocked_ = false;
  firstRunWipe();

  keychainHelper_ = std::make_shared<PXLoginKeychainHelper>();
  a2Info_ = keychainHelper_->getTGTInfo();
  wxqqTokenInfo_ = PXLoginWXQQTokenInfo();

  auto info = std::make_shared<PXLoginTLVInfo>();
  info->uid = 0;
  info->partion = 0;
  info->seq = newSeq();
  info->clientIP = 0;
  info->headerVersion = 0x0111;
  info->account = PXLoginSSKeychainHelper::getAccount();
  info->password = PXLoginSSKeychainHelper::getPassword();
  account_ = info->account;
  info->guidVersion = 2;
  info->terminalType = 2;
  info->osVer = PXLoginCustomInfoHelper::getIntFromString_separator(kit::DeviceProfile::current().systemVersion(), ".");
  info->guid = PXLoginSSKeychainHelper::getGUID();
  info->dbBufVer = 2;
  info->getSig = 3;
  info->networkType = PXLoginCustomInfoHelper::getNetworkType();
  info->sdkVersion = kSDKVersion;
  info->refreshAuthCode = false;
  info->tgtA2 = a2Info_.a2;
  info->pin = a2Info_.pin;
  info->appID = customInfo.appID;
  info->clientType = customInfo.clientType;
  info->clientOSVersion = customInfo.clientOSVersion;
  info->appClientVer = customInfo.appClientVer;
  info->screen = customInfo.screen;
  info->appName = customInfo.appName;
  info->area = customInfo.area;
  info->uuid = customInfo.uuid;
  tlvInfo_ = std::move(info);
}

void PXLoginClientService::firstRunWipe() {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  if (defaults.hasObjectForKey(kFirstRunKey)) return;
  PXLoginSSKeychainHelper::removeAll();
  defaults.setObject_forKey(kit::Value(kFirstRunValue), kFirstRunKey);
  defaults.synchronize();
}

void PXLoginClientService::setCustomInfo(const PXLoginCustomInfo& customInfo) {
  Lock lock(*stateLock_);
  customInfo_ = customInfo;
}

PXLoginCustomInfo PXLoginClientService::customInfo() const {
  Lock lock(*stateLock_);
  return customInfo_;
}

void PXLoginClientService::setIsDevelop(bool isDevelop) {
  Lock lock(*stateLock_);
  isDevelop_ = isDevelop;
}

bool PXLoginClientService::isDevelop() const {
  Lock lock(*stateLock_);
  return isDevelop_;
}

// ---- busy test ---------------------------------------------------------------

bool PXLoginClientService::checkRequestBlockedWithServiceType(std::int32_t serviceType) {
  {
    Lock lock(*stateLock_);
    if (!requestBlocked_) {
      requestBlocked_ = true;
      return false;
    }
  }
  reportBusy(serviceType);
  return true;
}

namespace {

template <class P>
void refuse(const PXLoginClientService& client, unsigned operation, void (P::*callback)(const PXLoginError&)) {
  if (auto delegate = client.delegateFor<P>().answering(operation)) {
    ((*delegate).*callback)(PXLoginError::withCode(PXLoginError::Busy));
  }
}

}  // namespace

void PXLoginClientService::reportBusy(std::int32_t serviceType) const {
  switch (serviceType) {
    case 36:
      return refuse(*this, PXLoginQuickLoginProtocol::OnQuickLoginError, &PXLoginQuickLoginProtocol::onQuickLoginError);
    case 37:
      return refuse(*this, PXLoginVerifyProtocol::OnVerifyError, &PXLoginVerifyProtocol::onVerifyError);
    case 39:
      return refuse(*this, PXLoginRefreshAuthCodeProtocol::OnRefreshAuthCodeError,
                    &PXLoginRefreshAuthCodeProtocol::onRefreshAuthCodeError);
    case 41:
      return refuse(*this, PXLoginJumpTokenProtocol::OnJumpTokenError, &PXLoginJumpTokenProtocol::onJumpTokenError);
    case 50:
      return refuse(*this, PXLoginRefreshTGTProtocol::OnRefreshTGTError, &PXLoginRefreshTGTProtocol::onRefreshTGTError);
    case 65:
      return refuse(*this, PXLoginGetMessagePasswordProtocol::OnGetMessagePasswordError,
                    &PXLoginGetMessagePasswordProtocol::onGetMessagePasswordError);
    case 66:
      return refuse(*this, PXLoginRegisterPhoneProtocol::OnRegisterPhoneError,
                    &PXLoginRegisterPhoneProtocol::onRegisterPhoneError);
    case 67:
      return refuse(*this, PXLoginVerifyCodeAndPhoneProtocol::OnVerifyCodeAndPhoneError,
                    &PXLoginVerifyCodeAndPhoneProtocol::onVerifyCodeAndPhoneError);
    case 68:
      return refuse(*this, PXLoginGetMessageCodeProtocol::OnGetMessageCodeError,
                    &PXLoginGetMessageCodeProtocol::onGetMessageCodeError);
    case 69:
      return refuse(*this, PXLoginVerifyMessageCodeProtocol::OnVerifyMessageCodeError,
                    &PXLoginVerifyMessageCodeProtocol::onVerifyMessageCodeError);
    case 70:
      return refuse(*this, PXLoginSetPasswordProtocol::OnSetPasswordError,
                    &PXLoginSetPasswordProtocol::onSetPasswordError);
    case 71:
      return refuse(*this, PXLoginUnbindPhoneProtocol::OnUnbindPhoneError,
                    &PXLoginUnbindPhoneProtocol::onUnbindPhoneError);
    case 72:
      return refuse(*this, PXLoginNeedAuthCodeProtocol::OnNeedAuthCodeError,
                    &PXLoginNeedAuthCodeProtocol::onNeedAuthCodeError);
    case 81:
      return refuse(*this, PXLoginKTWXLoginProtocol::OnKTWXLoginError, &PXLoginKTWXLoginProtocol::onKTWXLoginError);
    case 84:
      return refuse(*this, PXLoginBackToAppProtocol::OnBackToAppError, &PXLoginBackToAppProtocol::onBackToAppError);
    case 87:
      return refuse(*this, PXLoginKTQQLoginProtocol::OnKTQQLoginError, &PXLoginKTQQLoginProtocol::onKTQQLoginError);
    case 88:
      return refuse(*this, PXLoginWXLoginProtocol::OnWXLoginError, &PXLoginWXLoginProtocol::onWXLoginError);
    case 89:
      return refuse(*this, PXLoginQQLoginProtocol::OnQQLoginError, &PXLoginQQLoginProtocol::onQQLoginError);
    case 96:
      return refuse(*this, PXLoginQRCodeKeyProtocol::OnQRCodeKeyError, &PXLoginQRCodeKeyProtocol::onQRCodeKeyError);
    case 97:
      return refuse(*this, PXLoginQRCodeConfirmLoginProtocol::OnQRCodeConfirmLoginError,
                    &PXLoginQRCodeConfirmLoginProtocol::onQRCodeConfirmLoginError);
    case 99:
      return refuse(*this, PXLoginQRCodeCancelLoginProtocol::OnQRCodeCancelLoginError,
                    &PXLoginQRCodeCancelLoginProtocol::onQRCodeCancelLoginError);
    case 177:
      return refuse(*this, PXLoginRequestMessagePwdProtocol::OnRequestMessagePwdError,
                    &PXLoginRequestMessagePwdProtocol::onRequestMessagePwdError);
    case 178:
      return refuse(*this, PXLoginMessagePwdLoginProtocol::OnMessagePwdLoginError,
                    &PXLoginMessagePwdLoginProtocol::onMessagePwdLoginError);
    default:
      return;
  }
}

void PXLoginClientService::startService(std::int32_t serviceType) {
  if (auto command = PXLoginServiceFactory::serviceWithType_tlvInfo(serviceType, tlvInfo_)) {
    command->serviceWithService(shared_from_this());
  }
}

// ---- operations ----------------------------------------------------------------

void PXLoginClientService::quickLogin() {
  if (checkRequestBlockedWithServiceType(36)) return;
  Lock lock(*stateLock_);
  tlvInfo_->refreshAuthCode = false;
  startService(36);
}

void PXLoginClientService::loginWithAccount_password(const std::optional<std::string>& account,
                                                     const std::optional<std::string>& password) {
  if (checkRequestBlockedWithServiceType(37)) return;
  Lock lock(*stateLock_);
  if (isEmpty(account) || isEmpty(password)) {
    requestBlocked_ = false;
    return;
  }
  tlvInfo_->account = account;
  tlvInfo_->password = password;
  tlvInfo_->authCode.reset();
  tlvInfo_->encryptKey.reset();
  tlvInfo_->refreshAuthCode = false;
  startService(37);
}

void PXLoginClientService::loginWithAccount_password_authCode_encryptKey(const std::optional<std::string>& account,
                                                                         const std::optional<std::string>& password,
                                                                         const std::optional<std::string>& authCode,
                                                                         const std::optional<std::string>& encryptKey) {
  Lock lock(*stateLock_);
  if (!isEmpty(account)) tlvInfo_->account = account;
  if (!isEmpty(password)) tlvInfo_->password = password;
  tlvInfo_->authCode = authCode;
  tlvInfo_->encryptKey = encryptKey;
  tlvInfo_->refreshAuthCode = false;
  startService(38);
}

void PXLoginClientService::loginWithPhoneNumber_MessagePwd(const std::optional<std::string>& phoneNumber,
                                                           const std::optional<std::string>& messagePwd) {
  if (checkRequestBlockedWithServiceType(178)) return;
  Lock lock(*stateLock_);
  if (!isEmpty(phoneNumber)) tlvInfo_->phoneNumber = phoneNumber;
  if (!isEmpty(messagePwd)) tlvInfo_->messagePwd = messagePwd;
  startService(178);
}

void PXLoginClientService::requestMessagePwd(const std::optional<std::string>& phoneNumber) {
  if (checkRequestBlockedWithServiceType(177)) return;
  Lock lock(*stateLock_);
  if (!isEmpty(phoneNumber)) tlvInfo_->phoneNumber = phoneNumber;
  startService(177);
}

void PXLoginClientService::refreshAuthCodeWithEncryptKey(const std::optional<std::string>& encryptKey) {
  if (checkRequestBlockedWithServiceType(39)) return;
  Lock lock(*stateLock_);
  tlvInfo_->encryptKey = encryptKey;
  tlvInfo_->refreshAuthCode = true;
  startService(39);
}

void PXLoginClientService::refreshRegisterAuthCodeWithEncryptKey(const std::optional<std::string>& encryptKey) {
  if (checkRequestBlockedWithServiceType(39)) return;
  Lock lock(*stateLock_);
  tlvInfo_->encryptKey = encryptKey;
  tlvInfo_->refreshAuthCode = true;
  startService(40);
}

void PXLoginClientService::refreshTGTWithA2_pin(const kit::Bytes& a2, const std::optional<std::string>& pin) {
  if (checkRequestBlockedWithServiceType(50)) return;
  Lock lock(*stateLock_);
  if (!a2.empty()) tlvInfo_->tgtA2 = a2;
  if (!isEmpty(pin)) tlvInfo_->pin = pin;
  tlvInfo_->refreshAuthCode = false;
  startService(50);
}

void PXLoginClientService::logout() {
  Lock lock(*stateLock_);
  PXLoginSSKeychainHelper::removeAllButAccount();
  keychainHelper_ = std::make_shared<PXLoginKeychainHelper>();
  a2Info_ = PXLoginTGTInfo();
  wxqqTokenInfo_.reset();
  startService(51);
}

void PXLoginClientService::reportOnlineType(std::uint8_t reportType) {
  Lock lock(*stateLock_);
  tlvInfo_->reportType = reportType;
  startService(2);
}

void PXLoginClientService::requestJumpToken(const std::optional<std::string>& url) {
  if (checkRequestBlockedWithServiceType(41)) return;
  Lock lock(*stateLock_);
  tlvInfo_->appToH5Url = url;
  startService(41);
}

void PXLoginClientService::needMRegister() {
  Lock lock(*stateLock_);
  startService(73);
}

void PXLoginClientService::getMessagePasswordWithPhoneNumber(const std::optional<std::string>& phoneNumber) {
  if (checkRequestBlockedWithServiceType(65)) return;
  Lock lock(*stateLock_);
  tlvInfo_->phoneNumber = phoneNumber;
  startService(65);
}

void PXLoginClientService::registerWithPhoneNumber_messagePassword(const std::optional<std::string>& phoneNumber,
                                                                   const std::optional<std::string>& messagePassword) {
  if (checkRequestBlockedWithServiceType(66)) return;
  Lock lock(*stateLock_);
  tlvInfo_->phoneNumber = phoneNumber;
  tlvInfo_->messagePwd = messagePassword;
  startService(66);
}

void PXLoginClientService::verifyPhoneNumber_authCode_encryptKey(const std::optional<std::string>& phoneNumber,
                                                                 const std::optional<std::string>& authCode,
                                                                 const std::optional<std::string>& encryptKey) {
  if (checkRequestBlockedWithServiceType(67)) return;
  Lock lock(*stateLock_);
  tlvInfo_->encryptKey = encryptKey;
  tlvInfo_->authCode = authCode;
  tlvInfo_->phoneNumber = phoneNumber;
  tlvInfo_->refreshAuthCode = false;
  startService(67);
}

void PXLoginClientService::getMessageCodeWithPhoneNumber(const std::optional<std::string>& phoneNumber) {
  if (checkRequestBlockedWithServiceType(68)) return;
  Lock lock(*stateLock_);
  tlvInfo_->phoneNumber = phoneNumber;
  startService(68);
}

void PXLoginClientService::verifyMessageCode_phoneNumber(const std::optional<std::string>& messageCode,
                                                         const std::optional<std::string>& phoneNumber) {
  if (checkRequestBlockedWithServiceType(69)) return;
  Lock lock(*stateLock_);
  tlvInfo_->phoneNumber = phoneNumber;
  tlvInfo_->messagePwd = messageCode;
  startService(69);
}

void PXLoginClientService::setLoginPassword_phoneNumber(const std::optional<std::string>& password,
                                                        const std::optional<std::string>& phoneNumber) {
  if (checkRequestBlockedWithServiceType(70)) return;
  Lock lock(*stateLock_);
  tlvInfo_->phoneNumber = phoneNumber;
  tlvInfo_->messagePwd = password;
  startService(70);
}

void PXLoginClientService::unbindPhoneNumber(const std::optional<std::string>& phoneNumber) {
  if (checkRequestBlockedWithServiceType(71)) return;
  Lock lock(*stateLock_);
  tlvInfo_->phoneNumber = phoneNumber;
  startService(71);
}

void PXLoginClientService::needAuthCode() {
  if (checkRequestBlockedWithServiceType(72)) return;
  Lock lock(*stateLock_);
  startService(72);
}

void PXLoginClientService::ktwxLoginWithCode(const std::optional<std::string>& code) {
  if (checkRequestBlockedWithServiceType(81)) return;
  Lock lock(*stateLock_);
  tlvInfo_->wxCode = code;
  startService(81);
}

void PXLoginClientService::ktqqLoginWithOpenID_accessToken(const std::optional<std::string>& openID,
                                                           const std::optional<std::string>& accessToken) {
  if (checkRequestBlockedWithServiceType(87)) return;
  Lock lock(*stateLock_);
  tlvInfo_->qqOpenID = openID;
  tlvInfo_->qqAccessToken = accessToken;
  startService(87);
}

void PXLoginClientService::backToAppWithToken(const std::optional<std::string>& token) {
  if (checkRequestBlockedWithServiceType(84)) return;
  Lock lock(*stateLock_);
  tlvInfo_->token = token;
  startService(84);
}

void PXLoginClientService::wxLoginWithCode(const std::optional<std::string>& code) {
  if (checkRequestBlockedWithServiceType(88)) return;
  Lock lock(*stateLock_);
  tlvInfo_->wxCode = code;
  startService(88);
}

void PXLoginClientService::qqLoginWithOpenID_accessToken(const std::optional<std::string>& openID,
                                                         const std::optional<std::string>& accessToken) {
  if (checkRequestBlockedWithServiceType(89)) return;
  Lock lock(*stateLock_);
  tlvInfo_->qqOpenID = openID;
  tlvInfo_->qqAccessToken = accessToken;
  startService(89);
}

void PXLoginClientService::confirmQRCodeScanned(const std::optional<std::string>& qrCodeKey) {
  if (checkRequestBlockedWithServiceType(96)) return;
  Lock lock(*stateLock_);
  tlvInfo_->qrCodeKey = qrCodeKey;
  startService(96);
}

void PXLoginClientService::confirmQRCodeLogined() {
  if (checkRequestBlockedWithServiceType(97)) return;
  Lock lock(*stateLock_);
  tlvInfo_->tgtA2 = PXLoginSSKeychainHelper::getA2();
  tlvInfo_->pin = PXLoginSSKeychainHelper::getPIN();
  startService(97);
}

void PXLoginClientService::confirmQRCodeloginCanceled(const std::optional<std::string>& qrCodeKey) {
  if (checkRequestBlockedWithServiceType(99)) return;
  Lock lock(*stateLock_);
  tlvInfo_->qrCodeKey = qrCodeKey;
  startService(99);
}

void PXLoginClientService::H5BackToAppWithToken(const std::optional<std::string>& token) {
  if (checkRequestBlockedWithServiceType(84)) return;
  Lock lock(*stateLock_);
  tlvInfo_->token = token;
  startService(98);
}

void PXLoginClientService::checkLogin() {
  std::shared_ptr<const PXLoginKeychainHelper> helper = keychainHelper();
  if (!helper->existUser()) {
    Lock lock(*stateLock_);
    loginStatus_ = NoUser;
    return;
  }
  if (!helper->existA2()) {
    Lock lock(*stateLock_);
    loginStatus_ = NoTicket;
    return;
  }
  if (helper->a2Expired()) {
    {
      Lock lock(*stateLock_);
      loginStatus_ = LoggingIn;
    }
    loginWithAccount_password_authCode_encryptKey(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    return;
  }
  if (helper->a2NeedRefresh()) {
    {
      Lock lock(*stateLock_);
      loginStatus_ = Refreshing;
      tlvInfo_->tgtA2 = a2Info_.a2;
      tlvInfo_->pin = a2Info_.pin;
      tlvInfo_->refreshAuthCode = false;
    }
    refreshTGTWithA2_pin({}, std::nullopt);
    return;
  }
  Lock lock(*stateLock_);
  loginStatus_ = LoggedIn;
}

std::optional<std::string> PXLoginClientService::getQRCodeKeyFromUrl(const std::optional<std::string>& url) {
  const std::string prefix = kit::BuildSettings::get(kQRCodePrefixSetting);
  if (!url || prefix.empty() || !url->starts_with(prefix)) return std::nullopt;
  return url->substr(prefix.size());
}

// ---- state ----------------------------------------------------------------------

bool PXLoginClientService::requestBlocked() const {
  Lock lock(*stateLock_);
  return requestBlocked_;
}

std::optional<std::string> PXLoginClientService::account() const {
  Lock lock(*stateLock_);
  return account_;
}

void PXLoginClientService::setAccount(const std::optional<std::string>& account) {
  Lock lock(*stateLock_);
  account_ = account;
}

std::int32_t PXLoginClientService::loginStatus() const {
  Lock lock(*stateLock_);
  return loginStatus_;
}

PXLoginTGTInfo PXLoginClientService::a2Info() const {
  Lock lock(*stateLock_);
  return a2Info_;
}

std::optional<PXLoginWXQQTokenInfo> PXLoginClientService::wxqqTokenInfo() const {
  Lock lock(*stateLock_);
  return wxqqTokenInfo_;
}

std::shared_ptr<const PXLoginKeychainHelper> PXLoginClientService::keychainHelper() const {
  Lock lock(*stateLock_);
  return keychainHelper_;
}

PXLoginTLVInfo PXLoginClientService::copyOfTLVInfo() const {
  Lock lock(*stateLock_);
  return *tlvInfo_;
}

// ---- stores of the commands -----------------------------------------------------

void PXLoginClientService::storeLoginLocked(const PXLoginResponseInfo& reply, const std::optional<std::string>& account,
                                            const std::optional<std::string>& password,
                                            const std::optional<std::string>& clientAccount) {
  const kit::Date now = kit::Date::now();
  tlvInfo_->encryptKey.reset();
  tlvInfo_->pin = reply.pin;
  tlvInfo_->tgtA2 = reply.tgtA2;
  a2Info_.pin = reply.pin;
  a2Info_.a2 = reply.tgtA2;
  a2Info_.a2CreateTime = now;
  a2Info_.a2ExpiredInterval = reply.expiredInterval;
  a2Info_.a2RefreshInterval = reply.refreshInterval;
  PXLoginSSKeychainHelper::saveAccount_password_pin_a2_a2CreateTime_a2ExpiredInterval_a2RefreshInterval(
      account, password, reply.pin, reply.tgtA2, now, reply.expiredInterval, reply.refreshInterval);
  keychainHelper_ = std::make_shared<PXLoginKeychainHelper>();
  account_ = clientAccount;
}

void PXLoginClientService::storeTokenLocked(const PXLoginResponseInfo& reply, bool inMemoryToo) {
  if (inMemoryToo && wxqqTokenInfo_) {
    wxqqTokenInfo_->accessToken = reply.accessToken;
    wxqqTokenInfo_->expireTime = reply.expireTime;
    wxqqTokenInfo_->refreshToken = reply.refreshToken;
    wxqqTokenInfo_->openID = reply.openID;
    wxqqTokenInfo_->scope = reply.scope;
  }
  PXLoginSSKeychainHelper::saveAccessToken_expireTime_refreshToken_openID_scope(
      reply.accessToken, reply.expireTime, reply.refreshToken, reply.openID, reply.scope);
}
