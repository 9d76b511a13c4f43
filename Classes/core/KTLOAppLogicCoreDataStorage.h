#pragma once
// The cached function list of the home grid: model "KTLOAppLogic" (the
// version named by the information list's "DBVersion"), entity
// "KTLO_FunctionData", file "KTLOAppLogic.sqlite" in the storage folder.
// Rows keep insertion order; appID is the lookup key, not enforced unique.
//
// Inserts are queued and return at once; reads, deletes and updates wait
// until they have run. The queue is first in, first out, so a read issued
// after queued inserts sees them. Each insert saves at once; deletes are
// saved by the base after the block. Callers are on the main thread (any
// thread works, the storage queue included).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreDataStorage.h"
#include "foundation/Value.h"
#include "core/KTLOFunctionData.h"
#include "core/KTLO_FunctionData.h"

class KTLOAppLogicCoreDataStorage : public CoreDataStorage {
 public:
  explicit KTLOAppLogicCoreDataStorage(ConstructionKey key) : CoreDataStorage(key) {}

  // The one store over the default file, made on first use; lives for the
  // process. Null only when another storage already holds that file.
  static std::shared_ptr<KTLOAppLogicCoreDataStorage> shareStorage();
  // Null when the file name is in use. For callers that need a store of
  // their own (tests); the app uses shareStorage().
  static std::shared_ptr<KTLOAppLogicCoreDataStorage> initWithDatabaseFilename(const std::optional<std::string>& name) {
    return make<KTLOAppLogicCoreDataStorage>(name, false);
  }
  static std::shared_ptr<KTLOAppLogicCoreDataStorage> initWithInMemoryStore() {
    return make<KTLOAppLogicCoreDataStorage>(std::nullopt, true);
  }

  // Queued: one row per item, in order.
  void insertFunctionsData(const KTLOFunctionData& item);
  void insertFunctionsDataArray(const std::vector<KTLOFunctionData>& items);
  // Waits: every row with the appID; a missing appID (nil, null) deletes nothing.
  void deleteFunctionDataWithAppID(const kit::Value& appID);
  void deleteAllFunctionsData();
  // Waits: appends one record per row, in row order; list keeps its entries.
  void selectAllFunctionDataInDataArray(std::vector<KTLOFunctionData>& list);
  // Waits: the last row with the appID into data; no row leaves data as it was.
  void selectFunctionDataWithAppID_data(const kit::Value& appID, KTLOFunctionData& data);
  // Waits: drops every row with the appID, then adds the item at the end.
  void updateFunctionDataWithAppID_updateData(const kit::Value& appID, const KTLOFunctionData& data);

 private:
  std::shared_ptr<KTLOAppLogicCoreDataStorage> strongSelf();
};
