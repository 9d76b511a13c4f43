/*
 * Connects the public calls to the event rows, the log store and the session handling. The start
 * checks the app key, fills in the device facts, opens the store and launches a session; until it
 * has published the store in gStore, rows are dropped. Immediate events are built and stored in
 * one go. Timed events wait in KLAUtil's container under a key made from their id and label or
 * event key, and the matching end call removes them, sets the duration and stores the row.
 */
#include "analytics/KLALibrary.h"

#include <atomic>
#include <memory>

#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLADeviceInfo.h"
#include "analytics/KLAEvent.h"
#include "analytics/KLAException.h"
#include "analytics/KLALogger.h"
#include "analytics/KLASessionHandler.h"
#include "analytics/KLAUncaughtExceptionHandler.h"
#include "analytics/KLAUtil.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"

namespace {

constexpr std::size_t kMaxChannelLength = 20;

// Set by the start; the store lives for the process.
std::atomic<KLADataService*> gStore{nullptr};
// The session handler of the last start; main thread. Lives for the process.
std::shared_ptr<KLASessionHandler>& sessionHandler() {
  // Allocated and never deleted, so the handler is not destroyed by static destructors at process
  // exit.
  static auto* handler = new std::shared_ptr<KLASessionHandler>;
  return *handler;
}

// Between two tests of one process: not started, as in a new process.
const kit::ResetForTesting kForgottenBetweenTests([] {
  gStore = nullptr;
  sessionHandler().reset();
});

// Container keys. Each part is written with its length (nil as "~"), so
// ("ab", "c") and ("a", "bc") never meet in one slot, nor nil and "(null)".
std::string keyPart(const KLAText& part) {
  // ("ab", "c") becomes "2:ab1:c" and ("a", "bc") becomes "1:a2:bc". A present part begins with a
  // digit, so it cannot be mistaken for "~".
  return part ? std::to_string(part->size()) + ":" + *part : std::string("~");
}
// One part needs no length. The differing prefixes keep the kinds of timed event apart even when
// their ids are equal.
std::string pageKey(const std::string& pageId) { return "J_P_" + pageId; }
std::string labelKey(const KLAText& eventId, const KLAText& label) {
  return "J_L_" + keyPart(eventId) + keyPart(label);
}
std::string labelledEventKey(const KLAText& eventId, const KLAText& eventKey) {
  return "J_K_" + keyPart(eventId) + keyPart(eventKey);
}
std::string attributedEventKey(const KLAText& eventId, const KLAText& eventKey) {
  return "J_A_" + keyPart(eventId) + keyPart(eventKey);
}

void store(const kit::Value& row) {
  KLADataService* dataService = gStore.load();
  // A nil row is how KLAEvent reports that it could not be built, so callers pass its result on
  // unchecked.
  if (!dataService || row.isNil()) return;
  dataService->insert(KLAUtil::parseDictToJson(row));
}

KLAEvent eventBegunNow(const KLAText& eventId) {
  KLAEvent event;
  event.eventId = eventId;
  event.beginTimeSt = KLAUtil::getTimeStamp();
  return event;
}

void recordEvent(const KLAText& eventId, const KLAText& label, const kit::Value& attributes, std::int32_t duration) {
  if (!KLAUtil::validateEventId(eventId)) return;
  KLAEvent event = eventBegunNow(eventId);
  event.label = label;
  event.setDuration(duration);
  event.setAttributes(attributes);
  store(event.createDict());
}

void beginTimed(const std::string& key, KLAEvent event) {
  // A second begin under the same key replaces the waiting event, and its time counts from the
  // later begin.
  KLAUtil::eventContainer().insert_or_assign(key, std::move(event));
}

// Ends the event under the key: stamps it, lets `finish` adjust it, stores
// its row and forgets it.
template <typename Finish>
void endTimed(const std::string& key, Finish finish) {
  auto& container = KLAUtil::eventContainer();
  auto found = container.find(key);
  if (found == container.end()) return;
  KLAEvent event = std::move(found->second);
  // Erased before the row is built, so the event is forgotten even when createDict() refuses it,
  // and a repeated end call finds nothing.
  container.erase(found);
  // Begun at 1000 and ended at 4500, the event gets a duration of 3500. If the clock has gone back
  // behind the begin, the end is ignored and the duration stays 0.
  event.setEndTimeSt(KLAUtil::getTimeStamp());
  finish(event);
  store(event.createDict());
}

std::string today() {
  kit::DateFormatter formatter("yyyyMMdd");
  return formatter.stringFromDate(kit::Date::now());
}

}  // namespace

