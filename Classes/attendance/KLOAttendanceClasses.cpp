/*
 * Puts the attendance screens into the shared class registry, once per process however often it is
 * called. Each available screen registers itself, then the two leave screens get a pending entry
 * unless the registry already knows them.
 */
#include "attendance/KLOAttendanceClasses.h"

#include <memory>
#include <mutex>

#include "attendance/AttenceListViewController.h"
#include "attendance/DaKaRecordViewController.h"
#include "attendance/DaKaViewController.h"
#include "attendance/DakaLocalNotificationViewController.h"
#include "attendance/ExtraWorkRuleViewController.h"
#include "attendance/KLOAttendanceRecordViewController.h"
#include "foundation/ClassRegistry.h"

void KLOAttendanceClasses::registerClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto& registry = kit::ClassRegistry::shared();
    KLOAttendanceRecordViewController::registerClass();
    DaKaViewController::registerClass();
    DaKaRecordViewController::registerClass();
    DakaLocalNotificationViewController::registerClass();
    AttenceListViewController::registerClass();
    ExtraWorkRuleViewController::registerClass();
    // Only a name whose status is Missing is declared, so a screen already known under that name
    // keeps its entry.
    for (const char* screen : {"HolidayViewController", "ExtraWorkListViewController"})
      if (registry.status(screen) == kit::ClassRegistry::Status::Missing)
        registry.declarePending(screen, kit::ClassRegistry::Kind::Screen);
  });
}
