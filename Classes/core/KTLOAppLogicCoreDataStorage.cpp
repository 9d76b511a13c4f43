/*
 * Runs the function list's operations as blocks on the storage queue and leaves the row work to
 * KTLO_FunctionData. Inserts are scheduled and return before they run; the other operations wait
 * for their block. The context is fetched inside the block each time, because
 * managedObjectContext() may only be called on the storage queue.
 */
#include "core/KTLOAppLogicCoreDataStorage.h"

#include "core/KTLO_FunctionData.h"
#include "foundation/TestResets.h"

std::shared_ptr<KTLOAppLogicCoreDataStorage> KTLOAppLogicCoreDataStorage::shareStorage() {
  // Never destroyed: blocks may still be queued while the process ends.
  // Between two tests of one process the store is let go (its file closed
  // and its name free), and the next use opens the next test's.
  static auto* shared = new kit::ForgettableInstance<KTLOAppLogicCoreDataStorage>(
      [] { return initWithDatabaseFilename(std::nullopt); });
  return shared->get();
}

// Needs an object already owned by a shared_ptr, as make() provides; it cannot be used from the
// constructor.
std::shared_ptr<KTLOAppLogicCoreDataStorage> KTLOAppLogicCoreDataStorage::strongSelf() {
  return std::static_pointer_cast<KTLOAppLogicCoreDataStorage>(shared_from_this());
}

void KTLOAppLogicCoreDataStorage::insertFunctionsData(const KTLOFunctionData& item) {
  // The block runs after this call has returned, so it owns a copy of the item and a strong
  // pointer to the storage instead of references.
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
  // Capturing by reference is sound because executeBlock returns only once the block has run; the
  // caller must not touch list from another thread meanwhile.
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
  // Delete and insert share one block, so no other queued block can see the list between them.
  // Rows are looked up by the appID argument, which is not compared with the one inside data. With
  // no matching row this is a plain insert.
  executeBlock([&] {
    kit::ManagedObjectContext* context = managedObjectContext();
    if (KTLO_FunctionData::checkFunctionDataReHave_inManagedObjectContext(appID, context))
      KTLO_FunctionData::deleteFunctionDataWithAppID_inManagerObjectContext(appID, context);
    KTLO_FunctionData::insertFunctionsData_inManageObjectContext(data, context);
  });
}
