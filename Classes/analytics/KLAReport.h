#pragma once
// Moves stored rows to the collector: the interval loop, the one-off batch
// pass, single chunks of at most five rows, and realtime reports. Works on
// the process-wide log store. The loop and the passes run on the default
// global queue; the chunk senders block (synchronous HTTP), so call them
// only from background queues.
#include <cstdint>
#include <string>

class KLAReport {
 public:
  static constexpr std::int32_t kChunkRows = 5;

  // Starts the interval loop unless one runs; 0 or less takes the
  // send-interval setting. The loop sleeps on the process clock.
  static void startIntervalReport(std::int32_t intervalSeconds);
  // One pass that sends chunks while the network is reachable, until a
  // round sends nothing.
  static void startBatchReport();
  // One chunk of the table in an envelope to the message URL; true when
  // something was sent and accepted (the sent rows are then deleted).
  static bool sendLogInTable(const std::string& tableName);
  // One chunk of exception rows, as their JSON array, to the error-log URL.
  static bool sendErrorLog();
  // Posts the text once in the background; the outcome is ignored.
  static void startRealtimeReport_withMessage(const std::string& url, const std::string& message);

 private:
  static void intervalPass(std::int32_t intervalSeconds);
};
