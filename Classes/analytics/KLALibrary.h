#pragma once
// The analytics library's public face: settings taken before the start,
// the start, and the recording operations (events, launches, page views,
// timed events, caught exceptions). Every operation returns nothing and
// reports no failure: invalid ids, unknown timed events and rows that
// cannot be built are dropped.
//
// Call everything on the main thread (the timed events' container lives
// there). Before the start nothing is recorded. Durations are milliseconds;
// a negative one is stored as 0.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Value.h"

class KLAException;

using KLAText = std::optional<std::string>;

class KLALibrary {
 public:
  static constexpr const char* kDefaultChannel = "App Store";

  // ---- settings before the start
  static void setAppVersion(const KLAText& appVersion);
  static void setCrashReportEnabled(bool enabled);
  static void setDebugMode(bool debug);
  static void setDataSavePath(const KLAText& path);

  // ---- start
  static void startWithAppkey_accesskey_channelName_reportPolicy(const KLAText& appKey, const KLAText& accessKey,
                                                                 const KLAText& channelName, std::int32_t policy);
  static void startWithAppkey_accesskey(const KLAText& appKey, const KLAText& accessKey);

  // ---- events
  static void appLaunchEvent();
  static void event(const KLAText& eventId);
  static void event_label(const KLAText& eventId, const KLAText& label);
  static void event_attributes(const KLAText& eventId, const kit::Value& attributes);
  static void event_duration(const KLAText& eventId, std::int32_t duration);
  static void event_label_duration(const KLAText& eventId, const KLAText& label, std::int32_t duration);
  static void event_attributies_duration(const KLAText& eventId, const kit::Value& attributes, std::int32_t duration);
  static void visitPage_duration(const KLAText& pageId, std::int32_t duration);
  static void logPageView_duration(const KLAText& pageId, std::int32_t duration);

  // ---- timed events
  static void beginEvent(const KLAText& eventId);
  static void endEvent(const KLAText& eventId);
  static void beginEvent_label(const KLAText& eventId, const KLAText& label);
  static void endEvent_label(const KLAText& eventId, const KLAText& label);
  static void beginEvent_label_eventKey(const KLAText& eventId, const KLAText& label, const KLAText& eventKey);
  static void endEvent_label_eventKey(const KLAText& eventId, const KLAText& label, const KLAText& eventKey);
  static void beginEvent_attributes_eventKey(const KLAText& eventId, const kit::Value& attributes,
                                             const KLAText& eventKey);
  static void endEvent_attributes_eventKey(const KLAText& eventId, const kit::Value& attributes,
                                           const KLAText& eventKey);
  static void beginPageView(const KLAText& pageId);
  static void endPageView(const KLAText& pageId);

  // ---- exceptions the application caught; the process goes on
  static void reportException(const KLAException& exception);
};
