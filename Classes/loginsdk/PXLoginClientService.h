#pragma once
// The public face of the login SDK: one client holds what a login with the
// account service needs — the request state every packet is built from,
// the ticket read from the keychain, a busy flag and one delegate per
// operation. Each operation writes a few request-state fields, asks the
// factory for its command and starts it; the command's reply handler
// updates the state and the keychain and reports to the operation's
// delegate on the main queue.
//
// Ownership: clients are shared (sharedLoginServiceWithCustomInfo for the
// process-wide one, initWithCustomInfo for an independent one); a command
// under way keeps its client alive until its reply has been handled.
// Delegates are held weakly.
//
// Threads: operations are called on the main thread and return at once.
// One lock per client (stateLock) guards the busy flag, the request state,
// a2Info, wxqqTokenInfo, keychainHelper, account and loginStatus: the
// operations write under it, packets are built under it, and each reply
// handler runs under it, so a reply's effects are complete before the busy
// flag is seen clear. The getters below take it too (so they wait for a
// reply handler that is running). A busy refusal is reported at once, on
// the calling thread; every other callback arrives on the main queue.
//
// Holds the account's password and tickets: never log its state.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginBackToAppProtocol.h"
#include "loginsdk/PXLoginCustomInfo.h"
#include "loginsdk/PXLoginGetMessageCodeProtocol.h"
#include "loginsdk/PXLoginGetMessagePasswordProtocol.h"
#include "loginsdk/PXLoginH5BackToAppProtocol.h"
#include "loginsdk/PXLoginJumpTokenProtocol.h"
#include "loginsdk/PXLoginKTQQLoginProtocol.h"
#include "loginsdk/PXLoginKTWXLoginProtocol.h"
#include "loginsdk/PXLoginKeychainHelper.h"
#include "loginsdk/PXLoginMessagePwdLoginProtocol.h"
#include "loginsdk/PXLoginNeedAuthCodeProtocol.h"
#include "loginsdk/PXLoginNeedMRegisterProtocol.h"
#include "loginsdk/PXLoginQQLoginProtocol.h"
#include "loginsdk/PXLoginQRCodeCancelLoginProtocol.h"
#include "loginsdk/PXLoginQRCodeConfirmLoginProtocol.h"
#include "loginsdk/PXLoginQRCodeKeyProtocol.h"
#include "loginsdk/PXLoginQuickLoginProtocol.h"
#include "loginsdk/PXLoginRefreshAuthCodeProtocol.h"
#include "loginsdk/PXLoginRefreshRegisterAuthCodeProtocol.h"
#include "loginsdk/PXLoginRefreshTGTProtocol.h"
#include "loginsdk/PXLoginRegisterPhoneProtocol.h"
#include "loginsdk/PXLoginRequestMessagePwdProtocol.h"
#include "loginsdk/PXLoginSetPasswordProtocol.h"
#include "loginsdk/PXLoginTGTInfo.h"
#include "loginsdk/PXLoginTLVInfo.h"
#include "loginsdk/PXLoginUnbindPhoneProtocol.h"
#include "loginsdk/PXLoginVerificationProtocol.h"
#include "loginsdk/PXLoginVerifyCodeAndPhoneProtocol.h"
#include "loginsdk/PXLoginVerifyMessageCodeProtocol.h"
#include "loginsdk/PXLoginVerifyProtocol.h"
#include "loginsdk/PXLoginWXLoginProtocol.h"
#include "loginsdk/PXLoginWXQQTokenInfo.h"
#include "loginsdk/PXLoginWeakDelegate.h"

class PXLoginResponseInfo;

class PXLoginClientService : public std::enable_shared_from_this<PXLoginClientService> {
 public:
  // The address prefix of the QR codes the account service shows,
  // "http://<host>/p?k=".
  static constexpr const char* kQRCodePrefixSetting = "PXLoginQRCodePrefix";
  static constexpr const char* kFirstRunKey = "PXLoginFirstRun";
  static constexpr const char* kFirstRunValue = "PXLogin1strun";
  static constexpr const char* kSDKVersion = "1.3.4";