// ---- settings ---------------------------------------------------------------

void KLALibrary::setAppVersion(const KLAText& appVersion) {
  if (appVersion) KLADeviceInfo::getDevice().setAPP_VERSION(*appVersion);
}

void KLALibrary::setCrashReportEnabled(bool enabled) { KLAConstants::setCrashReportEnabled(enabled); }

void KLALibrary::setDebugMode(bool debug) { KLALogger::setDebugMode(debug); }

void KLALibrary::setDataSavePath(const KLAText& path) {
  // A blank path is ignored, but an accepted one is passed on untrimmed.
  if (path && !kit::trim(*path).empty()) KLAConstants::setDataFilePath(*path);
}

// ---- start --------------------------------------------------------------------

void KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(const KLAText& appKey, const KLAText& accessKey,
                                                                    const KLAText& channelName, std::int32_t policy) {
  // An invalid key abandons the whole start, before the crash handler is installed or the store
  // opened.
  if (!KLAUtil::validateAppkey(appKey)) return;
  // The setting is read here, so it has to be changed before the start to decide whether this call
  // installs the handler.
  if (KLAConstants::crashReportEnabled()) KLAUncaughtExceptionHandler::install();

  auto& device = KLADeviceInfo::getDevice();
  // On a second start the device keeps its first app key, while the access key and channel below
  // are replaced.
  device.setAPP_KEY(*appKey);
  device.setAccessKey(accessKey.value_or(""));
  // The length counts UTF-16 units: a name of 20 is used, while one of 21, an empty one or nil
  // gives kDefaultChannel.
  const bool channelUsable =
      channelName && !channelName->empty() && kit::utf16Length(*channelName) <= kMaxChannelLength;
  device.setCHANNEL_NAME(channelUsable ? *channelName : kDefaultChannel);

  KLAConstants::setReportPolicy(policy);

  auto& dataService = KLADataService::getDataService();
  dataService.createTables({KLAConstants::kEventTable, KLAConstants::kErrorTable});
  // Published only after createTables() has returned, so no row is sent to the store before its
  // tables were requested.
  gStore.store(&dataService);

  if (KLAUtil::getSessionTimes() == 0) KLAUtil::setFirstUseTime(today());

  // A second start replaces the handler; the old one's observers go with it.
  auto& handler = sessionHandler();
  // The new handler is created before the assignment lets go of the previous one.
  handler = KLASessionHandler::initWithDataservice(dataService);
  handler->registerForApplicationNotifications();
  handler->lanuchSession();
}

void KLALibrary::startWithAppkey_accesskey(const KLAText& appKey, const KLAText& accessKey) {
  startWithAppkey_accesskey_channelName_reportPolicy(appKey, accessKey, kDefaultChannel, KLAReportPolicyInterval);
}

// ---- events ---------------------------------------------------------------------

void KLALibrary::appLaunchEvent() { store(eventBegunNow(std::nullopt).createLaunchLogDict()); }

void KLALibrary::event(const KLAText& eventId) { event_label(eventId, std::nullopt); }

void KLALibrary::event_label(const KLAText& eventId, const KLAText& label) {
  recordEvent(eventId, label, kit::Value(), 0);
}

void KLALibrary::event_attributes(const KLAText& eventId, const kit::Value& attributes) {
  recordEvent(eventId, std::nullopt, attributes, 0);
}

void KLALibrary::event_duration(const KLAText& eventId, std::int32_t duration) {
  recordEvent(eventId, std::nullopt, kit::Value(), duration);
}

void KLALibrary::event_label_duration(const KLAText& eventId, const KLAText& label, std::int32_t duration) {
  recordEvent(eventId, label, kit::Value(), duration);
}

void KLALibrary::event_attributies_duration(const KLAText& eventId, const kit::Value& attributes,
                                            std::int32_t duration) {
  recordEvent(eventId, std::nullopt, attributes, duration);
}

