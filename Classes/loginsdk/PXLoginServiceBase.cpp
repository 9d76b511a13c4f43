#include "loginsdk/PXLoginServiceBase.h"

#include <cmath>

#include "foundation/BuildSettings.h"
#include "foundation/Clock.h"
#include "foundation/Strings.h"
#include "loginsdk/PXLoginServiceFactory.h"
#include "loginsdk/PXLoginTLVDecoder.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVHeader.h"
#include "loginsdk/PXLoginTLVInfo.h"
#include "loginsdk/PXLoginVerificationProtocol.h"
#include "net/HttpClient.h"

namespace {

std::atomic<int> underWay{0};

std::string endpoint(const char* scheme, const char* hostSetting, const char* path) {
  return std::string(scheme) + "://" + kit::BuildSettings::get(hostSetting) + path;
}

}  // namespace

PXLoginServiceBase::PXLoginServiceBase(std::shared_ptr<PXLoginTLVInfo> tlvInfo, std::int16_t cmd, std::int16_t subCmd,
                                       std::int32_t serviceType)
    : mainCmd_(cmd),
      subCmd_(subCmd),
      tlvInfo_(std::move(tlvInfo)),
      serviceType_(serviceType),
      lock_(std::make_shared<std::recursive_mutex>()) {}

void PXLoginServiceBase::serviceWithService(const ClientPtr& service) {
  if (!service) return;
  lock_ = service->stateLock();
  if (service->isDevelop()) {
    loginURL_ = endpoint("http", kTestHostSetting, kLoginPath);
    loginReportURL_ = endpoint("http", kTestHostSetting, kLoginReportPath);
    onlineReportURL_ = endpoint("http", kTestHostSetting, kOnlineReportPath);
  } else {
    loginURL_ = endpoint("https", kAccountHostSetting, kLoginPath);
    loginReportURL_ = endpoint("http", kMonitorHostSetting, kLoginReportPath);
    onlineReportURL_ = endpoint("http", kMonitorHostSetting, kOnlineReportPath);
  }
}

std::optional<kit::Bytes> PXLoginServiceBase::requestData() {
  std::lock_guard<std::recursive_mutex> lock(*lock_);
  PXLoginTLVEncoder encoder(tlvInfo_);
  encoder.pushHeader();
  encodeTLVS(encoder);
  if (!encoder.fitsLengthField()) return std::nullopt;
  auto& buffer = encoder.buffer();
  buffer.replaceWithInt16_atLoc(static_cast<std::int16_t>(encoder.getLength()), PXLoginTLVHeader::kLenOffset);
  buffer.replaceWithInt16_atLoc(mainCmd_, PXLoginTLVHeader::kMainCmdOffset);
  buffer.replaceWithInt16_atLoc(subCmd_, PXLoginTLVHeader::kSubCmdOffset);
  return encoder.getData();
}

std::optional<PXLoginResponseInfo> PXLoginServiceBase::responseInfoFromResponse(const kit::Bytes& bytes) {
  if (bytes.empty()) return std::nullopt;
  return PXLoginTLVDecoder(bytes).getResponseInfo();
}

