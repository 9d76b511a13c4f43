#include "analytics/KLAReport.h"

#include <mutex>
#include <optional>

#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLAMessage.h"
#include "analytics/KLANetworkService.h"
#include "analytics/KLAUtil.h"
#include "foundation/Dispatch.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"

namespace {

constexpr const char* kLogCategory = "analytics";

kit::DispatchQueue& uploadQueue() { return kit::DispatchQueue::global(kit::DispatchQueue::Priority::Default); }

// The batch pass and the interval pass run on a pool and may overlap. Each
// chunk is read, sent and deleted under this one claim: otherwise both read
// the same oldest rows, send them twice, and then delete twice as many,
// rows that were never sent among them.
std::mutex& sendClaim() {
  static std::mutex mutex;
  return mutex;
}

// The oldest rows of a table, read for sending.
struct Chunk {
  std::int32_t num = 0;
  std::string bodys;  // the rows' JSON array text
  kit::Value rows;    // the same, parsed
};

std::optional<Chunk> readRows(KLADataService& store, const std::string& table, std::int32_t limit) {
  kit::Value result = store.queryLogFormTable_limit(table, limit);
  if (!result.isDictionary()) return std::nullopt;
  Chunk chunk;
  chunk.num = kit::intValue(result["num"].asString());
  chunk.bodys = result["bodys"].asString();
  if (chunk.bodys.empty()) return std::nullopt;
  chunk.rows = KLAUtil::parseJsonToArray(kit::bytesOf(chunk.bodys));
  return chunk;
}

// The oldest rows that parse, at most five. A stored row that is not JSON
// would otherwise hold back every row behind it for good: the rows before
// it go out first, and once it is the oldest it is dropped.
std::optional<Chunk> readSendableChunk(KLADataService& store, const std::string& table) {
  for (;;) {
    auto chunk = readRows(store, table, KLAReport::kChunkRows);
    if (!chunk) return std::nullopt;
    if (chunk->rows.isArray()) return chunk;
    for (std::int32_t prefix = chunk->num - 1; prefix >= 1; --prefix) {
      auto shorter = readRows(store, table, prefix);
      if (!shorter) return std::nullopt;
      if (shorter->rows.isArray()) return shorter;
    }
    kit::Log::warning(kLogCategory, "dropped the oldest stored row of " + table + ": it is not JSON");
    store.deleteLogFromTable_index(table, 1);
  }
}

}  // namespace

void KLAReport::startIntervalReport(std::int32_t intervalSeconds) {
  const std::int32_t interval = intervalSeconds > 0 ? intervalSeconds : KLAConstants::sendTimeInterval();
  if (!KLAConstants::claimIntervalThread()) return;
  uploadQueue().async([interval] { intervalPass(interval); });
}

void KLAReport::intervalPass(std::int32_t intervalSeconds) {
  if (KLAConstants::shouldThreadStop()) {
    KLAConstants::setIntervalThreadRuning(false);
    KLAConstants::setShouldThreadStop(false);
    return;
  }
  if (KLANetworkService::isNetWorkReachability()) {
    sendLogInTable(KLAConstants::kEventTable);
    sendErrorLog();
  }
  // The sleep is a clock timer, so no worker is held while the loop waits.
  uploadQueue().asyncAfter(intervalSeconds, [intervalSeconds] { intervalPass(intervalSeconds); });
}

void KLAReport::startBatchReport() {
  uploadQueue().async([] {
    while (KLANetworkService::isNetWorkReachability()) {
      const bool sentLogs = sendLogInTable(KLAConstants::kEventTable);
      const bool sentErrors = sendErrorLog();
      if (!sentLogs && !sentErrors) break;
    }
  });
}

bool KLAReport::sendLogInTable(const std::string& tableName) {
  std::lock_guard claim(sendClaim());
  auto& store = KLADataService::getDataService();
  auto chunk = readSendableChunk(store, tableName);
  if (!chunk) return false;
  KLAMessage message;
  message.setBody(chunk->rows);
  auto json = KLAUtil::parseDictToJson(message.messageDict());
  if (!json || !KLANetworkService::postRequestTo_withJsonBody(KLAConstants::getMessageUrl(), *json)) return false;
  store.deleteLogFromTable_index(tableName, chunk->num);
  return true;
}

bool KLAReport::sendErrorLog() {
  std::lock_guard claim(sendClaim());
  auto& store = KLADataService::getDataService();
  auto chunk = readSendableChunk(store, KLAConstants::kErrorTable);
  if (!chunk) return false;
  if (!KLANetworkService::postRequestTo_withJsonBody(KLAConstants::getErrorMessageUrl(), chunk->bodys)) return false;
  store.deleteLogFromTable_index(KLAConstants::kErrorTable, chunk->num);
  return true;
}

void KLAReport::startRealtimeReport_withMessage(const std::string& url, const std::string& message) {
  uploadQueue().async([url, message] {
    if (KLANetworkService::isNetWorkReachability()) KLANetworkService::postRequestTo_withBody(url, message);
  });
}