void KLALibrary::visitPage_duration(const KLAText& pageId, std::int32_t duration) {
  // The page id is not validated on this path, and the row takes the visit-page form.
  KLAEvent event = eventBegunNow(pageId);
  event.setDuration(duration);
  store(event.createVisitPageLogDict());
}

void KLALibrary::logPageView_duration(const KLAText& pageId, std::int32_t duration) {
  // Here the page id serves as an ordinary event id: it is validated and yields an event row, not
  // a visit-page row.
  recordEvent(pageId, std::nullopt, kit::Value(), duration);
}

// ---- timed events -------------------------------------------------------------------

void KLALibrary::beginEvent(const KLAText& eventId) { beginEvent_label(eventId, std::nullopt); }

void KLALibrary::endEvent(const KLAText& eventId) { endEvent_label(eventId, std::nullopt); }

void KLALibrary::beginEvent_label(const KLAText& eventId, const KLAText& label) {
  if (!KLAUtil::validateEventId(eventId)) return;
  KLAEvent event = eventBegunNow(eventId);
  event.label = label;
  beginTimed(labelKey(eventId, label), std::move(event));
}

void KLALibrary::endEvent_label(const KLAText& eventId, const KLAText& label) {
  // A nil check is enough, since an id that beginEvent_label() rejected has no slot to be found.
  if (!eventId) return;
  // The label is part of the key, so it must equal the one given at the begin: an event begun with
  // "x" is not ended by "y" and goes on waiting.
  endTimed(labelKey(eventId, label), [&](KLAEvent& event) { event.label = label; });
}

void KLALibrary::beginEvent_label_eventKey(const KLAText& eventId, const KLAText& label, const KLAText& eventKey) {
  if (!KLAUtil::validateEventId(eventId)) return;
  KLAEvent event = eventBegunNow(eventId);
  event.label = label;
  // The label is left out of this key, so it may change between begin and end. Runs of the same
  // event can overlap if their event keys differ.
  beginTimed(labelledEventKey(eventId, eventKey), std::move(event));
}

void KLALibrary::endEvent_label_eventKey(const KLAText& eventId, const KLAText& label, const KLAText& eventKey) {
  if (!eventId) return;
  endTimed(labelledEventKey(eventId, eventKey), [&](KLAEvent& event) {
    // A nil label keeps the one from the begin.
    if (label) event.label = label;
  });
}

void KLALibrary::beginEvent_attributes_eventKey(const KLAText& eventId, const kit::Value& attributes,
                                                const KLAText& eventKey) {
  if (!KLAUtil::validateEventId(eventId)) return;
  KLAEvent event = eventBegunNow(eventId);
  event.setAttributes(attributes);
  beginTimed(attributedEventKey(eventId, eventKey), std::move(event));
}

void KLALibrary::endEvent_attributes_eventKey(const KLAText& eventId, const kit::Value& attributes,
                                              const KLAText& eventKey) {
  if (!eventId) return;
  // Attributes of the end are merged over those of the begin: {"a": 1} ended with {"a": 2, "b": 3}
  // is stored as {"a": 2, "b": 3}. The limit of 20 applies to the merged set.
  endTimed(attributedEventKey(eventId, eventKey), [&](KLAEvent& event) { event.setAttributes(attributes); });
}

void KLALibrary::beginPageView(const KLAText& pageId) {
  if (!KLAUtil::validateEventId(pageId)) return;
  // The id is checked first because *pageId needs a value.
  beginTimed(pageKey(*pageId), eventBegunNow(pageId));
}

void KLALibrary::endPageView(const KLAText& pageId) {
  if (!KLAUtil::validateEventId(pageId)) return;
  // Nothing is adjusted at the end, and the page is stored as an event row with the page id as its
  // event id.
  endTimed(pageKey(*pageId), [](KLAEvent&) {});
}

// ---- exceptions ----------------------------------------------------------------------

void KLALibrary::reportException(const KLAException& exception) {
  KLADataService* dataService = gStore.load();
  if (!dataService) return;
  // Goes straight to the error table, so the length limit that insert() puts on event rows is not
  // applied here. The stack is the one held by the exception, which is empty if it was neither
  // raised nor given one.
  dataService->insertIntoTable_log(KLAConstants::kErrorTable,
                                   KLAUtil::handleException_withCallStack(exception, exception.callStackSymbols()));
}
