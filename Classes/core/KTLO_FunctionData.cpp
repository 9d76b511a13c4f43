/*
 * Copies function records into and out of the rows of a managed object context. Lookups and
 * deletes share one fetch helper, and the field table of KTLOFunctionData drives the copying in
 * both directions, so keys and members stay paired. Inserting saves the context itself, while
 * deleting leaves the save to whoever runs the context. Inserting does not look for an existing
 * row with the same appID, so a caller that wants one row per function must check or delete first.
 */
#include "core/KTLO_FunctionData.h"

#include <memory>

#include "data/FetchRequest.h"
#include "data/ManagedObject.h"
#include "data/ManagedObjectContext.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"

namespace {

constexpr const char* kLogCategory = "home.cache";
using Rows = std::vector<std::shared_ptr<kit::ManagedObject>>;

// Rows of the entity, all or those with the appID; none on a fetch error.
Rows fetchRows(kit::ManagedObjectContext& context, const std::optional<std::string>& appID) {
  kit::FetchRequest request = kit::FetchRequest::fetchRequestWithEntityName(KTLO_FunctionData::kEntityName);
  // Without an appID there is no predicate and every row comes back. Callers given an appID must
  // therefore return early when it has no text form, or a delete by appID would empty the table.
  if (appID) request.predicate = kit::Predicate::equal("appID", kit::Value(*appID));
  std::optional<kit::StoreError> error;
  Rows rows = context.executeFetchRequest_error(request, &error);
  if (error) {
    kit::Log::warning(kLogCategory, "fetch failed: " + error->description());
    return {};
  }
  return rows;
}

KTLOFunctionData recordOf(const kit::ManagedObject& row) {
  KTLOFunctionData item;
  // Each table entry pairs a key with a pointer to member, so a field added to the table is read
  // here and written on insert without further code.
  for (const auto& field : KTLOFunctionData::fields()) item.*field.member = row.valueForKey(field.key);
  return item;
}

}  // namespace

// Lookups pass their appID through here as well as inserts, so the number 12 finds the row stored
// as "12".
std::optional<std::string> KTLO_FunctionData::storedText(const kit::Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNumber()) return kit::describe(value);
  return std::nullopt;
}

bool KTLO_FunctionData::checkFunctionDataReHave_inManagedObjectContext(const kit::Value& appID,
                                                                       kit::ManagedObjectContext* context) {
  const auto key = storedText(appID);
  if (!context || !key) return false;
  return !fetchRows(*context, key).empty();
}

void KTLO_FunctionData::insertFunctionsData_inManageObjectContext(const KTLOFunctionData& item,
                                                                  kit::ManagedObjectContext* context) {
  if (!context) return;
  std::optional<kit::StoreError> error;
  auto row = context->insertNewObjectForEntityForName(kEntityName, &error);
  if (!row) {
    kit::Log::error(kLogCategory, "cannot add a row: " + error->description());
    return;
  }
  for (const auto& field : KTLOFunctionData::fields()) {
    const kit::Value& value = item.*field.member;
    const auto text = storedText(value);
    // Nil and null are ordinary absences and stay silent; only a list, dictionary or other kind
    // without a text form is logged.
    if (!text && !value.isNil() && !value.isNull())
      kit::Log::warning(kLogCategory, std::string(field.key) + " has no text form; stored without a value");
    if (text) row->setValue_forKey(kit::Value(*text), field.key);
  }
  // A failure here keeps the row pending; the store's save after the block
  // tries again and reports it.
  context->save();
}

void KTLO_FunctionData::insertFunctionsDataArray_inManageObjectContext(const std::vector<KTLOFunctionData>& items,
                                                                       kit::ManagedObjectContext* context) {
  // Each item is saved by its own call, so a failure on one does not keep the next from being
  // tried.
  for (const auto& item : items) insertFunctionsData_inManageObjectContext(item, context);
}

void KTLO_FunctionData::deleteFunctionDataWithAppID_inManagerObjectContext(const kit::Value& appID,
                                                                           kit::ManagedObjectContext* context) {
  const auto key = storedText(appID);
  if (!context || !key) return;
  // The loop walks its own list of shared pointers, so deleting from the context does not disturb
  // it.
  for (const auto& row : fetchRows(*context, key)) context->deleteObject(row);
}

void KTLO_FunctionData::deleteAllDataInManagerObjectObjectContext(kit::ManagedObjectContext* context) {
  if (!context) return;
  for (const auto& row : fetchRows(*context, std::nullopt)) context->deleteObject(row);
}

void KTLO_FunctionData::selectFunctionDataWithAppID_data_inManagerObjectContext(const kit::Value& appID,
                                                                               KTLOFunctionData& data,
                                                                               kit::ManagedObjectContext* context) {
  const auto key = storedText(appID);
  if (!context || !key) return;
  const Rows rows = fetchRows(*context, key);
  // Several rows can share an appID, since inserting does not check. The last one fetched wins and
  // replaces data as a whole, so a field without a value in the row also overwrites what data
  // held.
  if (!rows.empty()) data = recordOf(*rows.back());
}

void KTLO_FunctionData::selectAllFunctionDataInDataArray_inManagerObjectContext(std::vector<KTLOFunctionData>& list,
                                                                               kit::ManagedObjectContext* context) {
  if (!context) return;
  for (const auto& row : fetchRows(*context, std::nullopt)) list.push_back(recordOf(*row));
}
