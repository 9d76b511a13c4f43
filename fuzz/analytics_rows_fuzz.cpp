// Rows of the analytics store as the upload reads them back: each input line
// is stored as one row (the store keeps any text), then the oldest rows are
// read as one JSON array text, parsed, wrapped in the upload envelope and
// deleted, until the table is empty. Reading never crashes, and the table
// always drains.
#include "FuzzSupport.h"
#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLAMessage.h"
#include "analytics/KLAUtil.h"
#include "foundation/Bytes.h"
#include "foundation/TextForms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::useFreshSandbox();
  KLADataService::getDataService().createTables({KLAConstants::kEventTable, KLAConstants::kErrorTable});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzsupport::check;
  auto& store = KLADataService::getDataService();
  const std::string table = KLAConstants::kEventTable;
  std::string_view rest = fuzzsupport::textOf(data, size);
  for (int rows = 0; rows < 64 && !rest.empty(); ++rows) {
    auto [line, after] = fuzzsupport::splitFirstLine(rest);
    store.insertIntoTable_log(table, std::string(line));
    rest = after;
  }
  std::int64_t left = store.queryTotalNum(table);
  while (left > 0) {
    const kit::Value chunk = store.queryLogFormTable_limit(table, 5);
    check(chunk.isDictionary());
    const std::int32_t num = kit::intValue(chunk["num"].asString());
    check(num >= 1 && num <= 5);
    const kit::Value rows = KLAUtil::parseJsonToArray(kit::bytesOf(chunk["bodys"].asString()));
    if (rows.isArray()) {
      KLAMessage message;
      message.setBody(rows);
      KLAUtil::parseDictToJson(message.messageDict());
    }
    store.deleteLogFromTable_index(table, rows.isArray() ? num : 1);
    const std::int64_t now = store.queryTotalNum(table);
    check(now < left);
    left = now;
  }
  return 0;
}
