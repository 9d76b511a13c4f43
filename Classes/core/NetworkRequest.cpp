#include "core/NetworkRequest.h"

#include <algorithm>
#include <utility>

#include "core/KTLOAppHooks.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "net/HttpRequest.h"
#include "net/MultipartForm.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr const char* kLog = "NetworkRequest";

// One row of a sender's table: the address format and its base. A null
// format is the stored head-image upload.
struct Route {
  int pace;
  const char* format;
  bool inner;
};

constexpr Route kOuterRoutes[] = {
    {88, "%@/kloMobile/getRandomToken?", false},    {99, "%@/kloMobile/getRandomNum?", false},
    {100, "%@/kloMobile/login?", false},            {101, "%@/kloMobile/unionLogin1?", false},
    {102, "%@/kloMobile/getValidateMessge?", false}, {103, "%@/kloMobile/unionLogin?", false},
    {110, "%@/kloMobile/menu?", false},             {120, "%@/kloMobile/currentDate", false},
    {121, "%@/kloMobile/daKaLog?", true},           {122, "%@/kloMobile/kaoqing?", false},
    {130, "%@/kloMobile/opinionFeedback?", false},  {131, nullptr, false},
    {132, "%@/kloMobile/version?", false},          {140, "%@/kloMobile/boundAccount?", false},
    {141, "%@/kloMobile/getKtaccount?", false},     {142, "%@/kloMobile/grantCoupon?", false},
    {143, "%@/kloMobile/residualAmount?", false},   {150, "%@/kloMobile/getUserList?", false},
    {151, "%@/kloMobile/getUserInfo?", false},      {160, "%@/kloMobile/todoIndex?", false},
    {1007, "%@/kloMobile/daKaTime", false},
};

constexpr Route kInnerRoutes[] = {
    {120, "%@/kloMobile/currentDate", true},       {121, "%@/kloMobile/daKaLog?", true},
    {122, "%@/kloMobile/kaoqing?", true},          {130, "%@/kloMobile/opinionFeedback?", false},
    {160, "%@/kloMobile/getNewMbox?", true},       {161, "%@/kloMobile/getMboxList?", true},
    {1007, "%@/kloMobile/daKaTime", true},
};

constexpr const char* kTokenFormat = "%@/kloMobile/getRandomToken?";
constexpr const char* kUploadFormat = "%@/servlet/userImageUpload?";

// Which parser reads a pace's reply and which list receives it, whichever
// sender started the request. A pace not listed (151, 1311) has its reply
// dropped.
struct Reader {
  int pace;
  AnalyticalData::Result (AnalyticalData::*parse)(const kit::Value&) const;
  NetworkRequest::Results NetworkRequest::*list;
};

