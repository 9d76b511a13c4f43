/*
 * Implements the host screen and the static operations the script calls. The two sides meet in one
 * process-wide BridgeState: the screen's location callbacks put beacon records and the heading
 * there, and the script polls them out. In the other direction the static operations hold no
 * pointer to a screen, so they post notifications, which the observers set in viewDidLoad act on.
 * File operations go through GameFiles and database operations through AppDataManager; most
 * results return as JSON text or as nothing.
 */
#include "RootViewController.h"

#include <cmath>

#include "AppDataManager.h"
#include "CEncrypt.h"
#include "DbResource.h"
#include "DownloadTask.h"
#include "GameFiles.h"
#include "SyncQueue.h"
#include "ZlibInflate.h"
#include "device/CentralManager.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "foundation/TextForms.h"
#include "net/HttpRequest.h"
#include "ui/NavigationController.h"
#include "ui/View.h"
#include "ui/WebView.h"

namespace {

constexpr const char* kLog = "game";
constexpr const char* kExitApp = "ktmap-exitApp";
constexpr const char* kExitApp2 = "ktmap-exitApp2";
constexpr const char* kShowLoading = "ktmap-showLoading";
constexpr const char* kHideLoading = "ktmap-hideLoading";
constexpr const char* kOpenWebPage = "ktmap-openWebPage";

// Process-wide state of the bridge, kept until the process ends.
struct BridgeState {
  // Filled by the ranging callback up to kBeaconQueueLimit records, and drained one record per
  // getBeaconInfo call.
  SyncQueue<kit::Value> beaconQueue;
  // Script text in order of arrival, put in by runJsCode and taken out by getJsCode.
  SyncQueue<std::string> jsCodeQueue;
  // In degrees. It is 0 until the first heading report, so a direction of 0 can mean either north
  // or no reading yet.
  float currentHeading = 0;
  // Stays empty until setErpInfo is first called, which getUserInfo reports as nothing rather than
  // as an empty record.
  std::optional<kit::Dictionary> erpInfo;
  // Hands the page from openWebPage_top to the screen's observer, and still holds it after
  // closeWebPage.
  std::shared_ptr<kit::WebView> gameWebView;
};

// Built on first use, so the reset block below and the static operations can reach it whatever the
// order in which other globals are set up.
BridgeState& state() {
  static BridgeState instance;
  return instance;
}

// Between two tests of one process: nothing queued, no heading, user or
// page, as in a new process.
const kit::ResetForTesting kForgottenBetweenTests([] {
  state().beaconQueue.clear();
  state().jsCodeQueue.clear();
  state().currentHeading = 0;
  state().erpInfo.reset();
  state().gameWebView.reset();
});

// The status bar's 20 points came off the drawable area with system 7.
bool systemHasStatusBarInView() { return kit::intValue(kit::DeviceProfile::current().systemVersion()) >= 7; }

// Wraps the rows as {"data": [...]} in the compact JSON form, while the device and beacon records
// use the pretty one.
std::string dataResult(const DbResource::Rows& rows) {
  return kit::Value::dictionary({{"data", kit::Value(rows)}}).toJSON(false);
}

// File bytes that are not valid UTF-8 become nothing, so the script is not handed broken text.
std::optional<std::string> utf8(std::string bytes) {
  if (!kit::isValidUTF8(bytes)) return std::nullopt;
  return bytes;
}

}  // namespace

RootViewController::RootViewController() = default;

// The observers are registered under this raw pointer, so they have to be gone before the address
// can be reused by another object.
RootViewController::~RootViewController() { kit::NotificationCenter::defaultCenter().removeObserver(this); }

// ---- life cycle ---------------------------------------------------------------------------

void RootViewController::viewDidLoad() {
  observeNotifications();
  // Created so the system sets up Bluetooth for the beacons; not kept.
  kit::CentralManager::make({}, nullptr);
  locationManager_ = kit::LocationManager::make();
  locationManager_->setDelegate(selfAs<kit::LocationManagerDelegate>());
  if (locationManager_->respondsToSelector("requestWhenInUseAuthorization"))
    locationManager_->requestWhenInUseAuthorization();
  // Has to happen before the screen appears, since viewDidAppear ranges whatever regions are in
  // the map by then.
  buildBeaconRegions();
}

void RootViewController::viewDidAppear(bool animated) {
  // The location manager is created in viewDidLoad; before that there is nothing to start.
  if (!locationManager_) return;
  for (const auto& [region, beacons] : rangedRegions_) locationManager_->startRangingBeaconsInRegion(region);
  locationManager_->startUpdatingHeading();
}

