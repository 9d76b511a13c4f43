#include "core/KTLOAppLogicCoreDataStorage.h"

#include <mutex>

#include "core/KTLO_FunctionData.h"
#include "foundation/TestResets.h"

std::shared_ptr<KTLOAppLogicCoreDataStorage> KTLOAppLogicCoreDataStorage::shareStorage() {
  static std::once_flag once;
  // Never destroyed: blocks may still be queued while the process ends.
  static std::shared_ptr<KTLOAppLogicCoreDataStorage>* shared = nullptr;
  // Between two tests of one process the store is let go (its file closed
  // and its name free), and the next use opens the next test's.
  static std::mutex forgetting;
  static bool forgotten = false;
  std::call_once(once, [] {
    shared = new std::shared_ptr<KTLOAppLogicCoreDataStorage>(initWithDatabaseFilename(std::nullopt));
    kit::addResetForTesting([] {
      std::shared_ptr<KTLOAppLogicCoreDataStorage> old;
      std::lock_guard lock(forgetting);
      old.swap(*shared);
      forgotten = true;
    });
  });
  std::lock_guard lock(forgetting);
  if (forgotten) {
    forgotten = false;
    *shared = initWithDatabaseFilename(std::nullopt);
  }
  return *shared;
}

std::shared_ptr<KTLOAppLogicCoreDataStorage> KTLOAppLogicCoreDataStorage::strongSelf() {
  return std::static_pointer_cast<KTLOAppLogicCoreDataStorage>(shared_from_this());
}

void KTLOAppLogicCoreDataStorage::insertFunctionsData(const KTLOFunctionData& item) {
  scheduleBlock([self = strongSelf(), item] {
    KTLO_FunctionData::insertFunctionsData_inManageObjectContext(item, self->managedObjectContext());
  });
}

void KTLOAppLogicCoreDataStorage::insertFunctionsDataArray(const std::vector<KTLOFunctionData>& items) {
  scheduleBlock([self = strongSelf(), items] {
    KTLO_FunctionData::insertFunctionsDataArray_inManageObjectContext(items, self->managedObjectContext());
  });
}

void KTLOAppLogicCoreDataStorage::deleteFunctionDataWithAppID(const kit::Value& appID) {
  executeBlock([&] {
    KTLO_FunctionData::deleteFunctionDataWithAppID_inManagerObjectContext(appID, managedObjectContext());
  });
}

void KTLOAppLogicCoreDataStorage::deleteAllFunctionsData() {
  executeBlock([&] { KTLO_FunctionData::deleteAllDataInManagerObjectObjectContext(managedObjectContext()); });
}

void KTLOAppLogicCoreDataStorage::selectAllFunctionDataInDataArray(std::vector<KTLOFunctionData>& list) {
  executeBlock([&] {
    KTLO_FunctionData::selectAllFunctionDataInDataArray_inManagerObjectContext(list, managedObjectContext());
  });
}

void KTLOAppLogicCoreDataStorage::selectFunctionDataWithAppID_data(const kit::Value& appID, KTLOFunctionData& data) {
  executeBlock([&] {
    KTLO_FunctionData::selectFunctionDataWithAppID_data_inManagerObjectContext(appID, data, managedObjectContext());
  });
}

void KTLOAppLogicCoreDataStorage::updateFunctionDataWithAppID_updateData(const kit::Value& appID,
                                                                         const KTLOFunctionData& data) {
  executeBlock([&] {
    kit::ManagedObjectContext* context = managedObjectContext();
    if (KTLO_FunctionData::checkFunctionDataReHave_inManagedObjectContext(appID, context))
      KTLO_FunctionData::deleteFunctionDataWithAppID_inManagerObjectContext(appID, context);
    KTLO_FunctionData::insertFunctionsData_inManageObjectContext(data, context);
  });
}