constexpr Reader kReaders[] = {
    {88, &AnalyticalData::AnalyticalDataWithTokenInDictionary, &NetworkRequest::TokenArray},
    {99, &AnalyticalData::AnalyticalDataWithKeyInDictionary, &NetworkRequest::KeyArray},
    {100, &AnalyticalData::AnalyticalDataWithLoginInDictionary, &NetworkRequest::loginInArray},
    {101, &AnalyticalData::AnalyticalDataWithNewLoginInDictionary, &NetworkRequest::theNewLoginInArray},
    {102, &AnalyticalData::AnalyticalDataWithGetNumberInDictionary, &NetworkRequest::gerNumberArray},
    {103, &AnalyticalData::AnalyticalDataWithNewLoginOneInDictionary, &NetworkRequest::theNewLoginAgenInArray},
    {110, &AnalyticalData::AnalyticalDataWithHomeDictionary, &NetworkRequest::homeArray},
    {120, &AnalyticalData::AnalyticalDataWithSDakaDictionary, &NetworkRequest::serverdataArray},
    {121, &AnalyticalData::AnalyticalDataWithDakaDictionary, &NetworkRequest::currentDateArray},
    {122, &AnalyticalData::AnalyticalDataWithDaKaRecordDictionary, &NetworkRequest::DaKaRecordArray},
    {130, &AnalyticalData::AnalyticalDataWithFeedbackDictionary, &NetworkRequest::FeedbackArray},
    {131, &AnalyticalData::AnalyticalDataWithupUserIconeDictionary, &NetworkRequest::upUserIconeArray},
    {132, &AnalyticalData::AnalyticalDataWithreviewUpdateDictionary, &NetworkRequest::reviewUpdateArray},
    {140, &AnalyticalData::AnalyticalDataWithBindingFuLiJuanDictionary, &NetworkRequest::BindingFuLiJuanArray},
    {141, &AnalyticalData::AnalyticalDataWithcheckBindingFuLiJuanDictionary,
     &NetworkRequest::checkBindingFuLiJuanArray},
    {142, &AnalyticalData::AnalyticalDataWithgetFuLiJuanDictionary, &NetworkRequest::getFuLiJuanArray},
    {143, &AnalyticalData::AnalyticalDataWithbalanceFuLiJuanDictionary, &NetworkRequest::balanceFuLiJuanArray},
    {150, &AnalyticalData::AnalyticalDataWithaddressListDictionary, &NetworkRequest::addressListArray},
    {160, &AnalyticalData::AnalyticalDataWithInformaitonListDictionary, &NetworkRequest::informationArray},
    {161, &AnalyticalData::AnalyticalDataWithNewsListDictionary, &NetworkRequest::NewsArray},
    {1007, &AnalyticalData::AnalyticalDataWithDaKaTimeInDictionary, &NetworkRequest::dakaTimeArray},
};

template <class Table>
auto findPace(const Table& table, int pace) -> decltype(&table[0]) {
  for (const auto& row : table)
    if (row.pace == pace) return &row;
  return nullptr;
}

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// User default "serverWai" / "serverNei", else the build's address.
std::string baseAddress(bool inner) {
  if (auto stored = defaults().stringForKey(inner ? "serverNei" : "serverWai")) return *stored;
  return kit::BuildSettings::get(inner ? "ServerInnerBase" : "ServerOuterBase");
}

// "%@" of a user default: "(null)" when it is missing.
kit::Value storedText(const char* key) { return kit::Value(defaults().stringForKey(key)); }

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

std::shared_ptr<kit::View> viewOf(const std::shared_ptr<kit::Object>& place) {
  return std::dynamic_pointer_cast<kit::View>(place);
}

// Messages go on the place when it is a view, else on the key window.
std::shared_ptr<kit::View> messageHost(const std::shared_ptr<kit::Object>& place) {
  if (auto view = viewOf(place)) return view;
  return keyWindow();
}

// A progress message can only sit on a view; a place that is none has none.
void hideProgress(const std::shared_ptr<kit::Object>& place) {
  if (auto view = viewOf(place)) warningColumn::dissMissHUDFromPlace(view);
}

}  // namespace

// ---- connectionPost ----------------------------------------------------------

void NetworkRequest::Connection::cancel() { owner_.cancelAll(); }

std::size_t NetworkRequest::Connection::runningCount() const { return owner_.inFlight_.size(); }

// ---- life --------------------------------------------------------------------

NetworkRequest::NetworkRequest() = default;

// Nothing is in flight by now: every connection keeps the object alive.
NetworkRequest::~NetworkRequest() = default;

void NetworkRequest::assignDelegate(std::weak_ptr<NetworkDelegate> delegate, unsigned ops) {
  delegate_ = std::move(delegate);
  delegateOps_ = ops;
}

// ---- sending -----------------------------------------------------------------

void NetworkRequest::sendMyNetWorkRequest_str_pace(int pace, const std::optional<std::string>& str,
                                                   const std::shared_ptr<kit::Object>& place) {
  send(Sender::Outer, pace, str, place);
}

void NetworkRequest::sendMyNetWorkRequest_str_pace1(int pace, const std::optional<std::string>& str,
                                                    const std::shared_ptr<kit::Object>& place) {
  send(Sender::Inner, pace, str, place);
}

