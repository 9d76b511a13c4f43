#include "benefits/NewMboxExchange.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/View.h"

namespace {

std::string coded(const char* code) {
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

std::string retryTip() {
  return CheckNetwork::chexkNetwork() == 0 ? "当前无网络，请检查您的网络状态" : "小LO开小差了，请点击重试";
}

bool isRefusal(const Parameter& entry) { return entry.errorCode == std::optional<std::string>("1"); }

}  // namespace

std::shared_ptr<NewMboxExchange> NewMboxExchange::make(std::shared_ptr<NetworkRequest> request,
                                                       const std::shared_ptr<kit::View>& place,
                                                       ListArrived listArrived) {
  return std::make_shared<NewMboxExchange>(std::move(request), place, std::move(listArrived));
}

NewMboxExchange::NewMboxExchange(std::shared_ptr<NetworkRequest> request, const std::shared_ptr<kit::View>& place,
                                 ListArrived listArrived)
    : request_(std::move(request)), place_(place), listArrived_(std::move(listArrived)) {}

NewMboxExchange::~NewMboxExchange() { stopObserving(); }

void NewMboxExchange::startObserving() {
  if (observing_) return;
  std::weak_ptr<NewMboxExchange> weak = weak_from_this();
  listObserver_ = request_->informationArray.addObserver([weak](const std::optional<Parameter::Array>& records) {
    if (auto s = weak.lock()) s->listArrived(records);
  });
  tokenObserver_ = request_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
    if (auto s = weak.lock()) s->tokenArrived();
  });
  observing_ = true;
}

void NewMboxExchange::stop() {
  hideMessages();
  stopObserving();
  request_->connectionPost().cancel();
}

void NewMboxExchange::stopObserving() {
  if (!observing_) return;
  request_->informationArray.removeObserver(listObserver_);
  request_->TokenArray.removeObserver(tokenObserver_);
  observing_ = false;
}

void NewMboxExchange::hideMessages() {
  auto place = place_.lock();
  warningColumn::dissMissHUDFromPlace(place);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
}

bool NewMboxExchange::retryShown() const {
  auto place = place_.lock();
  return place && place->viewWithTag(kRetryTag);
}

void NewMboxExchange::showRetry(const std::string& text, std::function<void()> retry) {
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      text, [retry](const std::shared_ptr<kit::View>&) { retry(); }, kRetryTag, place_.lock());
}

void NewMboxExchange::tokenRequest(int pace) {
  pendingPace_ = pace;
  request_->sendMyNetWorkRequestDaKa_str_pace(NetworkRequest::kTokenPace, std::nullopt, place_.lock());
}

void NewMboxExchange::tokenArrived() {
  hideMessages();
  auto place = place_.lock();
  std::weak_ptr<NewMboxExchange> weak = weak_from_this();
  const auto& result = request_->TokenArray.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, coded("0000"), place, 3);
    showRetry(retryTip(), [weak] {
      if (auto s = weak.lock()) s->tokenRequest(kListPace);
    });
    return;
  }
  const Parameter& first = result->front();
  if (first.errorCode && KTLONetworkUtilityHelper::errorCodeSaysFailure(kit::Value(*first.errorCode))) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, first.errorMsg, place, 3);
    return;
  }
  if (!first.randomToken || first.randomToken->empty()) return;
  token_ = *first.randomToken;
  if (pendingPace_ == kListPace) newsRequest();
}

void NewMboxExchange::newsRequest() {
  auto place = place_.lock();
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTag, place);
  auto& d = kit::UserDefaults::standardUserDefaults();
  const std::string params = kit::format("userName=%@&&equipNo=%@", {kit::Value(d.stringForKey("userName")),
                                                                   kit::Value(d.stringForKey("openUDIDStr"))});
  KTLOBaseUtilityHelper::showLoadingOnSuperview(place);
  request_->sendMyNetWorkRequest_str_pace1(kListPace, PublicMethods::DESAndMD5_token(params, token_).value_or(""),
                                           place);
}

void NewMboxExchange::listArrived(const std::optional<Parameter::Array>& records) {
  hideMessages();
  auto place = place_.lock();
  std::weak_ptr<NewMboxExchange> weak = weak_from_this();
  if (!records) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, coded("1000"), place, 3);
    // The token of the failed request is spent.
    showRetry(retryTip(), [weak] {
      if (auto s = weak.lock()) s->tokenRequest(kListPace);
    });
  } else if (records->size() == 1 && isRefusal(records->front())) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, records->front().errorMsg, place, 3);
  } else {
    if (listArrived_) listArrived_(&*records);
    return;
  }
  if (listArrived_) listArrived_(nullptr);
}