void RootViewController::viewDidDisappear(bool animated) {
  if (!locationManager_) return;
  // Mirrors viewDidAppear region by region, so ranging and the compass stop while the screen is
  // hidden. The last heading and the queued beacon records stay readable by the script.
  for (const auto& [region, beacons] : rangedRegions_) locationManager_->stopRangingBeaconsInRegion(region);
  locationManager_->stopUpdatingHeading();
}

void RootViewController::observeNotifications() {
  auto& center = kit::NotificationCenter::defaultCenter();
  // A second set-up must not pop the screen twice on one exit.
  center.removeObserver(this);
  // The notification centre holds these blocks. A strong reference in them would keep the screen
  // alive, and its destructor, which removes them, would not run.
  std::weak_ptr<ViewController> weak = self();
  center.addObserver(this, kExitApp, [weak](const kit::Notification&) {
    auto screen = weak.lock();
    if (!screen) return;
    auto* navigation = screen->navigationController();
    // The pop takes off whichever screen is on top, so it is done just when that is this one;
    // otherwise an exit would close a screen lying over the game.
    if (navigation && navigation->topViewController() == screen) navigation->popViewControllerAnimated(true);
  });
  // Nothing is shown while the game loads.
  center.addObserver(this, kShowLoading, [](const kit::Notification&) {});
  center.addObserver(this, kHideLoading, [](const kit::Notification&) {});
  center.addObserver(this, kOpenWebPage, [weak](const kit::Notification&) {
    auto screen = weak.lock();
    // The notification carries no page. The block reads the shared slot, which openWebPage_top
    // fills before it posts.
    auto page = state().gameWebView;
    if (screen && page) screen->view()->addSubview(page);
  });
}

void RootViewController::buildBeaconRegions() {
  const std::string uuid = kit::BuildSettings::get(kProximityUUIDSetting);
  auto region = kit::BeaconRegion::make(uuid, kRegionName);
  // With a setting that is not a UUID both maps stay empty: viewDidAppear then ranges nothing,
  // while the compass still runs.
  if (!region) {
    kit::Log::error(kLog, "the beacons' proximity UUID setting is not a UUID");
    return;
  }
  // Keyed by the UUID as the region holds it, not by the setting's own text, because the ranging
  // callback looks names up by a beacon's proximityUUID.
  supportedProximityUUIDs_[region->proximityUUID] = kRegionName;
  rangedRegions_[*region] = kit::Array{};
}

// ---- location reports -----------------------------------------------------------------------

void RootViewController::locationManager_didRangeBeacons_inRegion(kit::LocationManager& manager,
                                                                 const std::vector<kit::Beacon>& beacons,
                                                                 const kit::BeaconRegion& region) {
  for (const auto& beacon : beacons) {
    if (beacon.rssi == 0) continue;  // strength unknown
    // A UUID that is not in the map still yields a record, with an empty name.
    auto name = supportedProximityUUIDs_.find(beacon.proximityUUID);
    kit::Value record = kit::Value::dictionary(
        {{"name", name == supportedProximityUUIDs_.end() ? kit::Value() : kit::Value(name->second)},
         {"uuid", beacon.proximityUUID},
         {"major", beacon.major},
         {"minor", beacon.minor},
         {"rssi", beacon.rssi},
         {"acc", static_cast<double>(static_cast<float>(beacon.accuracy))},
         {"received", static_cast<long long>(kit::Date::now().secondsSince1970 * 1000.0)}});
    // The cap keeps the queue from growing without end while the screen ranges and no script
    // polls.
    state().beaconQueue.appendKeepingAtMost(std::move(record), kBeaconQueueLimit);
  }
}

void RootViewController::locationManager_didUpdateHeading(kit::LocationManager& manager, const kit::Heading& heading) {
  // Magnetic, not true, north. Each report replaces the last, and no history is kept.
  state().currentHeading = static_cast<float>(heading.magneticHeading);
}

// ---- device facts, beacons, heading, user ---------------------------------------------------

std::string RootViewController::getDeviceInfo() {
  const auto& device = kit::DeviceProfile::current();
  // Screen sizes come in points and the script is given pixels: a width of 375 at scale 2 is
  // reported as 750.
  const double scale = device.screenScale();
  kit::Value info = kit::Value::dictionary({{"brand", "Apple"},
                                            {"model", device.machine()},
                                            {"density", scale},
                                            {"screenWidth", device.screenWidth() * scale},
                                            {"screenHeight", device.screenHeight() * scale},
                                            {"osVersionNo", device.systemVersion()}});
  // The key is left out altogether when the build version is not known.
  if (auto build = device.systemBuildVersion()) info.set("osVersion", *build);
  std::string text = info.toJSON(true);
  kit::Log::info(kLog, text);
  return text;
}