std::optional<kit::HttpRequest> PXLoginServiceBase::getRequestFromRequestData_url_serviceType(
    const kit::Bytes& packet, const std::string& url, std::int32_t serviceType) {
  auto body = PXLoginTLVEncoder::bodyTextOfPacket(packet, serviceType, cryptKey_);
  if (!body) return std::nullopt;
  kit::HttpRequest request(kit::HttpMethod::Post, url);
  request.body = kit::bytesOf(*body);
  request.headers.set("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
  request.headers.set("Content-Length", std::to_string(request.body.size()));
  request.headers.set("User-Agent", kUserAgent);
  request.timeoutSeconds = kTimeoutSeconds;
  return request;
}

void PXLoginServiceBase::handleRequestWithUrl_onResponseBlock_onErrorBlock(const std::string& url,
                                                                           ResponseBlock onResponse,
                                                                           ErrorBlock onError) {
  std::optional<kit::HttpRequest> request;
  if (auto packet = requestData()) request = getRequestFromRequestData_url_serviceType(*packet, url, serviceType_);
  ++underWay;
  kit::DispatchQueue::global().async([self = shared_from_this(), request = std::move(request),
                                      onResponse = std::move(onResponse), onError = std::move(onError)]() mutable {
    self->exchange(request, onResponse, onError);
    // What the blocks hold (the client among it) goes before the count does.
    onResponse = nullptr;
    onError = nullptr;
    self.reset();
    --underWay;
  });
}

int PXLoginServiceBase::exchangesUnderWay() { return underWay.load(); }

void PXLoginServiceBase::exchange(const std::optional<kit::HttpRequest>& request, const ResponseBlock& onResponse,
                                  const ErrorBlock& onError) {
  if (!request) {
    if (onError) onError(PXLoginError::withCode(PXLoginError::RequestNotBuilt));
    return;
  }
  const double t0 = kit::Clock::nowSeconds();
  const kit::HttpResponse response = kit::HttpClient::shared().sendSynchronous(*request);
  const double t1 = kit::Clock::nowSeconds();
  std::int32_t seq = 0;
  {
    std::lock_guard<std::recursive_mutex> lock(*lock_);
    tlvInfo_->elapsedTime = static_cast<std::int32_t>(std::floor((t1 - t0) * 1000));
    seq = tlvInfo_->seq;
  }

  if (response.error || response.body.empty()) {
    if (onResponse) sendLoginReport(kNoReplyCode);
    if (onError) {
      onError(PXLoginError::withCode(response.error ? PXLoginError::SendingFailed : PXLoginError::BadReply));
    }
    return;
  }

  auto reply = PXLoginTLVDecoder::readReply(response.body, serviceType_, cryptKey_, seq);
  if (reply) {
    if (!onResponse) return;
    // One hold from the reply code to the end of the handler: the report is
    // built from this exchange's state and the handler's writes follow it.
    std::lock_guard<std::recursive_mutex> lock(*lock_);
    sendLoginReport(reply->status);
    onResponse(*reply);
    return;
  }
  if (onError) onError(PXLoginError::withCode(PXLoginError::BadReply));
  if (onResponse) sendLoginReport(kNoReplyCode);
}

void PXLoginServiceBase::sendLoginReport(std::uint8_t replyCode) {
  std::lock_guard<std::recursive_mutex> lock(*lock_);
  tlvInfo_->replyCode = replyCode;
  auto report = PXLoginServiceFactory::loginReportServiceWithTLVInfo_cmd_subCmd(tlvInfo_, mainCmd_, subCmd_);
  report->reportFor(*this);
  report->serviceWithService(nullptr);
}

void PXLoginServiceBase::reportFor(const PXLoginServiceBase& reported) {
  loginReportURL_ = reported.loginReportURL_;
  lock_ = reported.lock_;
}

void PXLoginServiceBase::startWithBlocks(const ClientPtr& client, const std::string& url, ReplyHandler onReply,
                                         ErrorHandler onError) {
  if (!client) return;
  auto self = shared_from_this();
  handleRequestWithUrl_onResponseBlock_onErrorBlock(
      url, [client, self, onReply](const PXLoginResponseInfo& reply) { onReply(client, reply); },
      [client, self, onError](const PXLoginError& error) { onError(client, error); });
}

void PXLoginServiceBase::finish(PXLoginClientService& client, const std::function<void()>& stores) {
  std::lock_guard<std::recursive_mutex> lock(*client.stateLock());
  if (stores) stores();
  client.setRequestBlocked(false);
}

void PXLoginServiceBase::onMain(const ClientPtr& client, std::function<void(PXLoginClientService&)> task) {
  kit::DispatchQueue::main().async([client, task = std::move(task)] { task(*client); });
}

namespace {

using Verification = PXLoginVerificationProtocol;

void showPicture(const PXLoginClientService& client, const PXLoginResponseInfo& reply) {
  if (reply.picData.empty()) return;
  if (auto d =
          client.delegateFor<Verification>().answering(Verification::ShowVerificationPicData_encryptKey_errorCode)) {
    d->showVerificationPicData_encryptKey_errorCode(reply.picData, reply.encryptKey, reply.status);
  }
}

}  // namespace

void PXLoginServiceBase::deliverCaptcha(const ClientPtr& client, const PXLoginResponseInfo& reply) {
  onMain(client, [reply](PXLoginClientService& c) {
    showPicture(c, reply);
    if (!reply.errorMessage || reply.errorMessage->empty()) return;
    if (auto d = c.delegateFor<Verification>().answering(Verification::OnVerificationFailed_errorMessage)) {
      d->onVerificationFailed_errorMessage(reply.status, reply.errorMessage);
    }
  });
}

void PXLoginServiceBase::deliverRisk(const ClientPtr& client, const PXLoginResponseInfo& reply) {
  onMain(client, [reply](PXLoginClientService& c) {
    showPicture(c, reply);
    if (reply.token.empty() || !reply.welcomeUrl) return;
    if (auto d = c.delegateFor<Verification>().answering(
            Verification::VerificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber)) {
      d->verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(textOfToken(reply.token), reply.welcomeUrl,
                                                                          reply.errorMessage, reply.status);
    }
  });
}

void PXLoginServiceBase::storeAccountLogin(PXLoginClientService& client, const PXLoginResponseInfo& reply) {
  const PXLoginTLVInfo& state = *client.tlvInfo();
  client.storeLoginLocked(reply, state.account, state.password, state.account);
}

std::optional<std::string> PXLoginServiceBase::textOfToken(const kit::Bytes& token) {
  std::string text = kit::textOf(token);
  if (!kit::isValidUTF8(text)) return std::nullopt;
  return text;
}