void NetworkRequest::sendMyNetWorkRequestDaKa_str_pace(int pace, const std::optional<std::string>& str,
                                                       const std::shared_ptr<kit::Object>& place) {
  send(Sender::DaKa, pace, str, place);
}

bool NetworkRequest::networkAllows(Sender sender, const std::shared_ptr<kit::Object>& place) {
  const long kind = CheckNetwork::chexkNetwork();
  if (kind == 0) {
    if (sender != Sender::Inner) hideProgress(place);
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, kNoNetworkText, messageHost(place), 1);
    if (sender == Sender::Outer) KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
    if (sender != Sender::Inner && delegateImplements(NetworkDelegate::InitializeSelf)) {
      if (auto d = delegate()) d->initializeSelf();
    }
    return false;
  }
  if (kind == 1 && sender != Sender::Outer) {
    hideProgress(place);
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, kNotInnerText, messageHost(place), 2);
    if (sender == Sender::DaKa) KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
    return false;
  }
  return true;
}

std::string NetworkRequest::bodyFor(int pace, const std::optional<std::string>& str) const {
  if (!str) return {};
  if (pace == 99 || pace == 100) return *str;
  return *str + kit::format("&userName=%@&equipNo=%@", {storedText("userName"), storedText("openUDIDStr")});
}

void NetworkRequest::send(Sender sender, int pace, const std::optional<std::string>& str,
                          const std::shared_ptr<kit::Object>& place) {
  if (!networkAllows(sender, place)) return;
  select_ = pace;
  const std::string body = bodyFor(pace, str);

  if (sender == Sender::DaKa) {
    urlStr_.clear();
    if (pace != kTokenPace) return;
    urlStr_ = kit::format(kTokenFormat, {baseAddress(true)});
    connectionPost(body);
    return;
  }

  const Route* route = sender == Sender::Outer ? findPace(kOuterRoutes, pace) : findPace(kInnerRoutes, pace);
  if (!route) {
    // No screen sends such a pace; it fails at once rather than going nowhere.
    urlStr_.clear();
    kit::Log::warning(kLog, "pace " + std::to_string(pace) + " has no address; reported as failed");
    reportFailureLater(pace);
    return;
  }
  if (!route->format) {
    revizojavaUpdateImage();
    return;
  }
  urlStr_ = kit::format(route->format, {baseAddress(route->inner)});
  connectionPost(body);
}

void NetworkRequest::connectionPost(const std::string& body) {
  kit::HttpRequest request(kit::HttpMethod::Post, urlStr_);
  request.cachePolicy = kit::CachePolicy::UseProtocolCachePolicy;
  request.timeoutSeconds = kPostTimeout;
  PublicMethods::writeToHeader(request);
  request.setParameterText(body);
  start(std::move(request), select_);
}

void NetworkRequest::start(kit::HttpRequest request, int pace) {
  auto self = std::static_pointer_cast<NetworkRequest>(shared_from_this());
  auto connection = kit::URLConnection::start(std::move(request), self);
  // Callbacks are posted to this loop, so none can come before the entry.
  inFlight_.push_back(InFlight{std::move(connection), pace, {}});
}

void NetworkRequest::reportFailureLater(int pace) {
  std::weak_ptr<NetworkDelegate> delegate = delegate_;
  kit::RunLoop::current().post([delegate, pace] {
    if (auto d = delegate.lock()) d->baseHide(kit::format("%d", {pace}));
  });
}

// ---- head-image uploads ------------------------------------------------------

void NetworkRequest::revizojavaUpdateImage_type(const kit::Bytes& image, const std::string& type) {
  select_ = type == "0" ? kHeadImagePace : kOtherImagePace;
  urlStr_ = kit::format(kUploadFormat, {baseAddress(false)});
  std::vector<std::pair<std::string, std::string>> fields = {{"userName", kit::describe(storedText("userName"))}};
  if (type != "0") fields.emplace_back("headImage", "1");
  uploadImage(image, fields, kUploadTimeout, true);
}