std::string RootViewController::nativeGetAppSize() {
  const auto& device = kit::DeviceProfile::current();
  const double scale = device.screenScale();
  double height = device.screenHeight();
  // Taken off in points, before scaling: a height of 667 at scale 2 gives (667 - 20) * 2 = 1294,
  // against 1334 on a system before 7.
  if (systemHasStatusBarInView()) height -= 20;
  std::string text =
      kit::Value::dictionary({{"width", device.screenWidth() * scale}, {"height", height * scale}}).toJSON(true);
  kit::Log::info(kLog, text);
  return text;
}

std::optional<std::string> RootViewController::getBeaconInfo() {
  // Taking removes the record, so each one is delivered once and the script has to call repeatedly
  // to empty the queue.
  auto record = state().beaconQueue.take();
  if (!record) return std::nullopt;
  return record->toJSON(true);
}

// Cuts the fraction off instead of rounding, so 359.9 gives 359 and not 360.
int RootViewController::getDirection() { return static_cast<int>(std::trunc(state().currentHeading)); }

std::optional<std::string> RootViewController::getUserInfo() {
  const auto& info = state().erpInfo;
  if (!info) return std::nullopt;
  return kit::Value(*info).toJSON(true);
}

// Replaces the whole record; keys of an earlier one are not merged in.
void RootViewController::setErpInfo(const kit::Dictionary& info) { state().erpInfo = info; }

// ---- the script-text queue ------------------------------------------------------------------

int RootViewController::runJsCode(const std::string& code) {
  // The code is not run here. It waits until getJsCode takes it, and the 1 says no more than that
  // it was queued.
  state().jsCodeQueue.append(code);
  return 1;
}

std::optional<std::string> RootViewController::getJsCode() { return state().jsCodeQueue.take(); }

// ---- files ------------------------------------------------------------------------------------

bool RootViewController::isFileExist(const std::string& path) {
  auto file = GameFiles::inDocuments(path);
  // Looks in Documents alone: a file that exists just in the bundle counts as missing until one of
  // the read operations has copied it over.
  return file && kit::FileSystem::shared().exists(*file);
}

std::optional<std::string> RootViewController::readFileOnSdcard(const std::string& path) {
  // Seeding comes first so that a file shipped in the bundle can be read on first use. It succeeds
  // just for a path inDocuments accepts, which is why the result of the same call can be
  // dereferenced below.
  if (!GameFiles::seedFromBundle(path)) return std::nullopt;
  auto content = kit::FileSystem::shared().read(*GameFiles::inDocuments(path));
  // A file that is present but cannot be read gives empty text; nothing is returned for a refused
  // or missing file and for bytes that are not UTF-8.
  if (!content) return std::string();
  return utf8(std::move(*content));
}

std::string RootViewController::writeFileOnSdcard_content(const std::string& path, const std::string& content) {
  // Failures come back as code 0 with a message, and success as code 1 without one, so the script
  // should test the code.
  auto failed = [](const char* message) {
    return kit::Value::dictionary({{"code", 0}, {"msg", message}}).toJSON(true);
  };
  auto file = GameFiles::inDocuments(path);
  if (!file) return failed("the path must stay inside Documents");
  auto& fs = kit::FileSystem::shared();
  std::string error;
  // Normalised first so that "logs/./a.txt" yields the folder "logs" and not "logs/.".
  const auto folder = file->lexically_normal().parent_path();
  // An existing file proves its folder exists, so the folder steps are skipped for it.
  if (!fs.exists(*file) && !fs.isFolder(folder) && !fs.makeFolders(folder, &error))
    return failed("failed to create the parent directory");
  if (!fs.writeAtomically(*file, content, &error)) {
    kit::Log::warning(kLog, "cannot write a game file: " + error);
    return failed("failed to create or the file");
  }
  return kit::Value::dictionary({{"code", 1}}).toJSON(true);
}

std::optional<std::string> RootViewController::readCompressedFile(const std::string& path) {
  if (!GameFiles::seedFromBundle(path)) return std::nullopt;
  auto content = kit::FileSystem::shared().read(*GameFiles::inDocuments(path));
  // Unlike readFileOnSdcard, an unreadable file is nothing here, and empty text stands for a file
  // of zero length.
  if (!content) return std::nullopt;
  // Handled before inflating, because zero bytes are not a valid zlib stream and would be reported
  // as a damaged file.
  if (content->empty()) return std::string();
  const kit::Bytes scrambled = kit::bytesOf(*content);
  // The order matters: the zlib stream shows up after decryptBytes_len has been applied to the raw
  // file bytes. A file prepared for this call has to be compressed first and scrambled second.
  auto inflated = inflateZlibStream(CEncrypt::decryptBytes_len(scrambled.data(), scrambled.size()));
  if (!inflated) {
    kit::Log::warning(kLog, "a compressed game file does not inflate: " + path);
    return std::nullopt;
  }
  return utf8(kit::textOf(*inflated));
}