  // loginStatus after checkLogin.
  enum LoginStatus : std::int32_t {
    NoUser = 0,      // no account stored
    NoTicket = 1,    // an account but no A2
    LoggingIn = 2,   // the A2 had expired: a fresh login was started
    Refreshing = 3,  // the A2 was due for refresh: a refresh was started
    LoggedIn = 4,    // nothing to do
  };

  // The process-wide client, made once by the first call from that call's
  // record; later calls ignore theirs.
  static std::shared_ptr<PXLoginClientService> sharedLoginServiceWithCustomInfo(const PXLoginCustomInfo& customInfo);
  // A new, independent client. Runs the first-run wipe, reads the keychain
  // and builds the request state from it and from the record (read once).
  static std::shared_ptr<PXLoginClientService> initWithCustomInfo(const PXLoginCustomInfo& customInfo);

  PXLoginClientService(const PXLoginClientService&) = delete;
  PXLoginClientService& operator=(const PXLoginClientService&) = delete;

  // Stores the record only; the request state is not rebuilt.
  void setCustomInfo(const PXLoginCustomInfo& customInfo);
  PXLoginCustomInfo customInfo() const;
  // The endpoints of the commands started afterwards.
  void setIsDevelop(bool isDevelop);
  bool isDevelop() const;

  // ---- delegates (weak; set before calling the operations) ----
  template <class T>
  void setVerifyDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginVerifyProtocol>().set(delegate);
  }
  void setVerifyDelegate(std::nullptr_t) { delegateRef<PXLoginVerifyProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginVerifyProtocol> verifyDelegate() const { return delegateFor<PXLoginVerifyProtocol>().get(); }
  template <class T>
  void setQuickLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginQuickLoginProtocol>().set(delegate);
  }
  void setQuickLoginDelegate(std::nullptr_t) { delegateRef<PXLoginQuickLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginQuickLoginProtocol> quickLoginDelegate() const {
    return delegateFor<PXLoginQuickLoginProtocol>().get();
  }
  template <class T>
  void setVerificationDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginVerificationProtocol>().set(delegate);
  }
  void setVerificationDelegate(std::nullptr_t) { delegateRef<PXLoginVerificationProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginVerificationProtocol> verificationDelegate() const {
    return delegateFor<PXLoginVerificationProtocol>().get();
  }
  template <class T>
  void setRefreshAuthCodeDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginRefreshAuthCodeProtocol>().set(delegate);
  }
  void setRefreshAuthCodeDelegate(std::nullptr_t) { delegateRef<PXLoginRefreshAuthCodeProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginRefreshAuthCodeProtocol> refreshAuthCodeDelegate() const {
    return delegateFor<PXLoginRefreshAuthCodeProtocol>().get();
  }
  template <class T>
  void setRefreshTGTDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginRefreshTGTProtocol>().set(delegate);
  }
  void setRefreshTGTDelegate(std::nullptr_t) { delegateRef<PXLoginRefreshTGTProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginRefreshTGTProtocol> refreshTGTDelegate() const {
    return delegateFor<PXLoginRefreshTGTProtocol>().get();
  }
  template <class T>
  void setJumpTokenDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginJumpTokenProtocol>().set(delegate);
  }
  void setJumpTokenDelegate(std::nullptr_t) { delegateRef<PXLoginJumpTokenProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginJumpTokenProtocol> jumpTokenDelegate() const {
    return delegateFor<PXLoginJumpTokenProtocol>().get();
  }
  template <class T>
  void setGetMessagePasswordDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginGetMessagePasswordProtocol>().set(delegate);
  }
  void setGetMessagePasswordDelegate(std::nullptr_t) { delegateRef<PXLoginGetMessagePasswordProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginGetMessagePasswordProtocol> getMessagePasswordDelegate() const {
    return delegateFor<PXLoginGetMessagePasswordProtocol>().get();
  }
  template <class T>
  void setRegisterPhoneDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginRegisterPhoneProtocol>().set(delegate);
  }
  void setRegisterPhoneDelegate(std::nullptr_t) { delegateRef<PXLoginRegisterPhoneProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginRegisterPhoneProtocol> registerPhoneDelegate() const {
    return delegateFor<PXLoginRegisterPhoneProtocol>().get();
  }
  template <class T>
  void setVerifyCodeAndPhoneDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginVerifyCodeAndPhoneProtocol>().set(delegate);
  }
  void setVerifyCodeAndPhoneDelegate(std::nullptr_t) { delegateRef<PXLoginVerifyCodeAndPhoneProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginVerifyCodeAndPhoneProtocol> verifyCodeAndPhoneDelegate() const {
    return delegateFor<PXLoginVerifyCodeAndPhoneProtocol>().get();
  }
  template <class T>
  void setGetMessageCodeDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginGetMessageCodeProtocol>().set(delegate);
  }
  void setGetMessageCodeDelegate(std::nullptr_t) { delegateRef<PXLoginGetMessageCodeProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginGetMessageCodeProtocol> getMessageCodeDelegate() const {
    return delegateFor<PXLoginGetMessageCodeProtocol>().get();
  }
  template <class T>
  void setVerifyMessageCodeDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginVerifyMessageCodeProtocol>().set(delegate);
  }
  void setVerifyMessageCodeDelegate(std::nullptr_t) { delegateRef<PXLoginVerifyMessageCodeProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginVerifyMessageCodeProtocol> verifyMessageCodeDelegate() const {
    return delegateFor<PXLoginVerifyMessageCodeProtocol>().get();
  }
  template <class T>
  void setSetPasswordDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginSetPasswordProtocol>().set(delegate);
  }
  void setSetPasswordDelegate(std::nullptr_t) { delegateRef<PXLoginSetPasswordProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginSetPasswordProtocol> setPasswordDelegate() const {
    return delegateFor<PXLoginSetPasswordProtocol>().get();
  }
  template <class T>
  void setUnbindPhoneDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginUnbindPhoneProtocol>().set(delegate);
  }
  void setUnbindPhoneDelegate(std::nullptr_t) { delegateRef<PXLoginUnbindPhoneProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginUnbindPhoneProtocol> unbindPhoneDelegate() const {
    return delegateFor<PXLoginUnbindPhoneProtocol>().get();
  }
  template <class T>
  void setKtwxLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginKTWXLoginProtocol>().set(delegate);
  }
  void setKtwxLoginDelegate(std::nullptr_t) { delegateRef<PXLoginKTWXLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginKTWXLoginProtocol> ktwxLoginDelegate() const {
    return delegateFor<PXLoginKTWXLoginProtocol>().get();
  }
  template <class T>
  void setKtqqLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginKTQQLoginProtocol>().set(delegate);
  }
  void setKtqqLoginDelegate(std::nullptr_t) { delegateRef<PXLoginKTQQLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginKTQQLoginProtocol> ktqqLoginDelegate() const {
    return delegateFor<PXLoginKTQQLoginProtocol>().get();
  }
  template <class T>
  void setBackToAppDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginBackToAppProtocol>().set(delegate);
  }
  void setBackToAppDelegate(std::nullptr_t) { delegateRef<PXLoginBackToAppProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginBackToAppProtocol> backToAppDelegate() const {
    return delegateFor<PXLoginBackToAppProtocol>().get();
  }
  template <class T>
  void setWxLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginWXLoginProtocol>().set(delegate);
  }
  void setWxLoginDelegate(std::nullptr_t) { delegateRef<PXLoginWXLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginWXLoginProtocol> wxLoginDelegate() const {
    return delegateFor<PXLoginWXLoginProtocol>().get();
  }
  template <class T>
  void setQqLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginQQLoginProtocol>().set(delegate);
  }
  void setQqLoginDelegate(std::nullptr_t) { delegateRef<PXLoginQQLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginQQLoginProtocol> qqLoginDelegate() const {
    return delegateFor<PXLoginQQLoginProtocol>().get();
  }
  template <class T>
  void setNeedAuthCodeDeleage(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginNeedAuthCodeProtocol>().set(delegate);
  }
  void setNeedAuthCodeDeleage(std::nullptr_t) { delegateRef<PXLoginNeedAuthCodeProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginNeedAuthCodeProtocol> needAuthCodeDeleage() const {
    return delegateFor<PXLoginNeedAuthCodeProtocol>().get();
  }
  template <class T>
  void setRefreshRegisterAuthCodeDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginRefreshRegisterAuthCodeProtocol>().set(delegate);
  }
  void setRefreshRegisterAuthCodeDelegate(std::nullptr_t) {
    delegateRef<PXLoginRefreshRegisterAuthCodeProtocol>().set(nullptr);
  }
  std::shared_ptr<PXLoginRefreshRegisterAuthCodeProtocol> refreshRegisterAuthCodeDelegate() const {
    return delegateFor<PXLoginRefreshRegisterAuthCodeProtocol>().get();
  }
  template <class T>
  void setH5BackToAppDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginH5BackToAppProtocol>().set(delegate);
  }
  void setH5BackToAppDelegate(std::nullptr_t) { delegateRef<PXLoginH5BackToAppProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginH5BackToAppProtocol> h5BackToAppDelegate() const {
    return delegateFor<PXLoginH5BackToAppProtocol>().get();
  }
  template <class T>
  void setQrCodeKeyDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginQRCodeKeyProtocol>().set(delegate);
  }
  void setQrCodeKeyDelegate(std::nullptr_t) { delegateRef<PXLoginQRCodeKeyProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginQRCodeKeyProtocol> qrCodeKeyDelegate() const {
    return delegateFor<PXLoginQRCodeKeyProtocol>().get();
  }
  template <class T>
  void setQrCodeConfirmLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginQRCodeConfirmLoginProtocol>().set(delegate);
  }
  void setQrCodeConfirmLoginDelegate(std::nullptr_t) { delegateRef<PXLoginQRCodeConfirmLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginQRCodeConfirmLoginProtocol> qrCodeConfirmLoginDelegate() const {
    return delegateFor<PXLoginQRCodeConfirmLoginProtocol>().get();
  }
  template <class T>
  void setQrCodeCancelLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginQRCodeCancelLoginProtocol>().set(delegate);
  }
  void setQrCodeCancelLoginDelegate(std::nullptr_t) { delegateRef<PXLoginQRCodeCancelLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginQRCodeCancelLoginProtocol> qrCodeCancelLoginDelegate() const {
    return delegateFor<PXLoginQRCodeCancelLoginProtocol>().get();
  }
  template <class T>
  void setRequestMessagePwdDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginRequestMessagePwdProtocol>().set(delegate);
  }
  void setRequestMessagePwdDelegate(std::nullptr_t) { delegateRef<PXLoginRequestMessagePwdProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginRequestMessagePwdProtocol> requestMessagePwdDelegate() const {
    return delegateFor<PXLoginRequestMessagePwdProtocol>().get();
  }
  template <class T>
  void setMessagePwdLoginDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginMessagePwdLoginProtocol>().set(delegate);
  }
  void setMessagePwdLoginDelegate(std::nullptr_t) { delegateRef<PXLoginMessagePwdLoginProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginMessagePwdLoginProtocol> messagePwdLoginDelegate() const {
    return delegateFor<PXLoginMessagePwdLoginProtocol>().get();
  }
  template <class T>
  void setNeedMRegisterDelegate(const std::shared_ptr<T>& delegate) {
    delegateRef<PXLoginNeedMRegisterProtocol>().set(delegate);
  }
  void setNeedMRegisterDelegate(std::nullptr_t) { delegateRef<PXLoginNeedMRegisterProtocol>().set(nullptr); }
  std::shared_ptr<PXLoginNeedMRegisterProtocol> needMRegisterDelegate() const {
    return delegateFor<PXLoginNeedMRegisterProtocol>().get();
  }

  // ---- operations (main thread) ----
  void quickLogin();
  // Nothing is sent, reported or changed when either text is empty.
  void loginWithAccount_password(const std::optional<std::string>& account, const std::optional<std::string>& password);
  // No busy check. Empty account or password keeps the request state's.
  void loginWithAccount_password_authCode_encryptKey(const std::optional<std::string>& account,
                                                     const std::optional<std::string>& password,
                                                     const std::optional<std::string>& authCode,
                                                     const std::optional<std::string>& encryptKey);
  void loginWithPhoneNumber_MessagePwd(const std::optional<std::string>& phoneNumber,
                                       const std::optional<std::string>& messagePwd);
  void requestMessagePwd(const std::optional<std::string>& phoneNumber);
  void refreshAuthCodeWithEncryptKey(const std::optional<std::string>& encryptKey);
  // Refused (when busy) to refreshAuthCodeDelegate.
  void refreshRegisterAuthCodeWithEncryptKey(const std::optional<std::string>& encryptKey);
  void refreshTGTWithA2_pin(const kit::Bytes& a2, const std::optional<std::string>& pin);
  // Keeps only the account in the keychain, forgets the ticket and token,
  // then sends the logout; no busy check, no delegate.
  void logout();
  void reportOnlineType(std::uint8_t reportType);
  void requestJumpToken(const std::optional<std::string>& url);
  void needMRegister();
  void getMessagePasswordWithPhoneNumber(const std::optional<std::string>& phoneNumber);
  void registerWithPhoneNumber_messagePassword(const std::optional<std::string>& phoneNumber,
                                               const std::optional<std::string>& messagePassword);
  void verifyPhoneNumber_authCode_encryptKey(const std::optional<std::string>& phoneNumber,
                                             const std::optional<std::string>& authCode,
                                             const std::optional<std::string>& encryptKey);
  void getMessageCodeWithPhoneNumber(const std::optional<std::string>& phoneNumber);
  void verifyMessageCode_phoneNumber(const std::optional<std::string>& messageCode,
                                     const std::optional<std::string>& phoneNumber);
  void setLoginPassword_phoneNumber(const std::optional<std::string>& password,
                                    const std::optional<std::string>& phoneNumber);
  void unbindPhoneNumber(const std::optional<std::string>& phoneNumber);
  void needAuthCode();
  void ktwxLoginWithCode(const std::optional<std::string>& code);
  void ktqqLoginWithOpenID_accessToken(const std::optional<std::string>& openID,
                                       const std::optional<std::string>& accessToken);
  void backToAppWithToken(const std::optional<std::string>& token);
  void wxLoginWithCode(const std::optional<std::string>& code);
  void qqLoginWithOpenID_accessToken(const std::optional<std::string>& openID,
                                     const std::optional<std::string>& accessToken);
  void confirmQRCodeScanned(const std::optional<std::string>& qrCodeKey);
  // Sends the keychain's A2 and PIN with the key of the last scan or cancel.
  void confirmQRCodeLogined();
  void confirmQRCodeloginCanceled(const std::optional<std::string>& qrCodeKey);
  // Refused (when busy) to backToAppDelegate.
  void H5BackToAppWithToken(const std::optional<std::string>& token);
  // Decides from the keychain state: loginStatus 0 to 4 (LoginStatus).
  void checkLogin();
  // The text after the QR-code prefix; nil without it. Sends nothing.
  static std::optional<std::string> getQRCodeKeyFromUrl(const std::optional<std::string>& url);

  // ---- state (copies, taken under the lock) ----
  bool requestBlocked() const;
  std::optional<std::string> account() const;
  void setAccount(const std::optional<std::string>& account);
  std::int32_t loginStatus() const;
  PXLoginTGTInfo a2Info() const;
  // nil after a logout.
  std::optional<PXLoginWXQQTokenInfo> wxqqTokenInfo() const;
  std::shared_ptr<const PXLoginKeychainHelper> keychainHelper() const;
  PXLoginTLVInfo copyOfTLVInfo() const;

  // ---- for the SDK's commands: the caller holds stateLock() ----
  const std::shared_ptr<std::recursive_mutex>& stateLock() const { return stateLock_; }
  const std::shared_ptr<PXLoginTLVInfo>& tlvInfo() const { return tlvInfo_; }
  template <class P>
  const PXLoginWeakDelegate<P>& delegateFor() const {
    return std::get<PXLoginWeakDelegate<P>>(delegates_);
  }
  void setRequestBlocked(bool blocked) { requestBlocked_ = blocked; }
  void setA2Info(const PXLoginTGTInfo& info) { a2Info_ = info; }
  void setKeychainHelper(std::shared_ptr<const PXLoginKeychainHelper> helper) { keychainHelper_ = std::move(helper); }
  // Stores a successful login: the request state's encryptKey cleared and
  // its pin and tgtA2 from the reply; a2Info from the reply, made now; the
  // keychain (account and password as given, the reply's ticket); a new
  // keychainHelper; the client's account set to `clientAccount`.
  void storeLoginLocked(const PXLoginResponseInfo& reply, const std::optional<std::string>& account,
                        const std::optional<std::string>& password, const std::optional<std::string>& clientAccount);
  // Stores the reply's WeChat or QQ token in the keychain, and in
  // wxqqTokenInfo too when `inMemoryToo` and the client holds one.
  void storeTokenLocked(const PXLoginResponseInfo& reply, bool inMemoryToo);

 private:
  explicit PXLoginClientService(const PXLoginCustomInfo& customInfo);

  template <class P>
  PXLoginWeakDelegate<P>& delegateRef() {
    return std::get<PXLoginWeakDelegate<P>>(delegates_);
  }
  // When busy: reports the refusal for the service type and answers YES;
  // otherwise sets the flag and answers NO.
  bool checkRequestBlockedWithServiceType(std::int32_t serviceType);
  void reportBusy(std::int32_t serviceType) const;
  // The factory's command of the type, started with this client (lock held).
  void startService(std::int32_t serviceType);
  static void firstRunWipe();

  std::shared_ptr<std::recursive_mutex> stateLock_ = std::make_shared<std::recursive_mutex>();
  bool requestBlocked_ = false;
  bool isDevelop_ = false;
  PXLoginCustomInfo customInfo_;
  std::tuple<
      PXLoginWeakDelegate<PXLoginVerifyProtocol>, PXLoginWeakDelegate<PXLoginQuickLoginProtocol>,
      PXLoginWeakDelegate<PXLoginVerificationProtocol>, PXLoginWeakDelegate<PXLoginRefreshAuthCodeProtocol>,
      PXLoginWeakDelegate<PXLoginRefreshTGTProtocol>, PXLoginWeakDelegate<PXLoginJumpTokenProtocol>,
      PXLoginWeakDelegate<PXLoginGetMessagePasswordProtocol>, PXLoginWeakDelegate<PXLoginRegisterPhoneProtocol>,
      PXLoginWeakDelegate<PXLoginVerifyCodeAndPhoneProtocol>, PXLoginWeakDelegate<PXLoginGetMessageCodeProtocol>,
      PXLoginWeakDelegate<PXLoginVerifyMessageCodeProtocol>, PXLoginWeakDelegate<PXLoginSetPasswordProtocol>,
      PXLoginWeakDelegate<PXLoginUnbindPhoneProtocol>, PXLoginWeakDelegate<PXLoginKTWXLoginProtocol>,
      PXLoginWeakDelegate<PXLoginKTQQLoginProtocol>, PXLoginWeakDelegate<PXLoginBackToAppProtocol>,
      PXLoginWeakDelegate<PXLoginWXLoginProtocol>, PXLoginWeakDelegate<PXLoginQQLoginProtocol>,
      PXLoginWeakDelegate<PXLoginNeedAuthCodeProtocol>, PXLoginWeakDelegate<PXLoginRefreshRegisterAuthCodeProtocol>,
      PXLoginWeakDelegate<PXLoginH5BackToAppProtocol>, PXLoginWeakDelegate<PXLoginQRCodeKeyProtocol>,
      PXLoginWeakDelegate<PXLoginQRCodeConfirmLoginProtocol>, PXLoginWeakDelegate<PXLoginQRCodeCancelLoginProtocol>,
      PXLoginWeakDelegate<PXLoginRequestMessagePwdProtocol>, PXLoginWeakDelegate<PXLoginMessagePwdLoginProtocol>,
      PXLoginWeakDelegate<PXLoginNeedMRegisterProtocol>>
      delegates_;
  std::optional<std::string> account_;
  std::int32_t loginStatus_ = NoUser;
  std::shared_ptr<const PXLoginKeychainHelper> keychainHelper_;
  PXLoginTGTInfo a2Info_;
  std::optional<PXLoginWXQQTokenInfo> wxqqTokenInfo_;
  std::shared_ptr<PXLoginTLVInfo> tlvInfo_;
};
