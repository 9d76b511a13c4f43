#pragma once
// The library's helpers: input rules, time stamps, the container of begun
// timed events, JSON in and out, the session counters in user defaults, the
// device facts read from the system, and the exception row. Stateless but
// for the event container, which belongs to the main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Value.h"

class KLAEvent;
class KLAException;

class KLAUtil {
 public:
  // ---- input rules: non-nil and not blank after trimming white space and line ends
  static bool validateAppkey(const std::optional<std::string>& appKey);
  static bool validateEventId(const std::optional<std::string>& eventId);

  // Milliseconds since 1970 by the process clock, truncated.
  static std::int64_t getTimeStamp();

  // Begun timed events by container key. Main thread only.
  static std::unordered_map<std::string, KLAEvent>& eventContainer();

  // ---- JSON
  // The compact JSON text; nullopt for nil.
  static std::optional<std::string> parseDictToJson(const kit::Value& dictionary);
  // The dictionary / array read back; nil for empty or malformed data and
  // for JSON of another shape.
  static kit::Value parseJsonToDict(const kit::Bytes& data);
  static kit::Value parseJsonToArray(const kit::Bytes& data);

  // Whether the interface is held in landscape now. Main thread.
  static bool isHorizontal();

  // ---- user defaults: "session_times" (0 when missing) and "kla_fs"
  static std::int64_t getSessionTimes();
  static void setSessionTimes(std::int64_t times);
  static void setFirstUseTime(const std::string& yyyyMMdd);
  static std::optional<std::string> getFirstUseTime();

  // ---- device facts, read from the system each time
  static std::string getOSVersion();         // "iOS|9.3"
  static std::string getScreenResolution();  // height x width in points, "568x320"
  static std::string getDeviceType();        // "iPhone6,2"
  static std::int32_t getCarrier();          // 0 电信, 1 移动, 2 联通, -1 other or none
  static std::string getNetworkInfo();       // "WIFI", "2G", "3G", "4G" or "-1"
  static std::string getUDID();              // 40 lower-case hexadecimal characters
  // Bytes sent / received by the network interfaces other than loopback,
  // 32-bit sums that wrap; 0 when the interface list cannot be read.
  static std::int32_t getUploadByte();
  static std::int32_t getDownloadByte();
  static std::string getSdkVersion();  // "1.2.3"

  // The exception row as JSON text: the exception's own stack, else the one
  // handed in.
  static std::string handleException_withCallStack(const KLAException& exception,
                                                   const std::vector<std::string>& callStack);
};