bool RootViewController::copyAssetToSpecificPath_toSpecificPath(const std::string& source,
                                                                const std::string& destination) {
  return GameFiles::copyAsset(source, destination);
}

// ---- databases ------------------------------------------------------------------------------

std::string RootViewController::queryMapData_suffix_sql(const std::string& mapName,
                                                        const std::optional<std::string>& suffix,
                                                        const std::string& sql) {
  auto db = AppDataManager::getMapResource_suffix(mapName, suffix);
  // A database that cannot be had gives empty text, which is not JSON, so the script must check
  // for it before parsing. A query that ran gives an object with "data".
  return db ? dataResult(db->execQuery(sql)) : std::string();
}

std::optional<std::string> RootViewController::createMapQuery_suffix_sql(const std::string& mapName,
                                                                         const std::optional<std::string>& suffix,
                                                                         const std::string& sql) {
  auto db = AppDataManager::getMapResource_suffix(mapName, suffix);
  if (!db) return std::nullopt;
  // Returns the text that identifies the query, for later calls of
  // queryMapDataByPage_suffix_queryId_pageSize, or nothing on failure.
  return db->createPageQuery(sql);
}

std::optional<std::string> RootViewController::queryMapDataByPage_suffix_queryId_pageSize(
    const std::string& mapName, const std::optional<std::string>& suffix, const std::string& queryId,
    const kit::Value& pageSize) {
  // The database is looked up anew for each page, so map name and suffix must be those the query
  // was created with.
  auto db = AppDataManager::getMapResource_suffix(mapName, suffix);
  if (!db) return std::nullopt;
  auto page = db->queryNextPage_pageSize(queryId, pageSize);
  // No page at all is nothing, while a page without rows is still an object with an empty "data"
  // array.
  if (!page) return std::nullopt;
  return dataResult(*page);
}

std::string RootViewController::nativeQueryAppData(const std::string& sql) {
  // Same answers as queryMapData_suffix_sql, but the database name is fixed, so the script
  // supplies just the SQL.
  auto db = AppDataManager::getAppResource(kAppDatabase);
  return db ? dataResult(db->execQuery(sql)) : std::string();
}

std::optional<std::string> RootViewController::execUpdateAppSql(const std::string& sql) {
  auto db = AppDataManager::getAppResource(kAppDatabase);
  if (!db) return std::nullopt;
  return db->execUpdate(sql);
}

// ---- downloads, the overlay, loading, exit ----------------------------------------------------

void RootViewController::startDownload_savePath_saveFileName_funcName(const std::string& webUri,
                                                                     const std::string& savePath,
                                                                     const std::string& saveFileName,
                                                                     const std::string& funcName) {
  // The shared pointer is a temporary and no reference is kept here, so how long the task lives
  // after this statement is decided by the task itself.
  std::make_shared<DownloadTask>()->initDownloadTask_savePath_saveFileName_funcName(webUri, savePath, saveFileName,
                                                                                   funcName);
}

void RootViewController::openWebPage_top(const std::string& address, const kit::Value& top) {
  kit::Log::info(kLog, "web page top " + kit::describe(top));
  const auto& device = kit::DeviceProfile::current();
  const double scale = device.screenScale();
  // Text and numbers are both turned into whole pixels here.
  const int topPixels = top.isString() ? kit::intValue(top.asString()) : kit::intOf(top);
  // Pixels to points, then the status bar: a top of 88 at scale 2 gives 44, plus 20 from system 7
  // on makes 64. On a screen 667 points high the page is then 603 high, so it ends at the bottom
  // edge.
  double y = topPixels / scale;
  if (systemHasStatusBarInView()) y += 20;
  auto page = std::make_shared<kit::WebView>(kit::Rect{0, y, device.screenWidth(), device.screenHeight() - y});
  // Must be stored before the notification is posted, because the observer takes the page from
  // this slot.
  state().gameWebView = page;
  page->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, address));
  kit::NotificationCenter::defaultCenter().post(kOpenWebPage);
}

void RootViewController::closeWebPage() {
  // Takes the page off the screen but leaves it in the shared state, so gameWebView returns it
  // until another page replaces it. Closing with no page open does nothing.
  if (auto page = state().gameWebView) page->removeFromSuperview();
}

void RootViewController::showLoading() { kit::NotificationCenter::defaultCenter().post(kShowLoading); }

void RootViewController::hideLoading() { kit::NotificationCenter::defaultCenter().post(kHideLoading); }

// Does not end the process: the first notification makes the game screen pop itself if it is on
// top.
void RootViewController::exitApp() {
  auto& center = kit::NotificationCenter::defaultCenter();
  center.post(kExitApp);
  center.post(kExitApp2);
}

std::shared_ptr<kit::WebView> RootViewController::gameWebView() { return state().gameWebView; }