void NetworkRequest::revizojavaUpdateImage() {
  kit::Bytes png;
  if (auto stored = PublicMethods::readLocalPic()) png = stored->pngData();
  urlStr_ = kit::format(kUploadFormat, {baseAddress(false)});
  uploadImage(png, {{"userName", kit::describe(storedText("userName"))}}, kPostTimeout, false);
}

void NetworkRequest::uploadImage(const kit::Bytes& image,
                                 const std::vector<std::pair<std::string, std::string>>& fields, double timeout,
                                 bool sealedHeaders) {
  kit::MultipartForm form(kBoundary);
  for (const auto& [name, value] : fields) form.addText(name, value);
  form.addFile("file", "icon.png", "image/png", image);

  kit::HttpRequest request(kit::HttpMethod::Post, urlStr_);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalCacheData;
  request.timeoutSeconds = timeout;
  if (sealedHeaders) PublicMethods::writeToHeader(request);
  request.setMultipartForm(form);
  start(std::move(request), select_);
}

// ---- receiving ---------------------------------------------------------------

NetworkRequest::InFlight* NetworkRequest::find(const std::shared_ptr<kit::URLConnection>& connection) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                         [&](const InFlight& entry) { return entry.connection == connection; });
  return it == inFlight_.end() ? nullptr : &*it;
}

std::optional<NetworkRequest::InFlight> NetworkRequest::take(const std::shared_ptr<kit::URLConnection>& connection) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                         [&](const InFlight& entry) { return entry.connection == connection; });
  if (it == inFlight_.end()) return std::nullopt;
  InFlight entry = std::move(*it);
  inFlight_.erase(it);
  return entry;
}

void NetworkRequest::connection_didReceiveResponse(const std::shared_ptr<kit::URLConnection>& connection,
                                                   const kit::HttpResponse& response) {
  if (!find(connection)) return;
  // Only the check's own cancel acts here; its answer is not used.
  PublicMethods::quiteErp_connectionPost(&response, connection);
  if (connection->isFinished()) {
    take(connection);
    return;
  }
  if (InFlight* entry = find(connection)) entry->receivedData.clear();
}

void NetworkRequest::connection_didReceiveData(const std::shared_ptr<kit::URLConnection>& connection,
                                               const kit::Bytes& data) {
  if (InFlight* entry = find(connection))
    entry->receivedData.insert(entry->receivedData.end(), data.begin(), data.end());
}

void NetworkRequest::connectionDidFinishLoading(const std::shared_ptr<kit::URLConnection>& connection) {
  auto entry = take(connection);
  if (entry) deliver(entry->pace, entry->receivedData);
}

void NetworkRequest::connection_didFailWithError(const std::shared_ptr<kit::URLConnection>& connection,
                                                 const kit::HttpError& error) {
  auto entry = take(connection);
  if (!entry) return;
  kit::Log::info(kLog, "pace " + std::to_string(entry->pace) + " failed: " + error.text);
  if (auto d = delegate()) d->baseHide(kit::format("%d", {entry->pace}));
}

void NetworkRequest::deliver(int pace, const kit::Bytes& body) {
  const Reader* reader = findPace(kReaders, pace);
  if (!reader) return;
  // A body that is not JSON reaches the parser as nil.
  const kit::Value reply = kit::Value::fromJSONData(body);
  (this->*reader->list).set((an_.*reader->parse)(reply));
}

void NetworkRequest::cancelAll() {
  // Moved out first: a cancelled connection calls nothing, but the entries
  // must not be touched while cancelling.
  std::vector<InFlight> running = std::move(inFlight_);
  inFlight_.clear();
  for (const InFlight& entry : running) entry.connection->cancel();
}

// ---- alert -------------------------------------------------------------------

void NetworkRequest::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  if (buttonIndex != 0) return;
  KTLOAppHooks::shared().showLoginView();
}
